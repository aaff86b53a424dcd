#pragma once
// The business analysis: the figures of a period for the summary sheet, and
// the scratch tables by day and by month with their margins. Dates are
// arguments, so that nothing here reads the clock.

#include "platform/money.h"
#include "statistics/figuretable.h"

#include <QDate>
#include <QHash>
#include <QString>

namespace statistics {

// The summary sheet's figures over [from, to]; returns positive.
struct BusinessFigures {
    qint64 purchases = 0, purchaseReturns = 0;   // 采购单数, 退货单数
    double purchased = 0, purchaseReturned = 0;  // P, R
    Money purchaseAmount, purchaseReturnAmount;  // PA, RA
    qint64 sales = 0, salesReturns = 0;
    double sold = 0, salesReturned = 0;          // S, T
    Money salesAmount, salesReturnAmount;        // SA, TA
    qint64 transfers = 0;
    double transferred = 0;
    qint64 losses = 0, overflows = 0;
    double lost = 0, overflowed = 0;
    Money lossAmount, overflowAmount;
    double stock = 0;                            // every [商品库存] row, whatever the period
    Money stockValue;
    qint64 supplierPayments = 0, customerReceipts = 0;
    Money topUps;
    Money payableSuppliers, paidSuppliers, receivableCustomers, receivedCustomers;
    Money cash, creditCard, storedValue, returnOwed, returnPaid;   // A, B, C, D, E
};

BusinessFigures ComputeBusinessFigures(const QDate& from, const QDate& to);

// The sheet's value texts by the page's label names ("Label53" …).
QHash<QString, QString> BusinessSheetTexts(const BusinessFigures& f);

// The sheet's heading texts: Label5 of a period.
QString periodText(const QString& from, const QString& to);
// Label6 and Label7 of a moment: the time and the weekday, Sunday first.
QString clockText(const QDateTime& now);
QString weekdayText(const QDate& day);

// 采购 and 销售 figures of one day or month of the scratch tables.
struct PeriodFigures {
    double purchased = 0;
    Money purchaseAmount;
    double sold = 0;
    Money salesAmount, profit;
    bool any() const
    {
        return quantity(purchased) != 0 || purchaseAmount.raw() != 0 || quantity(sold) != 0 || salesAmount.raw() != 0;
    }
};

// The two scratch tables' tables: a row per day from `to` back to `from`,
// per month from (y2, m2) back to (y1, m1), that has a figure; none when
// the range runs backwards.
FigureTable DailyAnalysis(const QDate& from, const QDate& to);
FigureTable MonthlyAnalysis(int y1, int m1, int y2, int m2);

// Each rebuild is one transaction: a failure keeps the last rows and raises.
void RebuildDailyAnalysis(const QDate& from, const QDate& to);
void RebuildMonthlyAnalysis(int y1, int m1, int y2, int m2);
// Empties both (the window's opening).
void ClearAnalysisTables();

} // namespace statistics
