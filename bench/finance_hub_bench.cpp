// The finance hub on a year of postings: 1,000 suppliers, 100,000 cash-book
// lines over five accounts and 333,000 document headers. A timed run; each
// figure takes turns with its floor:
//
//   - opening the hub (ranges, handler lists, the scratch tables written
//     afresh with the payables of every supplier, the accounts, the emptied
//     lines, the month's assets and their figures, the payables, drawn),
//     against the same statements stepped bare: the one transaction, the
//     lists loaded into plain grids laid where the hub's stand, the figures
//     into a plain label, drawn;
//   - a click on an account loading a month of its lines (about 1,700) into
//     the shown cash page, against the same statement stepped bare into a
//     plain grid where the hub's stands, drawn.
//
// Times are the thread's CPU time, so that other work on the machine weighs
// on neither side.
//
//   build/bench/finance_hub_bench [rounds]

#include "app/vekoraldmform.h"
#include "finance/cwzhglform.h"
#include "finance/financedatasets.h"
#include "platform/db/connection.h"
#include "platform/db/moneysum.h"
#include "platform/db/transaction.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "support/baregrid.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QStackedWidget>

#include <sqlite3.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int Suppliers = 1000;
constexpr int CashLines = 100000;
constexpr int Documents = 333000;
constexpr int Accounts = 5;
const QString Account = QStringLiteral("工行");

using bench::conn;

constexpr bench::Columns Columns{40, 30, 8, 2};

QString accountName(int i)
{
    static const QString names[Accounts] = {QStringLiteral("现金"), QStringLiteral("工行"), QStringLiteral("农行"),
                                            QStringLiteral("建行"), QStringLiteral("招行")};
    return names[i % Accounts];
}

void makeShop(const QString& folder)
{
    bench::openShop(folder, bench::BenchKey);
    const QDate today = QDate::currentDate();
    db::Transaction tx(conn());
    for (int i = 0; i < 30; ++i)
        conn().exec("insert into [员工信息] ([员工姓名],[所任职务]) values (:n,'会计')", {{"n", QStringLiteral("员工%1").arg(i)}});
    for (int i = 0; i < Suppliers; ++i)
        conn().exec("insert into [供货商] ([供货商名称],[联系人],[我方应付金额]) values (:n,'王经理',:p)",
                    {{"n", QStringLiteral("供货商%1").arg(i)}, {"p", (i % 7) * 1234.5}});
    for (int i = 1; i < Accounts; ++i)
        conn().exec("insert into [帐户信息] ([现金及银行],[累计余额],[备注]) values (:n,0,'')", {{"n", accountName(i)}});
    for (int i = 0; i < CashLines; ++i)
        conn().exec("insert into [现金银行明细] ([日期],[单据号],[科目名称],[单据类型],[金额],[经办人],[供货商/客户],[备注]) "
                    "values (:d,'',:k,'现金银行收款',:j,:h,'','')",
                    {{"d", today.addDays(-(i / Accounts) % 365).toString("yyyy-MM-dd")}, {"k", accountName(i)},
                     {"j", 10.5 + i % 100}, {"h", QStringLiteral("员工%1").arg(i % 30)}});
    for (int i = 0; i < Documents; ++i) {
        const bool supplierSide = i % 3 != 2;
        conn().exec("insert into [单据汇总] ([单据号],[开单日期],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],[经办人],"
                    "[业务类型],[单据类型],[客户对象]) values (:d,:k,:c,'主仓库',375.25,300,75.25,'员工1','采购进货','进货单',:o)",
                    {{"d", QStringLiteral("D%1").arg(i, 7, 10, QChar('0'))},
                     {"k", today.addDays(-(i % 365)).toString("yyyy-MM-dd")},
                     {"c", supplierSide ? QStringLiteral("供货商%1").arg(i % Suppliers) : QStringLiteral("顾客%1").arg(i % 997)},
                     {"o", supplierSide ? 1 : 2}});
    }
    for (int i = 0; i < 200; ++i)
        conn().exec("insert into [固定资产] ([发生日期],[类型],[金额],[经办人],[附加说明]) values (:d,:t,:j,'员工1','')",
                    {{"d", today.addDays(-(i % 365)).toString("yyyy-MM-dd")},
                     {"t", i == 0 ? QStringLiteral("期初资产") : QStringLiteral("资产增加")}, {"j", 100.25 + i}});
    tx.commit();
}

sqlite3_stmt* prepare(sqlite3* h, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) != SQLITE_OK) std::fprintf(stderr, "%s\n", sqlite3_errmsg(h));
    return st;
}

void stepAll(sqlite3_stmt* st)
{
    while (sqlite3_step(st) == SQLITE_ROW) {
    }
    sqlite3_reset(st);
}

// The opening done bare: the scratch tables written in one transaction, the
// lists loaded into plain grids laid where the hub's stand, the asset figures
// summed into a plain label, drawn.
struct OpeningFloor {
    sqlite3* h;
    bench::BareGrids grids{5};
    QLabel* figures;
    const QByteArray accounts = finance::ADODS_zhxx()->sql().toUtf8(), lines = finance::ADOQ_xjyhmx()->sql().toUtf8(),
                     assets = finance::ADOQ_gdzc()->sql().toUtf8(), payables = finance::ADODS_ysyfhz()->sql().toUtf8(),
                     documents = finance::ADOQ_ysyfmx()->sql().toUtf8();
    std::vector<sqlite3_stmt*> writes;
    sqlite3_stmt* employees = prepare(h, "select [员工姓名] from [员工信息] order by rowid");
    sqlite3_stmt* sums = prepare(h, ("select " + db::moneySumSql("[金额]") + ","
                                     + db::moneySumSql("case when [类型]='期初资产' then [金额] end") + " from [固定资产]")
                                        .toUtf8()
                                        .constData());

    OpeningFloor(sqlite3* handle, TcwzhglForm* hub) : h(handle)
    {
        grids.layLike(hub, {hub->DBGrid3, hub->DBGrid4, hub->DBGrid5, hub->DBGrid6, hub->DBGrid7});
        figures = grids.plainLabel(hub->Label7);
        for (const char* sql : {"begin", "delete from [费用收入汇总]", "delete from [应收应付汇总]",
                                "insert into [应收应付汇总] ([往来单位],[单位类型],[我方应收金额],[我方应付金额]) "
                                "select [供货商名称],'供货商',0,coalesce([我方应付金额],0) from [供货商] order by rowid",
                                "delete from [经营情况]", "delete from [资产负债]", "commit"})
            writes.push_back(prepare(h, sql));
    }
    ~OpeningFloor()
    {
        for (sqlite3_stmt* st : writes) sqlite3_finalize(st);
        sqlite3_finalize(employees);
        sqlite3_finalize(sums);
    }

    void run(const QByteArray& from, const QByteArray& to)
    {
        stepAll(employees);
        for (sqlite3_stmt* st : writes) stepAll(st);
        grids.model(0).load(h, accounts);
        grids.model(1).load(h, lines, {"2010-01-01", "2010-01-01", "XXXYYYZZZ"});
        grids.model(2).load(h, assets, {from, to});
        if (sqlite3_step(sums) == SQLITE_ROW && figures)
            figures->setText(QString::number(sqlite3_column_int64(sums, 0)) + QString::number(sqlite3_column_int64(sums, 1)));
        sqlite3_reset(sums);
        grids.model(3).load(h, payables);
        grids.model(4).load(h, documents, {"2010-01-01", "2010-01-01", "XXXYYYZZZ"});
        QCoreApplication::processEvents();
    }
};

void printPair(const char* what, const std::vector<double>& figure, const char* floorName, const std::vector<double>& floor,
               double target)
{
    char tail[96];
    std::snprintf(tail, sizeof tail, "   (first: %.2f ms against %.2f ms; target under %.0f ms)",
                  figure.empty() ? 0 : figure.front(), floor.empty() ? 0 : floor.front(), target);
    bench::printFigures(Columns, what, figure, floorName, floor, tail);
}

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 15);
    std::printf("making the shop: %d suppliers, %d cash-book lines, %d document headers...\n", Suppliers, CashLines,
                Documents);
    std::fflush(stdout);
    makeShop(run.folder());
    sqlite3* h = conn().handle();

    cwzhglForm = new TcwzhglForm();
    cwzhglForm->prepare();
    cwzhglForm->show();
    QCoreApplication::processEvents();
    const QByteArray from = cwzhglForm->DateEdit3->text().toUtf8(), to = cwzhglForm->DateEdit4->text().toUtf8();
    std::printf("a month of the account's lines: %d\n",
                conn().scalar("select count(*) from [现金银行明细] where [科目名称]=:k and [日期]>=:f and [日期]<=:t",
                              {{"k", Account}, {"f", QString::fromUtf8(from)}, {"t", QString::fromUtf8(to)}})
                    .toInt());

    // The opening: the hub prepared and drawn as its command shows it, on page 0.
    OpeningFloor openingFloor(h, cwzhglForm);
    bench::showAndDraw(&openingFloor.grids);
    std::vector<double> opening, openingBare;
    for (int round = 0; round < run.rounds; ++round)
        bench::pairedRound(
            round % 2 == 0, opening,
            [&] {
                cwzhglForm->prepare();
                QCoreApplication::processEvents();
            },
            openingBare, [&] { openingFloor.run(from, to); }, bench::cpuMs);
    printPair("open the hub (1,000 suppliers)", opening, "bare statements, drawn", openingBare, 300);

    // The click: the cash page shown, the account's month loaded and drawn.
    cwzhglForm->PageControl1->setCurrentIndex(1);
    QCoreApplication::processEvents();
    bench::BareGrids clickFloor(1);
    clickFloor.layLike(cwzhglForm, {cwzhglForm->DBGrid4});
    bench::showAndDraw(&clickFloor);
    const QByteArray linesSql = finance::ADOQ_xjyhmx()->sql().toUtf8();
    const QByteArray account = Account.toUtf8();
    std::vector<double> click, clickBare;
    for (int round = 0; round < run.rounds; ++round)
        bench::pairedRound(
            round % 2 == 0, click,
            [&] {
                finance::ADODS_zhxx()->locate("科目名称", Account);
                cwzhglForm->DBGrid3CellClick();
                QCoreApplication::processEvents();
            },
            clickBare,
            [&] {
                clickFloor.model(0).load(h, linesSql, {from, to, account});
                QCoreApplication::processEvents();
            },
            bench::cpuMs);
    std::printf("lines shown: the hub's %d, the floor's %d\n", finance::ADOQ_xjyhmx()->recordCount(),
                clickFloor.model(0).rowCount());
    printPair("click an account (a month of lines)", click, "bare statement, drawn", clickBare, 50);

    delete cwzhglForm;
    cwzhglForm = nullptr;
    bench::closeShop();
    return 0;
}
