/*
 * Writes, queries and lays out with as little around sqlite and the report engine as possible, to
 * give the figures something to be timed against. For a posting, soldGoods and cardAfterSale first
 * read the present values through conn() and work out the totals after the sale; the insert and
 * update helpers then only bind and step them through BareWrites::write. stepAll stands apart and
 * reads a whole query in one go. timeLayout lays out once for a sample, has bareCopy turn it into
 * a fixed report, and times the two against each other.
 */
#include "barefloors.h"

#include "benchshop.h"
#include "pairedtiming.h"
#include "platform/db/connection.h"

#include <cstdio>

#include <sqlite3.h>

namespace bench {

BareWrites::BareWrites(sqlite3* h, std::initializer_list<const char*> sql) : mH(h)
{
    for (const char* s : sql) {
        sqlite3_stmt* st = nullptr;
        // A statement that does not prepare is printed and its null still stored, so that the
        // index given to operator[] keeps matching the order of the texts in sql.
        if (sqlite3_prepare_v2(mH, s, -1, &st, nullptr) != SQLITE_OK) std::printf("bare: %s\n", sqlite3_errmsg(mH));
        mStatements.push_back(st);
    }
}

BareWrites::~BareWrites()
{
    // Finalizing a null does nothing, so the slots of failed statements need no check. The
    // connection is not owned here and has to outlive this object.
    for (sqlite3_stmt* st : mStatements) sqlite3_finalize(st);
}

void BareWrites::begin() { sqlite3_exec(mH, "BEGIN", nullptr, nullptr, nullptr); }
void BareWrites::commit() { sqlite3_exec(mH, "COMMIT", nullptr, nullptr, nullptr); }

// The text stays the caller's until the step: write() steps before it returns.
void BareWrites::bind(sqlite3_stmt* st, int i, const QByteArray& text)
{
    sqlite3_bind_text(st, i, text.constData(), int(text.size()), SQLITE_STATIC);
}
// The overload picks the type sqlite gets. A plain int fits this one and the next equally well and
// does not compile, so a caller passes a double or a qint64.
void BareWrites::bind(sqlite3_stmt* st, int i, double real) { sqlite3_bind_double(st, i, real); }
void BareWrites::bind(sqlite3_stmt* st, int i, qint64 integer) { sqlite3_bind_int64(st, i, integer); }

void BareWrites::step(sqlite3_stmt* st)
{
    sqlite3_step(st);
    // A reset readies the statement for the next write but keeps its bindings. Every write
    // therefore has to bind all parameters anew, since a text from the write before may point to
    // bytes that are gone.
    sqlite3_reset(st);
}

// The lists run in step: entry i of each belongs to line i. The values are finished totals, so 100
// in stock and a quantity of 3 give 97. Every line is counted from the stored figures alone, so a
// goods on two lines gets two entries that do not build on each other.
SoldGoods soldGoods(const QList<basedata::DocumentLine>& lines)
{
    SoldGoods v;
    for (const auto& l : lines) {
        v.goods << l.goodsNumber.toUtf8();
        const db::Params g{{"b", l.goodsNumber}};
        v.stock.push_back(conn().scalar("select [库存数量] from [商品信息] where [商品编号]=:b", g).toDouble() - l.quantity);
        v.sold.push_back(conn().scalar("select [销售总数] from [商品信息] where [商品编号]=:b", g).toDouble() + l.quantity);
        v.takings.push_back(conn().scalar("select [销售总额] from [商品信息] where [商品编号]=:b", g).toDouble()
                            + l.amount.toDouble());
        v.warehouseStock.push_back(
            conn().scalar("select [数量] from [商品库存] where [商品编号]=:b and [收货仓库]='主仓库'", g).toDouble()
            - l.quantity);
    }
    return v;
}

CardAfterSale cardAfterSale(const QString& card, double onCard, double due, qint64 pointsEarned)
{
    const db::Params k{{"k", card}};
    CardAfterSale c;
    // Only the part paid from the card leaves the balance, while the spend below grows by the
    // whole sum due: with 597 due and 100 of it on the card, the balance falls by 100 and the
    // spend rises by 597.
    c.balance = conn().scalar("select [卡内金额] from [会员信息] where [会员卡号]=:k", k).toDouble() - onCard;
    c.spend = conn().scalar("select [累计消费] from [会员信息] where [会员卡号]=:k", k).toDouble() + due;
    c.visits = conn().scalar("select [消费次数] from [会员信息] where [会员卡号]=:k", k).toLongLong() + 1;
    c.points = conn().scalar("select [会员积分] from [会员信息] where [会员卡号]=:k", k).toLongLong() + pointsEarned;
    return c;
}

void insertSaleLines(sqlite3_stmt* insert, const QByteArray& number, const SoldGoods& sold,
                     const QList<basedata::DocumentLine>& lines)
{
    const QByteArray name = "婴儿奶瓶", unit = "盒";
    // sold has to come from soldGoods over these same lines, as the goods number is taken from it
    // by the line's index.
    for (int i = 0; i < lines.size(); ++i)
        BareWrites::write(insert, number, sold.goods[i], name, unit, lines[i].price.toDouble(), lines[i].discount,
                          lines[i].quantity, lines[i].amount.toDouble());
}

void insertSettlement(sqlite3_stmt* insert, const QByteArray& date, const QByteArray& number, double cash, double onCard)
{
    const QByteArray cashWay = "现金", storedValue = "储值卡";
    // Two rows are written, cash first, even when one of the parts is 0. The pairs hold pointers,
    // so the texts are not copied; both outlive the loop.
    for (const auto& [amount, way] : {std::pair{cash, &cashWay}, std::pair{onCard, &storedValue}})
        BareWrites::write(insert, date, number, amount, *way);
}

void updateSoldGoods(sqlite3_stmt* goods, sqlite3_stmt* warehouse, const SoldGoods& sold)
{
    const QByteArray mainWarehouse = "主仓库";
    for (int i = 0; i < sold.goods.size(); ++i) {
        const size_t k = size_t(i);
        // The key is bound last here, and before the warehouse in the next write, to suit the
        // parameter order of each statement.
        BareWrites::write(goods, sold.stock[k], sold.sold[k], sold.takings[k], sold.goods[i]);
        BareWrites::write(warehouse, sold.warehouseStock[k], sold.goods[i], mainWarehouse);
    }
}

int stepAll(sqlite3* h, const char* sql, const QList<QByteArray>& params, const std::function<void(sqlite3_stmt*)>& eachRow)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
    // The list counts from 0 and sqlite's parameters from 1. Every value is bound as text, even
    // one that looks like a number.
    for (int i = 0; i < params.size(); ++i)
        sqlite3_bind_text(st, i + 1, params[i].constData(), int(params[i].size()), SQLITE_TRANSIENT);
    int rows = 0;
    int64_t touched = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
        const int n = sqlite3_column_count(st);
        for (int i = 0; i < n; ++i) {
            // Integers add their value, reals their whole part and texts their length in bytes;
            // nulls and blobs add nothing. The sum means nothing in itself.
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER: touched += sqlite3_column_int64(st, i); break;
            case SQLITE_FLOAT: touched += int64_t(sqlite3_column_double(st, i)); break;
            case SQLITE_TEXT: touched += sqlite3_column_bytes(st, i); break;
            default: break;
            }
        }
        // The statement still stands on the row here, so eachRow may read its columns but must not
        // step, reset or finalize it.
        if (eachRow) eachRow(st);
    }
    sqlite3_finalize(st);
    // Uses what was read, so that the reads stay.
    if (touched == 42) std::printf(" ");
    return rows;
}

void bareCopy(report::Report& bare, const report::Document& doc)
{
    bare.setPage(doc.setup);
    const report::Page& page = doc.pages.front();
    const double left = doc.setup.leftMargin, top = doc.setup.topMargin;
    // One band fills the page between its top and bottom margins, so that all items fit in it: a
    // page 297 high with margins of 10 and 15 gives a band of 272. The document must have at least
    // one page.
    report::Band& band = bare.title(page.size.height() - top - doc.setup.bottomMargin);
    for (const report::PageItem& i : page.items) {
        // Placed items count from the page's corner, the band from inside the margins. An item at
        // x 25 with a left margin of 10 goes to 15.
        const QRectF r = i.rect.translated(-left, -top);
        switch (i.kind) {
        case report::PageItem::Kind::Text:
            band.text(i.text).geometry(r.x(), r.y(), r.width(), r.height()).frame(i.frame).align(i.alignment);
            break;
        case report::PageItem::Kind::Line:
            band.hline(r.x(), r.y(), r.width());
            break;
        default:
            band.rect(r.x(), r.y(), r.width(), r.height());
            break;
        }
    }
}

LayoutTimes timeLayout(int rounds, bool takeTurns, const std::function<report::Document()>& layOut, const char* what)
{
    LayoutTimes t;
    // The first layout is timed by itself, since it may pay for work that later ones find done,
    // and so is the floor's first below.
    t.firstMs = timed([&] { t.sample = layOut(); });
    report::Report floor;
    bareCopy(floor, t.sample);
    t.firstFloorMs = timed([&] { floor.layout(); });
    for (int round = 0; round < rounds; ++round) {
        const bool figureFirst = !takeTurns || round % 2 == 0;
        // Both parts return nothing, so pairedRound times them by the clock; a double returned
        // from one would be taken as its time.
        size_t bareItems = 0;
        pairedRound(
            figureFirst, t.figure, [&] { t.items = layOut().pages.front().items.size(); }, t.floor,
            [&] { bareItems = floor.layout().pages.front().items.size(); });
        // Only where the floor followed this round's figure.
        if (figureFirst && bareItems != t.items)
            std::printf("the bare report lays out %zu items, the %s %zu\n", bareItems, what, t.items);
    }
    return t;
}

} // namespace bench
