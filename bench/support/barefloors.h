#pragma once
// The floors the benchmarks time their figures against: a posting's writes
// prepared once and stepped in one bare BEGIN…COMMIT, a bare step loop over
// a query, and a bare report of what a layout placed.

#include "basedata/linebuffer.h"
#include "platform/report/report.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace bench {

// Statements prepared once, stepped by a floor between begin() and commit().
class BareWrites {
public:
    BareWrites(sqlite3* h, std::initializer_list<const char*> sql);
    ~BareWrites();
    BareWrites(const BareWrites&) = delete;
    BareWrites& operator=(const BareWrites&) = delete;

    sqlite3_stmt* operator[](int i) const { return mStatements[size_t(i)]; }
    void begin();
    void commit();

    // Binds the values to ?1, ?2, … in order (texts, reals, integers) and steps the statement once.
    template <typename... Values>
    void write(int statement, const Values&... values) const
    {
        write((*this)[statement], values...);
    }
    template <typename... Values>
    static void write(sqlite3_stmt* st, const Values&... values)
    {
        int i = 0;
        (bind(st, ++i, values), ...);
        step(st);
    }

    static void bind(sqlite3_stmt* st, int i, const QByteArray& text);
    static void bind(sqlite3_stmt* st, int i, double real);
    static void bind(sqlite3_stmt* st, int i, qint64 integer);
    static void step(sqlite3_stmt* st);

private:
    sqlite3* mH;
    std::vector<sqlite3_stmt*> mStatements;
};

// What a sale's posting writes to its goods, read before the clock starts.
struct SoldGoods {
    QList<QByteArray> goods;
    std::vector<double> stock, sold, takings, warehouseStock;
};
SoldGoods soldGoods(const QList<basedata::DocumentLine>& lines);

// What a member sale's posting writes to the card, read before the clock starts.
struct CardAfterSale {
    double balance, spend;
    qint64 visits, points;
};
CardAfterSale cardAfterSale(const QString& card, double onCard, double due, qint64 pointsEarned);

// The sale's lines through `insert` (?1 number, ?2 goods, ?3 name, ?4 unit,
// ?5 price, ?6 discount, ?7 quantity, ?8 amount).
void insertSaleLines(sqlite3_stmt* insert, const QByteArray& number, const SoldGoods& sold,
                     const QList<basedata::DocumentLine>& lines);
// The settlement's cash and card parts through `insert` (?1 date, ?2 number, ?3 amount, ?4 way).
void insertSettlement(sqlite3_stmt* insert, const QByteArray& date, const QByteArray& number, double cash, double onCard);
// The goods' stock and sales through `goods` (?1 stock, ?2 sold, ?3 takings,
// ?4 goods) and 主仓库's stock through `warehouse` (?1 stock, ?2 goods, ?3 warehouse).
void updateSoldGoods(sqlite3_stmt* goods, sqlite3_stmt* warehouse, const SoldGoods& sold);

// Steps the query to its end, reading every value, the texts bound to ?1…
// in order; eachRow sees every row. The rows stepped.
int stepAll(sqlite3* h, const char* sql, const QList<QByteArray>& params = {},
            const std::function<void(sqlite3_stmt*)>& eachRow = nullptr);
inline int stepAll(sqlite3* h, const QString& sql, const QList<QByteArray>& params = {},
                   const std::function<void(sqlite3_stmt*)>& eachRow = nullptr)
{
    return stepAll(h, sql.toUtf8().constData(), params, eachRow);
}

// A report holding the laid-out items of a document's first page as fixed
// items of one band: what the layout places, without reading or binding anything.
void bareCopy(report::Report& bare, const report::Document& doc);

// A layout timed beside the bare copy of its first result.
struct LayoutTimes {
    std::vector<double> figure, floor;
    size_t items = 0;
    double firstMs = 0, firstFloorMs = 0;
    report::Document sample;
};
// `rounds` rounds, the floor going first in odd ones when taking turns;
// a floor that lays out other than the figure's count of items is said,
// naming the figure `what`.
LayoutTimes timeLayout(int rounds, bool takeTurns, const std::function<report::Document()>& layOut, const char* what);

} // namespace bench
