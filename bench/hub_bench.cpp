// The supplier hub and the salesman hub on a shop of 100,000 document
// headers, 2,000 of them of one supplier and 2,000 handled by one salesman.
// A timed run; each figure takes turns with its floor:
//
//   - loading a supplier into the shown hub (documents, the emptied lines,
//     sums, the supplier, its remark, contact records, contracts and the
//     first contract, the grids drawn), against the same statements stepped
//     bare into plain grids laid where the hub's stand, the sums and the
//     supplier's texts written into plain labels where the hub writes them,
//     the remarks into plain boxes, drawn;
//   - loading a salesman into the shown hub (documents, the emptied lines,
//     the sums of both sides, remark and diary, the grids drawn), against
//     its statements stepped bare the same way, drawn;
//   - both again from a cold page cache (the connection's cache emptied
//     before each timed part, figure and floor alike), as the first load
//     after other work finds it;
//   - for comparison, the salesman's load once more with the index on
//     [单据汇总].[经办人] dropped, beside the same floor.
//
// Times are the thread's CPU time, so that other work on the machine weighs
// on neither side.
//
//   build/bench/hub_bench [rounds]

#include "app/vekoraldmform.h"
#include "basedata/gysglform.h"
#include "basedata/ywyglform.h"
#include "platform/db/connection.h"
#include "platform/db/moneysum.h"
#include "platform/db/transaction.h"
#include "platform/ui/application.h"
#include "basedata/datasets.h"
#include "platform/ui/dbgrid.h"
#include "support/barefloors.h"
#include "support/baregrid.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Headers = 100000;
constexpr int OfOne = 2000;
const QString Supplier = QStringLiteral("贝亲");
const QString Salesman = QStringLiteral("张三");

using bench::conn;

constexpr bench::Columns Columns{42, 30, 8, 2};

void makeShop(const QString& folder)
{
    bench::openShop(folder, "benchpass123");
    db::Transaction tx(conn());
    for (int i = 0; i < 200; ++i) {
        conn().exec("insert into [供货商] ([供货商名称],[联系人],[联系电话],[联系地址],[我方应付金额],[备注信息]) "
                    "values (:n,'王经理','0512-1','昆山',1234.5,'月结')",
                    {{"n", i == 0 ? Supplier : QStringLiteral("供货商%1").arg(i)}});
        conn().exec("insert into [员工信息] ([员工姓名],[所任职务],[备注信息]) values (:n,'采购','')",
                    {{"n", i == 0 ? Salesman : QStringLiteral("员工%1").arg(i)}});
    }
    // Every 50th header is the supplier's and every 50th (shifted) the salesman's.
    for (int i = 0; i < Headers; ++i) {
        const bool supplierSide = i % 3 != 2;
        const QString party = i % 50 == 0 ? Supplier
                              : supplierSide ? QStringLiteral("供货商%1").arg(1 + i % 199)
                                             : QStringLiteral("顾客%1").arg(i % 997);
        const QString handler = i % 50 == 7 ? Salesman : QStringLiteral("员工%1").arg(1 + i % 199);
        const QDate day = QDate(2024, 1, 1).addDays(i % 700);
        conn().exec("insert into [单据汇总] ([单据号],[开单日期],[客户名称],[仓库名称],[应付金额],[实付金额],[经办人],"
                    "[业务类型],[单据类型],[客户对象]) values (:d,:k,:c,'主仓库',375.25,300,:j,'采购进货','进货单',:o)",
                    {{"d", QStringLiteral("%1%2%3").arg(supplierSide ? "CJ" : "XS", day.toString("yyMMdd")).arg(i / 700 + 1, 4, 10, QChar('0'))},
                     {"k", day}, {"c", party}, {"j", handler}, {"o", i % 50 == 0 ? 1 : supplierSide ? 1 : 2}});
    }
    for (int i = 0; i < 40; ++i) {
        conn().exec("insert into [供货商联系记录] ([供货商名称],[联系时间],[联系内容],[经办人]) values (:n,'2024-05-01','谈价','张三')",
                    {{"n", Supplier}});
        conn().exec("insert into [供货商合同] ([签订时间],[合同名称],[经办人],[供货商名称],[合同内容]) "
                    "values ('2024-05-01','年度合同','张三',:n,'条款')",
                    {{"n", Supplier}});
        conn().exec("insert into [员工日志] ([员工姓名],[日期],[内容]) values (:n,'2024-05-01','拜访')", {{"n", Salesman}});
    }
    tx.commit();
}

// The key the hubs open their lines grid with, for its columns and no rows.
const QByteArray NoRows = "XXXYYYZZZ";

// Counts a grid's paintings, so that a figure or floor that drew nothing would show it.
struct PaintCounter : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++n;
        return false;
    }
    void watch(const std::vector<QTableView*>& views)
    {
        for (QTableView* v : views) v->viewport()->installEventFilter(this);
    }
};

QByteArray cell(sqlite3_stmt* st, int c)
{
    return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
}

QString yuan(sqlite3_stmt* st, int c)
{
    return QString::number(sqlite3_column_double(st, c), 'f', 2);
}

// The hubs' sums as the data layer's money sum writes them: whole
// ten-thousandths, read back as money.
QByteArray sumsSql(const QStringList& columns, const char* rest)
{
    QStringList sums;
    for (const QString& c : columns) sums << db::moneySumSql(c);
    return ("select " + sums.join(',') + " from [单据汇总] where " + QString::fromUtf8(rest)).toUtf8();
}

QString summedYuan(sqlite3_stmt* st, int c)
{
    return Money::fromRaw(sqlite3_column_int64(st, c)).toString(2);
}

// A plain text box where the window's stands, for a remark the hub writes.
QPlainTextEdit* plainMemo(bench::BareGrids& grids, const QWidget* window, const QWidget* original)
{
    auto* memo = new QPlainTextEdit(&grids);
    memo->setGeometry(QRect(original->mapTo(window, QPoint(0, 0)), original->size()));
    memo->setVisible(original->isVisible());
    return memo;
}

// A prepared statement stepped once with a text key; its row, if any, handed to `use`.
template <typename Use>
void stepOne(sqlite3_stmt* st, const QByteArray& key, Use&& use)
{
    sqlite3_bind_text(st, 1, key.constData(), int(key.size()), SQLITE_STATIC);
    if (sqlite3_step(st) == SQLITE_ROW) use(st);
    sqlite3_reset(st);
}

sqlite3_stmt* prepare(sqlite3* h, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
    return st;
}

// The supplier hub's load done bare: its statements stepped into plain grids where the
// hub's grids stand, its texts written where the hub writes them, drawn.
struct SupplierFloor {
    sqlite3* h;
    bench::BareGrids grids{4};
    std::vector<QLabel*> row, sumLabels;
    QPlainTextEdit *remark, *contractText;
    const QByteArray documents = basedata::ADOQ_ghqk()->sql().toUtf8(), lines = basedata::ADOQ_cgxsmx()->sql().toUtf8(),
                     contacts = basedata::ADOQ_ghslxjl()->sql().toUtf8(), contracts = basedata::ADOQ_ghsht()->sql().toUtf8();
    sqlite3_stmt* sums =
        prepare(h, sumsSql({"[应付金额]", "[实付金额]"}, "[客户名称]=?1 and [客户对象]=1").constData());
    sqlite3_stmt* supplier = prepare(h, "select [编号],[供货商名称],[联系人],[联系电话],[联系地址],[备注],[我方应付金额],"
                                        "[备注信息] from [供货商] where [供货商名称]=?1");
    sqlite3_stmt* contract = prepare(h, "select [编号],[签订时间],[合同名称],[经办人],[供货商名称],[合同内容] from [供货商合同] "
                                        "where [编号]=?1");

    SupplierFloor(sqlite3* handle, TgysglForm* hub) : h(handle)
    {
        grids.layLike(hub, {hub->DBGrid1, hub->DBGrid2, hub->DBGrid3, hub->DBGrid4});
        for (const QLabel* l : {hub->Label9, hub->Label10, hub->Label11, hub->Label12, hub->Label15})
            row.push_back(grids.plainLabel(l));
        for (const QLabel* l : {hub->Label13, hub->Label14}) sumLabels.push_back(grids.plainLabel(l));
        remark = plainMemo(grids, hub, hub->Memo1);
        contractText = plainMemo(grids, hub, hub->Memo2);
    }
    ~SupplierFloor()
    {
        for (sqlite3_stmt* st : {sums, supplier, contract}) sqlite3_finalize(st);
    }
    std::vector<QTableView*> views() { return {grids.view(0), grids.view(1), grids.view(2), grids.view(3)}; }

    void run(const QByteArray& name)
    {
        grids.model(0).load(h, documents, {name});
        grids.model(1).load(h, lines, {NoRows});
        stepOne(sums, name, [&](sqlite3_stmt* st) {
            for (int c = 0; c < 2; ++c)
                if (sumLabels[size_t(c)]) sumLabels[size_t(c)]->setText(summedYuan(st, c));
        });
        stepOne(supplier, name, [&](sqlite3_stmt* st) {
            for (int c = 0; c < 4; ++c)
                if (row[size_t(c)]) row[size_t(c)]->setText(QString::fromUtf8(cell(st, c + 1)));
            if (row[4]) row[4]->setText(yuan(st, 6));
            remark->setPlainText(QString::fromUtf8(cell(st, 7)));
        });
        grids.model(2).load(h, contacts, {name});
        grids.model(3).load(h, contracts, {name});
        contractText->clear();
        if (grids.model(3).rowsHeld() > 0) {
            sqlite3_bind_int64(contract, 1, grids.model(3).integer(0, 0));
            if (sqlite3_step(contract) == SQLITE_ROW) contractText->setPlainText(QString::fromUtf8(cell(contract, 5)));
            sqlite3_reset(contract);
        }
        QCoreApplication::processEvents();
    }
};

// The salesman hub's load done bare, the same way.
struct SalesmanFloor {
    sqlite3* h;
    bench::BareGrids grids{3};
    std::vector<QLabel*> picked, sumLabels;
    QPlainTextEdit* remark;
    const QByteArray documents = basedata::ADOQ_cgxsqk()->sql().toUtf8(), lines = basedata::ADOQ_cgxsmx()->sql().toUtf8(),
                     diary = basedata::ADOQ_ygrz()->sql().toUtf8();
    sqlite3_stmt* sums = prepare(h, sumsSql({"case when [客户对象]=1 then [应付金额] end",
                                             "case when [客户对象]=1 then [实付金额] end",
                                             "case when [客户对象]=2 then [应付金额] end",
                                             "case when [客户对象]=2 then [实付金额] end"},
                                            "[经办人]=?1")
                                        .constData());
    sqlite3_stmt* remarkRow = prepare(h, "select [备注信息] from [员工信息] where [员工姓名]=?1");

    SalesmanFloor(sqlite3* handle, TywyglForm* hub) : h(handle)
    {
        grids.layLike(hub, {hub->DBGrid1, hub->DBGrid2, hub->DBGrid3});
        for (const QLabel* l : {hub->Label9, hub->Label10, hub->Label11, hub->Label12}) picked.push_back(grids.plainLabel(l));
        for (const QLabel* l : {hub->Label13, hub->Label14, hub->Label15, hub->Label16})
            sumLabels.push_back(grids.plainLabel(l));
        remark = plainMemo(grids, hub, hub->Memo1);
    }
    ~SalesmanFloor()
    {
        for (sqlite3_stmt* st : {sums, remarkRow}) sqlite3_finalize(st);
    }
    std::vector<QTableView*> views() { return {grids.view(0), grids.view(1), grids.view(2)}; }

    void run(const basedata::PickedSalesman& s)
    {
        const QByteArray name = s.name.toUtf8();
        grids.model(0).load(h, documents, {name});
        grids.model(1).load(h, lines, {NoRows});
        stepOne(sums, name, [&](sqlite3_stmt* st) {
            for (int c = 0; c < 4; ++c)
                if (sumLabels[size_t(c)]) sumLabels[size_t(c)]->setText(summedYuan(st, c));
        });
        remark->clear();
        stepOne(remarkRow, name, [&](sqlite3_stmt* st) { remark->setPlainText(QString::fromUtf8(cell(st, 0))); });
        grids.model(2).load(h, diary, {name});
        const QString texts[] = {s.name, s.post, s.phone, s.address};
        for (int i = 0; i < 4; ++i)
            if (picked[size_t(i)]) picked[size_t(i)]->setText(texts[i]);
        QCoreApplication::processEvents();
    }
};

// The median of the rounds, and the first round on its own: a first load counts as much as a warm one.
void printLoad(const char* what, const std::vector<double>& figure, const char* floorName, const std::vector<double>& floor)
{
    char first[80];
    std::snprintf(first, sizeof first, "   (first: %.2f ms against %.2f ms)", figure.empty() ? 0 : figure.front(),
                  floor.empty() ? 0 : floor.front());
    bench::printFigures(Columns, what, figure, floorName, floor, first);
}

// The hub told of a name as its picker tells it, then drawn.
template <typename Load>
double timedLoad(Load&& load)
{
    return bench::timed(
        [&] {
            load();
            QCoreApplication::processEvents();
        },
        bench::cpuMs);
}

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 21);
    const int rounds = run.rounds;
    std::printf("making the shop: %d document headers, %d of one supplier and of one salesman...\n", Headers, OfOne);
    std::fflush(stdout);
    makeShop(run.folder());
    sqlite3* h = conn().handle();
    std::printf("the supplier's documents: %d, the salesman's: %d\n",
                conn().scalar("select count(*) from [单据汇总] where [客户名称]=:n and [客户对象]=1", {{"n", Supplier}}).toInt(),
                conn().scalar("select count(*) from [单据汇总] where [经办人]=:n", {{"n", Salesman}}).toInt());

    gysglForm = new TgysglForm();
    ywyglForm = new TywyglForm();
    gysglForm->prepare();
    gysglForm->show();
    ywyglForm->prepare();
    ywyglForm->show();
    QCoreApplication::processEvents();

    const basedata::PickedSalesman salesman{Salesman, QStringLiteral("采购"), QString(), QString()};
    // Each floor laid like its hub once the hub is loaded, so that every control it shows stands.
    gysglForm->showSupplier(Supplier);
    ywyglForm->showSalesman(salesman);
    QCoreApplication::processEvents();
    SupplierFloor supplierFloorWindow(h, gysglForm);
    SalesmanFloor salesmanFloorWindow(h, ywyglForm);
    bench::showAndDraw(&supplierFloorWindow.grids);
    bench::showAndDraw(&salesmanFloorWindow.grids);
    PaintCounter supplierPaints, supplierFloorPaints, salesmanPaints, salesmanFloorPaints;
    supplierPaints.watch({gysglForm->DBGrid1, gysglForm->DBGrid2, gysglForm->DBGrid3, gysglForm->DBGrid4});
    supplierFloorPaints.watch(supplierFloorWindow.views());
    salesmanPaints.watch({ywyglForm->DBGrid1, ywyglForm->DBGrid2, ywyglForm->DBGrid3});
    salesmanFloorPaints.watch(salesmanFloorWindow.views());
    const QByteArray supplierKey = Supplier.toUtf8();

    bool cold = false;
    // Each timed part starts from an empty page cache when measuring cold.
    auto prepared = [&] {
        if (cold) sqlite3_db_release_memory(h);
    };
    // The grid paintings in the timed parts: the hub's and its floor's.
    struct Drawn {
        int supplier = 0, supplierFloor = 0, salesman = 0, salesmanFloor = 0;
    };
    const auto counted = [](PaintCounter& c, int& into, auto&& timedPart) {
        const int before = c.n;
        const double ms = timedPart();
        into += c.n - before;
        return ms;
    };
    auto measure = [&](std::vector<double>& supplierFigure, std::vector<double>& supplierFloor,
                       std::vector<double>& salesmanFigure, std::vector<double>& salesmanFloor, bool supplierToo) {
        Drawn d;
        for (int round = 0; round < rounds; ++round) {
            // Turn about: the figure first in even rounds, the floor first in odd ones.
            const bool figureFirst = round % 2 == 0;
            for (int pass = 0; pass < 2; ++pass) {
                if ((pass == 0) == figureFirst) {
                    if (supplierToo) {
                        prepared();
                        supplierFigure.push_back(counted(supplierPaints, d.supplier, [&] {
                            return timedLoad([&] { gysglForm->showSupplier(Supplier); });
                        }));
                    }
                    prepared();
                    salesmanFigure.push_back(counted(salesmanPaints, d.salesman, [&] {
                        return timedLoad([&] { ywyglForm->showSalesman(salesman); });
                    }));
                } else {
                    if (supplierToo) {
                        prepared();
                        supplierFloor.push_back(counted(supplierFloorPaints, d.supplierFloor, [&] {
                            return bench::timed([&] { supplierFloorWindow.run(supplierKey); }, bench::cpuMs);
                        }));
                    }
                    prepared();
                    salesmanFloor.push_back(counted(salesmanFloorPaints, d.salesmanFloor, [&] {
                        return bench::timed([&] { salesmanFloorWindow.run(salesman); }, bench::cpuMs);
                    }));
                }
            }
        }
        if (supplierToo)
            std::printf("grid paintings in the %d timed supplier loads: the hub's %d, the floor's %d\n", rounds, d.supplier,
                        d.supplierFloor);
        std::printf("grid paintings in the %d timed salesman loads: the hub's %d, the floor's %d\n", rounds, d.salesman,
                    d.salesmanFloor);
    };

    const char* floorName = "bare grids and labels, drawn";
    std::vector<double> supplier, supplierFloor, salesmanLoad, salesmanFloor;
    measure(supplier, supplierFloor, salesmanLoad, salesmanFloor, true);
    printLoad("load a supplier into the hub (2,000 docs)", supplier, floorName, supplierFloor);
    printLoad("load a salesman into the hub (2,000 docs)", salesmanLoad, floorName, salesmanFloor);

    cold = true;
    std::vector<double> coldSupplier, coldSupplierFloor, coldSalesman, coldSalesmanFloor;
    measure(coldSupplier, coldSupplierFloor, coldSalesman, coldSalesmanFloor, true);
    printLoad("  the supplier, cold page cache", coldSupplier, "bare, cold", coldSupplierFloor);
    printLoad("  the salesman, cold page cache", coldSalesman, "bare, cold", coldSalesmanFloor);
    cold = false;

    conn().exec("drop index [ix_单据汇总_经办人]");
    std::vector<double> none, noSupplierFloor, noIndex, noIndexFloor;
    measure(none, noSupplierFloor, noIndex, noIndexFloor, false);
    printLoad("  the same without the handler index", noIndex, floorName, noIndexFloor);

    delete ywyglForm;
    ywyglForm = nullptr;
    delete gysglForm;
    gysglForm = nullptr;
    bench::closeShop();
    return 0;
}
