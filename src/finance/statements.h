#pragma once
// The operating statement and the balance sheet, each rebuilt into its
// scratch table ([经营情况], [资产负债]) in one transaction; which detail a
// statement row drills into; and the font tone of a row by its label.

#include <QString>

namespace finance {

// Builds [经营情况] for the range from..to ("yyyy-mm-dd") beside all time.
void BuildOperatingStatement(const QString& from, const QString& to);

// Builds [资产负债] from the figures as they stand.
void BuildBalanceSheet();

// What a click on a statement row shows in the detail grid.
enum class StatementDetail {
    None,          // the three totals: the sales list opened empty
    Sales,         // the sales and return headers of the range
    OtherIncome,   // the income entries of the range
    OtherExpense,  // the expense entries of the range, shown positive
    IncomeItem,    // the entries of one income item
    ExpenseItem,   // the entries of one expense item, shown positive
    Unchanged      // an item no longer in either list: the detail stays
};
struct DetailChoice {
    StatementDetail detail;
    QString item;  // the item name, for the two item details
};
DetailChoice DetailForRow(const QString& label);

enum class RowTone { Black, Red, Navy };
RowTone StatementRowTone(const QString& label);
RowTone BalanceSheetRowTone(const QString& label);

} // namespace finance
