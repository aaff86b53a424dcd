// The member hub on a shop of 10,000 members (each introduced by an earlier
// one or by nobody) and a year of sales with 100,000 goods lines. A timed
// run; each figure alternates with its floor:
//
//   - BuildReferralTree, against a bare sqlite3 step loop over the tree's
//     query that hangs one node per row under a root in a tree widget;
//   - opening the hub (lists, empty queries, lower grid, tree) and showing
//     it, against bare step loops over the queries of its three lists;
//   - one month's purchases (查询 on the purchases page), against the bare
//     step loop of the same query and month.
//
// Times are this thread's CPU time, so that other work on the machine
// weighs on neither side. Goals: tree under 100 ms, opening under 200 ms,
// a month's purchases under 100 ms.
//
//   build/bench/members_bench [rounds]

#include "app/schema.h"
#include "app/vekoraldmform.h"
#include "members/datasets.h"
#include "members/hyglform.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/application.h"
#include "platform/ui/dateedit.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include <sqlite3.h>

namespace {

constexpr int Members = 10000;
constexpr int SaleLines = 100000;
constexpr int LinesPerSale = 5;

db::Connection& conn() { return *vekoralDMForm->mainADOC; }

QString card(int i) { return QStringLiteral("%1").arg(100000 + i); }

void makeShop(const QString& folder)
{
    const QString path = folder + "/data/vekor.wod";
    app::createDatabaseFile(path, "benchpass123", "1234");
    vekoralDMForm = new TvekoralDMForm();
    conn().open(path, "benchpass123");
    QRandomGenerator random(42);
    db::Transaction tx(conn());
    for (int i = 0; i < Members; ++i) {
        // A third came by themselves; the others were brought by an earlier member.
        const QString referrer = i == 0 || random.bounded(3) == 0 ? QString("") : card(int(random.bounded(i)));
        conn().exec("insert into [会员信息] ([会员卡号],[会员姓名],[会员卡级别],[优惠方式],[会员积分],[当前状态],[卡内金额],"
                    "[累计消费],[消费次数],[联系电话],[联系地址],[其它信息],[加入日期],[介绍人],[单位职业],[电子邮件]) "
                    "values(:k,:n,'无卡客户','不优惠',:j,'可用',:b,:x,3,:t,'幸福路88号','','2024-03-01',:r,'教师','')",
                    {{"k", card(i)}, {"n", QStringLiteral("会员%1").arg(i)}, {"j", i % 2000}, {"b", (i % 500) * 1.5},
                     {"x", (i % 300) * 10.0}, {"t", QStringLiteral("138%1").arg(i, 8, 10, QChar('0'))},
                     {"r", referrer}});
    }
    const QDate first(2025, 1, 1);
    for (int s = 0; s < SaleLines / LinesPerSale; ++s) {
        const QString number = QStringLiteral("XS%1").arg(s, 8, 10, QChar('0'));
        const int m = int(random.bounded(Members));
        conn().exec("insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],"
                    "[客户对象],[业务类型]) values(:n,:d,:k,:c,'主仓库',100,100,2,'零售销售')",
                    {{"n", number}, {"d", first.addDays(s % 365)}, {"k", card(m)}, {"c", QStringLiteral("会员%1").arg(m)}});
        for (int l = 0; l < LinesPerSale; ++l)
            conn().exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[规格型号],[颜色],[单位],[单价],[折扣率],"
                        "[数量],[总金额]) values(:n,:g,'婴儿奶瓶','240ml','白','个',20,0.9,1,18)",
                        {{"n", number}, {"g", QStringLiteral("%1").arg(l + s % 977, 5, 10, QChar('0'))}});
    }
    tx.commit();
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void report(const char* what, const std::vector<double>& figure, const char* floorName, const std::vector<double>& floor)
{
    const double f = median(figure), b = median(floor);
    std::printf("%-30s %9.3f ms   %-36s %9.3f ms   ratio %.2f\n", what, f, floorName, b, b > 0 ? f / b : 0);
}

// Steps the query to its end, reading every value; sets as given.
int bareLoop(sqlite3* h, const QString& sql, const QList<QByteArray>& params = {},
             const std::function<void(sqlite3_stmt*)>& eachRow = nullptr)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, text.constData(), -1, &st, nullptr);
    for (int i = 0; i < params.size(); ++i) sqlite3_bind_text(st, i + 1, params[i].constData(), -1, SQLITE_TRANSIENT);
    int rows = 0;
    int64_t touched = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
        const int n = sqlite3_column_count(st);
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER: touched += sqlite3_column_int64(st, i); break;
            case SQLITE_FLOAT: touched += int64_t(sqlite3_column_double(st, i)); break;
            case SQLITE_TEXT: touched += sqlite3_column_bytes(st, i); break;
            default: break;
            }
        }
        if (eachRow) eachRow(st);
    }
    sqlite3_finalize(st);
    if (touched == 42) std::printf(" ");
    return rows;
}

// The :named SQL with ? in their place, for the bare loop.
QString positional(QString sql)
{
    static const QRegularExpression named(":[A-Za-z0-9_]+");
    return sql.replace(named, "?");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv);
    const int rounds = argc > 1 ? std::max(3, atoi(argv[1])) : 15;

    QTemporaryDir folder;
    std::printf("making the shop: %d members, %d sale lines...\n", Members, SaleLines);
    std::fflush(stdout);
    makeShop(folder.path());
    sqlite3* h = conn().handle();

    hyglForm = new ThyglForm();
    hyglForm->prepare();
    hyglForm->show();
    QApplication::processEvents();

    // The tree against a bare loop filling a tree widget.
    QTreeWidget bareTree;
    std::vector<double> tree, treeFloor;
    const QString treeSql = members::ADODS_listdjhy()->sql();
    for (int round = 0; round < rounds; ++round) {
        double t = cpuMs();
        hyglForm->BuildReferralTree();
        tree.push_back(cpuMs() - t);

        t = cpuMs();
        bareTree.clear();
        auto* root = new QTreeWidgetItem(QStringList{QStringLiteral("所有会员")});
        bareLoop(h, treeSql, {}, [root](sqlite3_stmt* st) {
            root->addChild(new QTreeWidgetItem(QStringList{
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + ':'
                + QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)))}));
        });
        bareTree.addTopLevelItem(root);
        treeFloor.push_back(cpuMs() - t);
    }
    int nodes = 0;
    for (QTreeWidgetItemIterator it(hyglForm->TreeView1); *it; ++it) ++nodes;

    // Opening: what OpenMemberHub does while the hub is hidden, then showing it.
    std::vector<double> opening, openingFloor;
    for (int round = 0; round < rounds; ++round) {
        hyglForm->hide();
        QApplication::processEvents();
        double t = cpuMs();
        hyglForm->prepare();
        hyglForm->show();
        QApplication::processEvents();
        opening.push_back(cpuMs() - t);

        t = cpuMs();
        bareLoop(h, members::ADODS_hyxx()->sql());
        bareLoop(h, members::ADODS_hydjxx()->sql());
        bareLoop(h, treeSql);
        openingFloor.push_back(cpuMs() - t);
    }

    // A month's purchases.
    std::vector<double> month, monthFloor;
    hyglForm->PageControl1->setCurrentIndex(1);
    hyglForm->DateEdit1->setText("2025-06-01");
    hyglForm->DateEdit2->setText("2025-06-30");
    const QString purchaseSql = positional(members::ADOQ_hyxf()->sql());
    int monthRows = 0;
    for (int round = 0; round < rounds; ++round) {
        double t = cpuMs();
        hyglForm->BitBtn1Click();
        QApplication::processEvents();
        month.push_back(cpuMs() - t);

        t = cpuMs();
        monthRows = bareLoop(h, purchaseSql, {"2025-06-01", "2025-06-30"});
        monthFloor.push_back(cpuMs() - t);
    }

    std::printf("\n%d members (%d in the tree), %d sale lines; %d rounds, medians of this thread's CPU time\n\n",
                Members, nodes - 1, SaleLines, rounds);
    report("BuildReferralTree", tree, "bare loop, a node per row", treeFloor);
    report("open the member hub", opening, "bare loops of its three lists", openingFloor);
    report("a month's purchases", month, "bare loop of the same query", monthFloor);
    std::printf("\nmonth: %d lines (the hub shows %d); member list %d rows in %.1f KB\n", monthRows,
                members::ADOQ_hyxf()->recordCount(), members::ADODS_hyxx()->recordCount(),
                double(members::ADODS_hyxx()->memoryUsed()) / 1024.0);

    delete hyglForm;
    hyglForm = nullptr;
    delete vekoralDMForm;
    vekoralDMForm = nullptr;
    return 0;
}
