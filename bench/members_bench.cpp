// The member hub on a shop of 10,000 members (each introduced by an earlier
// one or by nobody) and a year of sales with 100,000 goods lines. A timed
// run; each figure alternates with its floor:
//
//   - BuildReferralTree, against a bare sqlite3 step loop over the tree's
//     query that hangs one node per row (its text, picture, card and name)
//     under its referrer's node or the root in a tree widget, the root
//     expanded as the hub shows it;
//   - opening the hub (lists, empty queries, lower grid, tree) and showing
//     it, against the same queries stepped bare into plain grids and a plain
//     tree in a bare dialog, shown and drawn;
//   - one month's purchases (查询 on the purchases page), against the same
//     query and month stepped bare into a plain grid, drawn.
//
// Times are this thread's CPU time, so that other work on the machine
// weighs on neither side. Goals: tree under 100 ms, opening under 200 ms,
// a month's purchases under 100 ms.
//
//   build/bench/members_bench [rounds]

#include "app/vekoraldmform.h"
#include "members/datasets.h"
#include "members/hyglform.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/application.h"
#include "platform/ui/dateedit.h"
#include "support/barefloors.h"
#include "support/baregrid.h"
#include "support/benchshop.h"
#include "support/pairedtiming.h"

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTableView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sqlite3.h>

namespace {

constexpr int Members = 10000;
constexpr int SaleLines = 100000;
constexpr int LinesPerSale = 5;

using bench::conn;
using bench::stepAll;

constexpr bench::Columns Columns{30, 36};

QString card(int i) { return QStringLiteral("%1").arg(100000 + i); }

void makeShop(const QString& folder)
{
    bench::openShop(folder, "benchpass123");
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

// The :named SQL with ? in their place, for the bare loop.
QString positional(QString sql)
{
    static const QRegularExpression named(":[A-Za-z0-9_]+");
    return sql.replace(named, "?");
}

} // namespace

int main(int argc, char** argv)
{
    bench::Run run(argc, argv, 15);
    const int rounds = run.rounds;
    std::printf("making the shop: %d members, %d sale lines...\n", Members, SaleLines);
    std::fflush(stdout);
    makeShop(run.folder());
    sqlite3* h = conn().handle();

    hyglForm = new ThyglForm();
    hyglForm->prepare();
    hyglForm->show();
    QApplication::processEvents();

    // The tree against a bare loop filling a tree widget.
    const QString treeSql = members::ADODS_listdjhy()->sql();
    // A node per row with the text, picture and the card and name the hub's nodes carry, hung
    // under the node of its referrer (looked up by card) or under the root, as the hub places them.
    const QIcon picture = [] {
        QPixmap p(16, 16);
        p.fill(Qt::transparent);
        return QIcon(p);
    }();
    const auto bareTreeFill = [&](QTreeWidget& into) {
        into.clear();
        auto* root = new QTreeWidgetItem(QStringList{QStringLiteral("所有会员")});
        root->setIcon(0, picture);
        root->setData(0, Qt::UserRole, QStringList{QString(), QStringLiteral("所有会员")});
        QHash<QString, QTreeWidgetItem*> byCard;
        stepAll(h, treeSql, {}, [&](sqlite3_stmt* st) {
            const auto text = [st](int c) {
                return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                         sqlite3_column_bytes(st, c));
            };
            const QString card = text(0), name = text(1), referrer = text(2);
            QTreeWidgetItem* parent = root;
            if (!referrer.isEmpty()) {
                parent = byCard.value(referrer);
                if (!parent) return;
            }
            auto* node = new QTreeWidgetItem(QStringList{card + ':' + name});
            node->setIcon(0, picture);
            node->setData(0, Qt::UserRole, QStringList{card, name});
            parent->addChild(node);
            byCard.insert(card, node);
        });
        into.addTopLevelItem(root);
        root->setExpanded(true);   // as the hub shows it
    };
    QTreeWidget bareTree;
    std::vector<double> tree, treeFloor;
    for (int round = 0; round < rounds; ++round)
        bench::pairedRound(
            round % 2 == 0, tree, [] { hyglForm->BuildReferralTree(); }, treeFloor, [&] { bareTreeFill(bareTree); },
            bench::cpuMs);
    int nodes = 0;
    for (QTreeWidgetItemIterator it(hyglForm->TreeView1); *it; ++it) ++nodes;

    // Opening: what OpenMemberHub does while the hub is hidden, then showing it; the floor
    // steps the same five queries bare into plain grids and a plain tree in a bare dialog
    // of the hub's size, the member list, the members below and the tree shown and drawn.
    bench::BareGrids bare(4);
    QTreeWidget* bareHubTree = bare.addTree();
    bare.view(1)->hide();   // purchases and top-ups: pages not shown at opening
    bare.view(2)->hide();
    bare.resize(hyglForm->size());
    const QByteArray longAgo = members::LongAgo.toString(Qt::ISODate).toUtf8();
    const QByteArray listSql = members::ADODS_hyxx()->sql().toUtf8(),
                     purchasesSql = positional(members::ADOQ_hyxf()->sql()).toUtf8(),
                     topUpsSql = positional(members::ADOQ_hycz()->sql()).toUtf8(),
                     belowSql = members::ADODS_hydjxx()->sql().toUtf8();
    const auto bareOpen = [&] {
        bare.model(0).load(h, listSql);
        bare.model(1).load(h, purchasesSql, {longAgo, longAgo});
        bare.model(2).load(h, topUpsSql, {longAgo + " 00:00:00", longAgo + " 23:59:59"});
        bare.model(3).load(h, belowSql);
        bareTreeFill(*bareHubTree);
        bench::showAndDraw(&bare);
    };
    std::vector<double> opening, openingFloor;
    for (int round = 0; round < rounds; ++round) {
        // Closed as 退出 closes it, its lists with it.
        hyglForm->close();
        bare.hide();
        QApplication::processEvents();
        bench::pairedRound(
            round % 2 == 0, opening,
            [] {
                hyglForm->prepare();
                hyglForm->show();
                QApplication::processEvents();
            },
            openingFloor, bareOpen, bench::cpuMs);
    }

    // A month's purchases.
    std::vector<double> month, monthFloor;
    hyglForm->PageControl1->setCurrentIndex(1);
    hyglForm->DateEdit1->setText("2025-06-01");
    hyglForm->DateEdit2->setText("2025-06-30");
    const QString purchaseSql = positional(members::ADOQ_hyxf()->sql());
    int monthRows = 0;
    bare.view(0)->hide();   // the purchases page in place of the member list
    bare.view(1)->show();
    for (int round = 0; round < rounds; ++round) {
        bench::pairedRound(
            round % 2 == 0, month,
            [] {
                hyglForm->BitBtn1Click();
                QApplication::processEvents();
            },
            monthFloor,
            [&] {
                monthRows = bare.model(1).load(h, purchaseSql.toUtf8(), {"2025-06-01", "2025-06-30"});
                QApplication::processEvents();
            },
            bench::cpuMs);
    }

    std::printf("\n%d members (%d in the tree), %d sale lines; %d rounds, medians of this thread's CPU time\n\n",
                Members, nodes - 1, SaleLines, rounds);
    bench::printFigures(Columns, "BuildReferralTree", tree, "bare loop, a node per row", treeFloor);
    bench::printFigures(Columns, "open the member hub", opening, "bare grids and tree, drawn", openingFloor);
    bench::printFigures(Columns, "a month's purchases", month, "bare grid of the same query", monthFloor);
    std::printf("\nmonth: %d lines (the hub shows %d); member list %d rows in %.1f KB\n", monthRows,
                members::ADOQ_hyxf()->recordCount(), members::ADODS_hyxx()->recordCount(),
                double(members::ADODS_hyxx()->memoryUsed()) / 1024.0);

    delete hyglForm;
    hyglForm = nullptr;
    bench::closeShop();
    return 0;
}
