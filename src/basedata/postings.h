#pragma once
// The two steps every posting shares: a cash-book line with its account's
// running balance, and a signed stock movement in one warehouse. Both run
// inside the posting's transaction on the data module's connection.

#include "platform/money.h"

#include <QDate>
#include <QString>

namespace basedata {

struct CashBookLine {
    QDate date;
    QString number;    // the document that moves the money
    QString account;   // [帐户信息].[现金及银行], "现金" for cash
    QString kind;      // "采购进货", "商品销售", ...
    Money amount;      // signed: + in, − out
    QString handler;
    QString partner;   // supplier or customer
    QString remark;
};

// Inserts the [现金银行明细] line and moves the account's [累计余额] by its
// amount; a missing account row stays missing. Raises std::logic_error
// outside a transaction.
void PostCashBookLine(const CashBookLine& line);

// Adds the signed quantity to the goods' [商品库存] row of the warehouse; a
// missing row is inserted with [期初库存] 0, that quantity and the price,
// while a row found keeps its [单价]. Raises std::logic_error outside a
// transaction.
void PostWarehouseStock(const QString& goodsNumber, const QString& warehouse, double quantity, Money price);

} // namespace basedata
