#pragma once
// The shops the benchmarks run on: a new database with the data module open
// on it, and the big sales shop of 20,000 goods, 1,000 members and a year of
// sales that the posting benchmarks share.

#include "basedata/linebuffer.h"
#include "platform/ui/application.h"

#include <QList>

#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <cstdlib>

namespace db {
class Connection;
}

namespace bench {

// What a benchmark's main starts with: the offscreen platform, the
// application, the rounds asked for on the command line (at least 3) and a
// folder for its shop.
class Run {
    struct Offscreen {
        Offscreen() { qputenv("QT_QPA_PLATFORM", "offscreen"); }
    } mOffscreen;
    ui::Application mApp;

public:
    Run(int& argc, char** argv, int defaultRounds)
        : mApp(argc, argv), rounds(argc > 1 ? std::max(3, atoi(argv[1])) : defaultRounds)
    {
    }

    const int rounds;
    QString folder() const { return mFolder.path(); }

private:
    QTemporaryDir mFolder;
};

// The form the preparation tool writes: a raw key in hex.
inline const QString BenchKey = QStringLiteral("8f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0");

db::Connection& conn();

// A new shop database in folder/data under `key`, vekoralDMForm made and open on it.
void openShop(const QString& folder, const QString& key);
// Deletes vekoralDMForm.
void closeShop();

// 00001, 00002, …
QString goodsNumber(int i);
// 800000, 800001, …
QString memberCard(int i);

// The number of the r-th receipt of the year addReceiptYear writes: CJ +
// its day (2025-01-01 onwards, one receipt a day in turn) + its counter.
QString receiptNumber(int r);
// A year of purchase receipts into the open shop: `lines` lines of 12.50,
// `perReceipt` to a receipt, their goods every `goodsStep`-th of the first
// `goods`; receipt r from supplier(r) (普通供货商 without one), into 主仓库
// by 张三. Each receipt registers its number as a saved one does.
void addReceiptYear(int lines, int perReceipt, int goods, int goodsStep = 1,
                    const std::function<QString(int)>& supplier = {});

// The sales shop: its goods every 20th of them a points goods and each 100
// in 主仓库, levels 银卡 (up to 999 points) and 金卡, members of 银卡 with
// `startPoints` and a million on the card, 张三, points earned at sales at
// 10 yuan a point, and a year of member sales of 30 lines each.
struct SalesShop {
    static constexpr int Goods = 20000;
    static constexpr int Members = 1000;
    static constexpr int YearLines = 100000;
    static constexpr int LinesPerSale = 30;
};
void makeSalesShop(const QString& folder, int startPoints);
// A round's 30 lines of a member sale in that shop: every third a points
// goods (a multiple of 20), each 3 at 19.9 less 10%; numbered 1…30 or left 0.
QList<basedata::DocumentLine> memberSaleLines(int round, bool numbered);

} // namespace bench
