#pragma once
// What a column's figures are, so that every grid writes them one way:
// money with two decimals, costs and purchase prices with the three they
// keep, quantities in their shortest plain form, other numbers as stored.
// The storage names its columns in fixed words ([总金额], [单价], [成本价],
// [数量] …), so the kind is read from the name unless a dataset says otherwise.

#include <QString>
#include <QVariant>

namespace db {

enum class ColumnKind { Text, Number, Quantity, Money, Cost };

// The kind a column of this name holds when its values are numbers.
ColumnKind columnKindOf(const QString& name);

// Whether the value is a number, which a grid sets flush right.
bool isFigure(const QVariant& value);

// A value as a grid shows it in a column of that kind; text and empty
// values, and every value of a text column, as they are.
QString figureText(const QVariant& value, ColumnKind kind);

} // namespace db
