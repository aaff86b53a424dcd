// The wholesale sale on a shop of 20,000 goods (1,000 of them points goods),
// 1,000 members and a year of sales (100,000 lines). A timed run; each
// figure alternates with its floor:
//
//   - posting a 30-line member sale with a card part and points goods
//     through the posting function, against the same writes with their
//     values worked out beforehand, prepared once and stepped in one
//     BEGIN…COMMIT;
//   - laying out a saved 30-line sales document for its print (header,
//     the card part, the member, shop and lines read, the layout filled and
//     laid out), against laying out a bare report of the same items as
//     fixed texts, boxes and rules.
//
//   build/bench/wholesale_bench [rounds]

#include "app/schema.h"
#include "app/vekoraldmform.h"
#include "basedata/linebuffer.h"
#include "platform/db/transaction.h"
#include "platform/report/report.h"
#include "platform/ui/application.h"
#include "wholesale/sale.h"
#include "wholesale/salesprint.h"
#include "wholesale/spxsreportform.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sqlite3.h>

namespace {

// The form the preparation tool writes: a raw key in hex.
const QString BenchKey = QStringLiteral("8f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0");

constexpr int Goods = 20000;
constexpr int Members = 1000;
constexpr int YearLines = 100000;
constexpr int LinesPerSale = 30;

QString goodsNumber(int i) { return QStringLiteral("%1").arg(i + 1, 5, 10, QChar('0')); }
QString memberCard(int i) { return QStringLiteral("8%1").arg(i, 5, 10, QChar('0')); }

db::Connection& conn() { return *vekoralDMForm->mainADOC; }

void makeShop(const QString& folder)
{
    const QString path = folder + "/data/vekor.wod";
    app::createDatabaseFile(path, BenchKey, "1234");
    vekoralDMForm = new TvekoralDMForm();
    conn().open(path, BenchKey);
    db::Transaction tx(conn());
    for (int i = 0; i < Goods; ++i) {
        conn().exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[预设售价],"
                    "[库存数量],[销售总数],[销售总额],[生产厂商],[备注]) "
                    "values (:b,:n,'盒',:g,'白','否',1,19.9,100,0,0,'某厂','')",
                    {{"b", goodsNumber(i)}, {"n", QStringLiteral("婴儿奶瓶%1号").arg(i % 977)},
                     {"g", QStringLiteral("%1ml").arg(120 + i % 7 * 30)}});
        conn().exec("insert into [商品库存] values (:b,'主仓库',0,100,12.5)", {{"b", goodsNumber(i)}});
        if (i % 20 == 0)
            conn().exec("insert into [积分商品] ([商品编号],[商品名称],[每件积分]) values (:b,'积分品',1.5)",
                        {{"b", goodsNumber(i)}});
    }
    for (const auto& [name, lower, upper] : {std::tuple{"银卡", 0, 999}, std::tuple{"金卡", 1000, 99999999}})
        conn().exec("insert into [储值卡等级] ([会员卡编号],[会员卡级别],[产品折扣],[积分区间（上）],[积分区间（下）]) "
                    "values (:n,:n,0.9,:lo,:up)",
                    {{"n", QString::fromUtf8(name)}, {"lo", lower}, {"up", upper}});
    for (int m = 0; m < Members; ++m)
        conn().exec("insert into [会员信息] ([会员卡号],[会员姓名],[会员卡级别],[会员积分],[当前状态],[卡内金额],[累计消费],"
                    "[消费次数],[自动升级],[联系电话],[联系地址]) "
                    "values (:k,:n,'银卡',100,'可用',1000000,0,0,1,'13800000000','东大街1号')",
                    {{"k", memberCard(m)}, {"n", QStringLiteral("会员%1").arg(m)}});
    conn().exec("insert into [员工信息] ([员工姓名]) values ('张三')");
    conn().exec("update [积分设置] set [启用积分]=1,[消费积分]=10,[积分规则]=1");
    // A year of sales.
    const QDate first(2025, 1, 1);
    for (int r = 0; r < YearLines / LinesPerSale; ++r) {
        const QDate day = first.addDays(r % 365);
        const QString number = QStringLiteral("XS%1%2").arg(day.toString("yyMMdd")).arg(r / 365 + 1, 4, 10, QChar('0'));
        const QString card = memberCard(r % Members);
        conn().exec("insert into [销售单号] values (:d,:n)", {{"d", day}, {"n", number}});
        conn().exec("insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],"
                    "[业务类型],[客户对象]) values (:n,:d,:k,'会员','主仓库',597,597,'商品销售',2)",
                    {{"d", day}, {"n", number}, {"k", card}});
        conn().exec("insert into [销售单据] ([单号],[开单日期],[会员名称],[仓库名称],[应收金额],[实收金额],[现金],[储值卡],"
                    "[单据类型]) values (:n,:d,'会员','主仓库',597,597,597,0,'商品销售')",
                    {{"d", day}, {"n", number}});
        conn().exec("insert into [会员结帐] values (:d,:n,597,'现金')", {{"d", day}, {"n", number}});
        for (int l = 0; l < LinesPerSale; ++l)
            conn().exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单价],[折扣率],[数量],[总金额]) "
                        "values (:n,:b,'婴儿奶瓶',19.9,1,1,19.9)",
                        {{"n", number}, {"b", goodsNumber((r * LinesPerSale + l) % Goods)}});
    }
    tx.commit();
}

wholesale::WholesaleSale sale(int round)
{
    wholesale::WholesaleSale s;
    s.card = memberCard(round * 37 % Members);
    s.customer = "会员";
    s.warehouse = "主仓库";
    s.handler = "张三";
    s.operatorName = "超级用户";
    s.date = QDate(2026, 1, 1).addDays(round / 9000);
    for (int l = 0; l < LinesPerSale; ++l) {
        basedata::DocumentLine line;
        // Every third line a points goods (a multiple of 20).
        line.goodsNumber = goodsNumber(l % 3 == 0 ? (round * 60 + l * 20) % Goods : (round * 97 + l * 613) % Goods);
        line.name = "婴儿奶瓶";
        line.unit = "盒";
        line.price = *Money::parse("19.9");
        line.discount = 0.9;
        line.quantity = 3;
        line.amount = lineAmount(line.quantity, line.price, line.discount);
        s.lines << line;
        s.due += line.amount;
    }
    s.paid = *Money::parse("300");
    s.cardPaid = s.due - s.paid;
    return s;
}

// The posting's writes, their values worked out before the clock starts.
struct BareSale {
    sqlite3* h;
    std::vector<sqlite3_stmt*> statements;

    explicit BareSale(sqlite3* db) : h(db)
    {
        const char* sql[] = {
            "insert into [销售单号] ([开单日期],[单据号]) values(?1,?2)",
            "insert into [单据明细] ([单据号],[商品编号],[商品名称],[规格型号],[颜色],[单位],[单价],[折扣率],[数量],[总金额]) "
            "values(?1,?2,?3,'','',?4,?5,?6,?7,?8)",
            "insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],"
            "[优惠金额],[经办人],[操作员],[原始单号],[备注],[退货],[业务类型],[单据说明],[销售类型],[单据类型],[客户对象]) "
            "values(?1,?2,?3,'会员','主仓库',?4,?5,0,0,'张三','超级用户','','',0,'商品销售','销售付款','商品销售付款','销售单',2)",
            "insert into [销售单据] ([单号],[开单日期],[会员名称],[仓库名称],[应收金额],[实收金额],[优惠金额],[欠款金额],[现金],"
            "[储值卡],[微信],[支付宝],[信用卡],[代金券],[单据类型],[原始单号],[经办人],[操作员],[备注]) "
            "values(?1,?2,'会员','主仓库',?3,?4,0,0,?4,?5,0,0,0,0,'商品销售','','张三','超级用户','')",
            "insert into [会员结帐] ([销售日期],[单据号],[金额],[结帐方式]) values(?1,?2,?3,?4)",
            "insert into [现金银行明细] ([日期],[单据号],[科目名称],[单据类型],[金额],[经办人],[供货商/客户],[备注]) "
            "values(?1,?2,'现金','商品销售',?3,'张三','会员','')",
            "update [帐户信息] set [累计余额]=?1 where [现金及银行]='现金'",
            "update [会员信息] set [卡内金额]=?1,[累计消费]=?2,[消费次数]=?3 where [会员卡号]=?4",
            "update [会员信息] set [会员积分]=?1 where [会员卡号]=?2",
            "update [商品信息] set [库存数量]=?1,[销售总数]=?2,[销售总额]=?3 where [商品编号]=?4",
            "update [商品库存] set [数量]=?1 where [商品编号]=?2 and [收货仓库]=?3",
        };
        for (const char* s : sql) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(h, s, -1, &st, nullptr);
            statements.push_back(st);
        }
    }
    ~BareSale()
    {
        for (sqlite3_stmt* st : statements) sqlite3_finalize(st);
    }

    struct Values {
        QByteArray number, date, card;
        QList<QByteArray> goods;
        double due, paid, onCard, cash, balance, spend;
        qint64 visits, points;
        std::vector<double> stock, sold, takings, warehouseStock;
    };

    // What the posting would write for a sale, read before the clock starts.
    Values prepare(const wholesale::WholesaleSale& s, int round)
    {
        Values v;
        v.number = QStringLiteral("BX%1").arg(round, 10, 10, QChar('0')).toUtf8();
        v.date = s.date.toString("yyyy-MM-dd").toUtf8();
        v.card = s.card.toUtf8();
        v.due = s.due.toDouble();
        v.paid = s.paid.toDouble();
        v.onCard = s.cardPaid.toDouble();
        v.cash = conn().scalar("select [累计余额] from [帐户信息] where [现金及银行]='现金'").toDouble() + v.paid;
        const db::Params card{{"k", s.card}};
        v.balance = conn().scalar("select [卡内金额] from [会员信息] where [会员卡号]=:k", card).toDouble() - v.onCard;
        v.spend = conn().scalar("select [累计消费] from [会员信息] where [会员卡号]=:k", card).toDouble() + v.due;
        v.visits = conn().scalar("select [消费次数] from [会员信息] where [会员卡号]=:k", card).toLongLong() + 1;
        v.points = conn().scalar("select [会员积分] from [会员信息] where [会员卡号]=:k", card).toLongLong() + 50;
        for (const auto& l : s.lines) {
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

    static void text(sqlite3_stmt* st, int i, const QByteArray& t) { sqlite3_bind_text(st, i, t.constData(), t.size(), SQLITE_STATIC); }
    void step(sqlite3_stmt* st)
    {
        sqlite3_step(st);
        sqlite3_reset(st);
    }

    void run(const Values& v, const wholesale::WholesaleSale& s)
    {
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt** st = statements.data();
        text(st[0], 1, v.date);
        text(st[0], 2, v.number);
        step(st[0]);
        const QByteArray name = "婴儿奶瓶", unit = "盒";
        for (int i = 0; i < s.lines.size(); ++i) {
            text(st[1], 1, v.number);
            text(st[1], 2, v.goods[i]);
            text(st[1], 3, name);
            text(st[1], 4, unit);
            sqlite3_bind_double(st[1], 5, s.lines[i].price.toDouble());
            sqlite3_bind_double(st[1], 6, s.lines[i].discount);
            sqlite3_bind_double(st[1], 7, s.lines[i].quantity);
            sqlite3_bind_double(st[1], 8, s.lines[i].amount.toDouble());
            step(st[1]);
        }
        text(st[2], 1, v.number);
        text(st[2], 2, v.date);
        text(st[2], 3, v.card);
        sqlite3_bind_double(st[2], 4, v.due);
        sqlite3_bind_double(st[2], 5, v.paid);
        step(st[2]);
        text(st[3], 1, v.number);
        text(st[3], 2, v.date);
        sqlite3_bind_double(st[3], 3, v.due);
        sqlite3_bind_double(st[3], 4, v.paid);
        sqlite3_bind_double(st[3], 5, v.onCard);
        step(st[3]);
        const QByteArray cash = "现金", storedValue = "储值卡";
        for (const auto& [amount, way] : {std::pair{v.paid, &cash}, std::pair{v.onCard, &storedValue}}) {
            text(st[4], 1, v.date);
            text(st[4], 2, v.number);
            sqlite3_bind_double(st[4], 3, amount);
            text(st[4], 4, *way);
            step(st[4]);
        }
        text(st[5], 1, v.date);
        text(st[5], 2, v.number);
        sqlite3_bind_double(st[5], 3, v.paid);
        step(st[5]);
        sqlite3_bind_double(st[6], 1, v.cash);
        step(st[6]);
        sqlite3_bind_double(st[7], 1, v.balance);
        sqlite3_bind_double(st[7], 2, v.spend);
        sqlite3_bind_int64(st[7], 3, v.visits);
        text(st[7], 4, v.card);
        step(st[7]);
        sqlite3_bind_int64(st[8], 1, v.points);
        text(st[8], 2, v.card);
        step(st[8]);
        const QByteArray warehouse = "主仓库";
        for (int i = 0; i < s.lines.size(); ++i) {
            sqlite3_bind_double(st[9], 1, v.stock[size_t(i)]);
            sqlite3_bind_double(st[9], 2, v.sold[size_t(i)]);
            sqlite3_bind_double(st[9], 3, v.takings[size_t(i)]);
            text(st[9], 4, v.goods[i]);
            step(st[9]);
            sqlite3_bind_double(st[10], 1, v.warehouseStock[size_t(i)]);
            text(st[10], 2, v.goods[i]);
            text(st[10], 3, warehouse);
            step(st[10]);
        }
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    }
};

// A report holding the laid-out items of a page as fixed items of one band:
// what the layout places, without reading or binding anything.
void bareCopy(report::Report& bare, const report::Document& doc)
{
    bare.setPage(doc.setup);
    const report::Page& page = doc.pages.front();
    const double left = doc.setup.leftMargin, top = doc.setup.topMargin;
    report::Band& band = bare.title(page.size.height() - top - doc.setup.bottomMargin);
    for (const report::PageItem& i : page.items) {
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

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void printFigures(const char* what, const std::vector<double>& figure, const char* floorName, const std::vector<double>& floor)
{
    const double f = median(figure), b = median(floor);
    std::printf("%-36s %9.3f ms   %-26s %9.3f ms   ratio %.2f\n", what, f, floorName, b, b > 0 ? f / b : 0);
}

double since(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv);
    const int rounds = argc > 1 ? std::max(3, atoi(argv[1])) : 15;

    QTemporaryDir folder;
    std::printf("making the shop: %d goods, %d members, %d sale lines...\n", Goods, Members, YearLines);
    std::fflush(stdout);
    makeShop(folder.path());
    sqlite3* h = conn().handle();

    // Posting against its bare floor, alternating.
    std::vector<double> posting, bare;
    QString posted;
    {
        BareSale floor(h);
        for (int round = 0; round < rounds; ++round) {
            const wholesale::WholesaleSale s = sale(round);
            QElapsedTimer t;
            t.start();
            posted = wholesale::PostWholesaleSale(s);
            posting.push_back(since(t));

            const wholesale::WholesaleSale b = sale(round + 1000);
            const BareSale::Values v = floor.prepare(b, round);
            t.restart();
            floor.run(v, b);
            bare.push_back(since(t));
        }
    }
    printFigures("post a 30-line member sale", posting, "bare BEGIN..COMMIT", bare);

    // The print of the last sale posted, against a bare report of what it lays out.
    spxsreportForm = new TspxsreportForm();
    auto layOut = [&] {
        spxsreportForm->fill(wholesale::ReadSalesDocument(posted, wholesale::SalesDocumentKind::Sale),
                             wholesale::OpenSalesDocumentLines(posted, wholesale::SalesDocumentKind::Sale));
        return spxsreportForm->layout();
    };
    QElapsedTimer first;
    first.start();
    const report::Document sample = layOut();
    const double firstMs = since(first);
    report::Report floor;
    bareCopy(floor, sample);
    first.restart();
    floor.layout();
    const double firstFloorMs = since(first);
    std::vector<double> print, printFloor;
    size_t items = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer t;
        t.start();
        items = layOut().pages.front().items.size();
        print.push_back(since(t));
        t.restart();
        const size_t bareItems = floor.layout().pages.front().items.size();
        printFloor.push_back(since(t));
        if (bareItems != items) std::printf("the bare report lays out %zu items, the print %zu\n", bareItems, items);
    }
    std::printf("(the print lays out %zu items; the first time %.3f ms, its floor %.3f ms)\n", items, firstMs, firstFloorMs);
    printFigures("lay out a 30-line sales document", print, "bare report, same items", printFloor);

    delete spxsreportForm;
    spxsreportForm = nullptr;
    delete vekoralDMForm;
    vekoralDMForm = nullptr;
    return 0;
}
