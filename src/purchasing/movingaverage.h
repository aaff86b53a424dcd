#pragma once
// The moving-average cost price that receipts and returns keep in
// [商品信息].[成本价], worked on exact decimal values.

#include "platform/money.h"

namespace purchasing {

// The cost after a line of quantity q and amount T onto a stock q0 at cost
// c0: 1000 × (q0 × c0 + T) / (q0 + q) to the nearest whole number, a tie to
// the even one, divided by 1000; c0 itself when the new stock is 0. A
// return passes −q and −T. Quantities count to six decimals.
Money MovingAverageCost(double q0, Money c0, double q, Money T);

} // namespace purchasing
