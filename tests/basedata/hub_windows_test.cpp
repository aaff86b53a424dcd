/*
 * Drives the supplier hub and the salesman hub through the commands N35 and N36 and checks what
 * the windows show against what is stored in the tables. A hub is shown modally, so its checks sit
 * in a handler given to the hook before the command runs, and handlers for pickers and editors are
 * registered before the click that opens them. Windows and tests share the datasets returned by
 * the basedata functions, so moving a cursor in a test changes the row that the next click acts
 * on. Changes made through the shop's own connection reach an open hub once pending events are
 * processed, while writes from a second connection appear only after a fresh choice.
 */
#include "app/runcommand.h"
#include "app/vekoraldmform.h"
#include "basedata/datasets.h"
#include "basedata/ghsszform.h"
#include "basedata/gysglform.h"
#include "basedata/lxjlform.h"
#include "basedata/supplierhub.h"
#include "basedata/xzghsform.h"
#include "basedata/xzygform.h"
#include "basedata/ygszform.h"
#include "basedata/ygszsform.h"
#include "basedata/ywyglform.h"
#include "basedata/ywyrzform.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/datasetmodel.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "scriptedhook.h"
#include "startup.h"
#include "testshop.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Gives each test its own shop with the windows built, the commands registered and two employees
// in place. The helpers fill the tables directly, so a test can set up figures without going
// through the entry windows.
class HubWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        startup::createWindows();
        startup::registerCommands();
        setOperator("超级用户");
        // The insertion order matters: the tests expect 张三 at index 0 and 李四 at index 1 in the
        // handler lists. Both hold the post 采购, which the picker test searches for.
        for (const char* name : {"张三", "李四"})
            exec("insert into [员工信息] ([员工姓名],[所任职务],[联系电话],[联系地址],[备注信息]) values (:n,'采购','139','南路','')",
                 {{"n", QString::fromUtf8(name)}});
    }
    // Runs before the members are destroyed, so the windows are torn down while the shop and the
    // hook still exist.
    void TearDown() override { startup::teardown(); }

    void exec(const QString& sql, const db::Params& p = {}) { shop.conn().exec(sql, p); }
    int count(const QString& sql, const db::Params& p = {}) { return shop.conn().scalar(sql, p).toInt(); }
    // Stores one document header. The side tells the two parties apart: 1 counts towards suppliers
    // and 2 towards customers, even when the party name is the same. The kind is written to both
    // 单据类型 and 业务类型.
    void document(const QString& number, const QString& party, int side, double due, double paid,
                  const QString& handler = "张三", const QString& kind = "进货单")
    {
        exec("insert into [单据汇总] ([单据号],[开单日期],[客户名称],[仓库名称],[应付金额],[实付金额],[经办人],[单据类型],"
             "[业务类型],[客户对象]) values(:d,'2024-05-01',:k,'主仓库',:y,:s,:j,:t,:t,:o)",
             {{"d", number}, {"k", party}, {"y", due}, {"s", paid}, {"j", handler}, {"t", kind}, {"o", side}});
    }
    // Stores one document line whose total is price times discount times quantity, so 12.345 at
    // 0.9 for 5 pieces gives 55.5525. The header is not checked or updated, so its amounts must be
    // passed to document separately.
    void line(const QString& number, const QString& goods, double price, double discount, double quantity)
    {
        exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单位],[单价],[折扣率],[数量],[总金额]) "
             "values(:d,:b,'奶瓶','个',:p,:z,:q,:t)",
             {{"d", number}, {"b", goods}, {"p", price}, {"z", discount}, {"q", quantity}, {"t", price * discount * quantity}});
    }
    // Written past the data module, so that no notice of it reaches the windows.
    void writeBehind(const QString& sql)
    {
        // A second connection to the same database file, so the write is visible to later queries
        // but the application's own connection takes no part in it.
        db::Connection other;
        other.open(shop.databasePath(), TestShop::DatabasePassword);
        other.exec(sql);
    }
    // The supplier hub on a supplier chosen in its picker.
    void chooseSupplier(TgysglForm* g, const QString& name)
    {
        // The handler has to be in place before the click below, because that click opens the
        // picker. The name is captured by value, so the handler does not depend on the caller's
        // argument. A failed ASSERT leaves only this lambda, without confirming a supplier.
        hook.onModal<TxzghsForm>([name](TxzghsForm* x) {
            ASSERT_TRUE(vekoralDMForm->ADODS_xzghs->locate("供货商名称", name));
            x->BitBtn3->click();
        });
        g->BitBtn2->click();
    }
    // Opens the salesman picker from the hub, puts the shared picker dataset on the named employee
    // and confirms. The hub then loads whatever row is current there.
    void chooseSalesman(TywyglForm* y, const QString& name)
    {
        hook.onModal<TxzygForm>([name](TxzygForm* x) {
            ASSERT_TRUE(basedata::ADODS_xzyg()->locate("员工姓名", name));
            x->BitBtn3->click();
        });
        y->BitBtn2->click();
    }

    // Declared before the hook, so the shop is constructed first and destroyed last.
    TestShop shop;
    ScriptedHook hook;
};

// Collects one field over all rows in dataset order, so comparing the result with a list checks
// the sorting and the number of rows as well as the values.
QStringList column(db::Dataset* ds, const QString& name)
{
    QStringList out;
    for (int r = 0; r < ds->recordCount(); ++r) out << ds->value(r, name).toString();
    return out;
}

// Reads the labels at the moment of the call, so it must be called again after each change to the
// hub.
QStringList texts(std::initializer_list<QLabel*> labels)
{
    QStringList out;
    for (QLabel* l : labels) out << l->text();
    return out;
}

} // namespace

// Follows a supplier through choosing, clicking a document and choosing again, and checks that
// sums, documents and lines change together. The data is inserted out of order so that the
// expected lists also prove the sorting.
TEST_F(HubWindows, SupplierHubShowsTheSuppliersDocumentsSumsAndLines)
{
    exec("insert into [供货商] ([供货商名称],[联系人],[联系电话],[联系地址],[我方应付金额],[备注信息]) "
         "values ('贝亲','李经理','021','上海',10.125,'月结')");
    // The three rows on side 1 add up to 0 + 100 - 30 = 70 due and 40 + 60 - 30 = 70 paid. The
    // last row has the same party name but side 2, and would raise both sums to 1069 if the side
    // were ignored.
    document("GF2405010001", "贝亲", 1, 0, 40, "张三", "现金");
    document("CJ2405010001", "贝亲", 1, 100, 60);
    document("CT2405010001", "贝亲", 1, -30, -30, "张三", "退货单");
    document("XS2405010001", "贝亲", 2, 999, 999, "张三", "销售单");
    // Goods 1002 goes in before 1001, while the grid must list 1001 first. The price shown there
    // is the discounted one: 12.345 * 0.9 = 11.1105, and 10 * 1 = 10.
    line("CJ2405010001", "1002", 10, 1, 4);
    line("CJ2405010001", "1001", 12.345, 0.9, 5);
    hook.onModal<TgysglForm>([&](TgysglForm* g) {
        EXPECT_EQ(g->PageControl1->currentIndex(), 0);
        EXPECT_EQ(g->focusWidget(), g->BitBtn2) << "the first thing to do is to choose";
        EXPECT_TRUE(basedata::ADOQ_ghqk()->isOpen());
        EXPECT_EQ(basedata::ADOQ_ghqk()->recordCount(), 0);
        EXPECT_TRUE(g->BitBtn3->isEnabled()) << "the supplier accounts are reached from the hub";
        EXPECT_TRUE(g->Label16->isEnabled());
        chooseSupplier(g, "贝亲");
        // The balance 10.125 is exactly representable in binary, so it is a true tie at two
        // decimals and is expected as 10.12, not 10.13.
        EXPECT_EQ(texts({g->Label9, g->Label10, g->Label11, g->Label12, g->Label13, g->Label14, g->Label15}),
                  QStringList({"贝亲", "李经理", "021", "上海", "70.00元", "70.00元", "10.12元"}));
        EXPECT_EQ(g->Memo1->toPlainText(), "月结");
        EXPECT_EQ(column(basedata::ADOQ_ghqk(), "单据号"), QStringList({"CJ2405010001", "CT2405010001", "GF2405010001"}));
        EXPECT_EQ(basedata::ADOQ_cgxsmx()->recordCount(), 0) << "no lines until a document is clicked";
        EXPECT_EQ(g->DBGrid1->datasetModel()->cellText(0, 2), "100.00");

        // The click handler is called directly and takes the dataset's current row, so the cursor
        // must be put on the purchase document first.
        basedata::ADOQ_ghqk()->moveTo(0);
        g->DBGrid1Click();
        EXPECT_EQ(column(basedata::ADOQ_cgxsmx(), "商品编号"), QStringList({"1001", "1002"}));
        EXPECT_EQ(column(basedata::ADOQ_cgxsmx(), "单价"), QStringList({"11.1105", "10"}));

        // The same supplier chosen again shows what was written meanwhile.
        writeBehind("update [单据汇总] set [实付金额]=100 where [单据号]='CJ2405010001'");
        // 0.135 has no exact binary form and is stored slightly above its decimal value, so it
        // shows as 0.14 although 10.125 went down to 10.12.
        writeBehind("update [供货商] set [我方应付金额]=0.135 where [供货商名称]='贝亲'");
        chooseSupplier(g, "贝亲");
        // The paid sum is now 40 + 100 - 30 = 110, while the amount due stays at 70.
        EXPECT_EQ(texts({g->Label13, g->Label14, g->Label15}), QStringList({"70.00元", "110.00元", "0.14元"}));

        // A supplier without documents, then one that is gone: labels empty.
        chooseSupplier(g, "普通供货商");
        EXPECT_EQ(texts({g->Label13, g->Label14, g->Label15}), QStringList({"0.00元", "0.00元", "0.00元"}));
        EXPECT_EQ(basedata::ADOQ_ghqk()->recordCount(), 0);
        // With no document to take a number from, the click must leave the line grid empty and not
        // bring back the previous supplier's lines.
        g->DBGrid1Click();
        EXPECT_EQ(basedata::ADOQ_cgxsmx()->recordCount(), 0);
    });
    EXPECT_TRUE(app::runCommand("N35"));
    // The datasets outlive the window, so closing the hub has to close them; otherwise the next
    // opening could start with the last supplier's rows.
    for (db::Dataset* ds : {basedata::ADOQ_ghqk(), basedata::ADOQ_cgxsmx(), basedata::ADOQ_ghslxjl(), basedata::ADOQ_ghsht()})
        EXPECT_FALSE(ds->isOpen()) << ds->name();
}

// Covers the hub before a supplier is chosen, then its reaction to changes made while another
// window is open on top of it, and last a save whose supplier row has vanished.
TEST_F(HubWindows, SupplierHubAsksForASupplierAndFollowsCommittedChanges)
{
    hook.onModal<TgysglForm>([&](TgysglForm* g) {
        for (QPushButton* b : {g->BitBtn5, g->BitBtn6, g->BitBtn9, g->BitBtn12}) {
            // Cleared for each button, so that the size check proves that this one click gave
            // exactly one message.
            hook.messages.clear();
            b->click();
            ASSERT_EQ(hook.messages.size(), 1u) << b->objectName();
            EXPECT_EQ(hook.messages[0].text, "请先选择供货商！");
            EXPECT_EQ(hook.messages[0].icon, ui::Icon::Warning);
        }
        hook.messages.clear();
        for (QPushButton* b : {g->BitBtn7, g->BitBtn8, g->BitBtn10, g->BitBtn11}) b->click();
        EXPECT_TRUE(hook.messages.empty()) << "修改 and 删除 on empty grids do nothing";

        chooseSupplier(g, "普通供货商");
        // 供货商信息 opens the supplier list; what it writes shows in the hub.
        hook.onModal<TghsszForm>([&](TghsszForm*) {
            // These statements use the shop's own connection, in contrast to writeBehind, so the
            // open hub is expected to follow them without the supplier being chosen again.
            exec("update [供货商] set [联系人]='王五',[我方应付金额]=8 where [供货商名称]='普通供货商'");
            document("CJ2405010009", "普通供货商", 1, 8, 0);
        });
        g->BitBtn1->click();
        EXPECT_EQ(hook.modalsShown.last(), "TghsszForm");
        // The hub refreshes from the event queue, so the labels and the grid are compared only
        // after pending events have run.
        QCoreApplication::processEvents();
        EXPECT_EQ(texts({g->Label10, g->Label13, g->Label15}), QStringList({"王五", "8.00元", "8.00元"}));
        EXPECT_EQ(column(basedata::ADOQ_ghqk(), "单据号"), QStringList({"CJ2405010009"}));

        // The remark of a supplier deleted meanwhile is not reported saved.
        g->Memo1->setPlainText(" 注意 ");
        g->BitBtn5->click();
        EXPECT_EQ(hook.lastText(), "信息保存成功！");
        // The remark was typed with blanks around it; matching the bare text proves that it is
        // trimmed before it is stored.
        EXPECT_EQ(count("select count(*) from [供货商] where [备注信息]='注意'"), 1);
        // The hub still shows the supplier after this, so the next save meets a row that no longer
        // exists and must report an error, not success.
        writeBehind("delete from [供货商] where [供货商名称]='普通供货商'");
        g->BitBtn5->click();
        EXPECT_EQ(hook.lastText(), "该供货商已不存在，备注信息没有保存！");
        EXPECT_EQ(hook.messages.back().icon, ui::Icon::Error);
    });
    app::runCommand("N35");
}

// Takes one contact record through adding, changing and deleting. The handler is required but the
// content may be empty, and the record list must follow each step while the hub stays open.
TEST_F(HubWindows, ContactRecordsNeedAHandlerAndTheListFollows)
{
    hook.onModal<TgysglForm>([&](TgysglForm* g) {
        chooseSupplier(g, "普通供货商");
        hook.onModal<TlxjlForm>([&](TlxjlForm* d) {
            EXPECT_EQ(d->windowTitle(), "供应商联系记录");
            EXPECT_EQ(d->DateEdit1->text(), QDate::currentDate().toString("yyyy-MM-dd"));
            EXPECT_EQ(d->ComboBox1->currentIndex(), -1);
            EXPECT_EQ(d->ComboBox1->count(), 2);
            d->Memo1->setPlainText("谈价");
            d->BitBtn1->click();
            EXPECT_EQ(hook.lastText(), "经办人不能为空！");
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->focusWidget(), d->ComboBox1);
            // Index 1 is 李四, the second employee from the fixture. He is chosen here so that he
            // can be removed before the record is edited.
            d->ComboBox1->setCurrentIndex(1);
            d->Memo1->clear();
            d->DateEdit1->setText("2024-05-01");
            d->BitBtn1->click();
            EXPECT_FALSE(d->isVisible());
        });
        g->BitBtn6->click();
        QCoreApplication::processEvents();
        db::Dataset* records = basedata::ADOQ_ghslxjl();
        ASSERT_EQ(records->recordCount(), 1);
        EXPECT_EQ(records->field("联系内容").asString(), "") << "an empty content is kept";
        EXPECT_EQ(records->field("经办人").asString(), "李四");

        // 修改: the record's date and handler; a handler since removed is left unchosen.
        exec("delete from [员工信息] where [员工姓名]='李四'");
        // With 李四 gone the list holds only 张三, so the stored handler cannot be preselected and
        // index 0 now means 张三.
        hook.onModal<TlxjlForm>([&](TlxjlForm* d) {
            EXPECT_EQ(d->DateEdit1->text(), "2024-05-01");
            EXPECT_EQ(d->ComboBox1->currentIndex(), -1);
            d->ComboBox1->setCurrentIndex(0);
            d->Memo1->setPlainText("送样");
            d->BitBtn1->click();
        });
        // Emitting the grid's signal stands in for a double click on the first record, which opens
        // the same editor filled with that record.
        emit g->DBGrid3->cellDoubleClicked(0, 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(records->field("联系内容").asString(), "送样");
        EXPECT_EQ(records->field("经办人").asString(), "张三");

        // The single queued answer cancels the first question. The second click finds no answer
        // queued and goes through with the deletion, so an unscripted question counts as accepted.
        hook.answers = {ui::Answer::Cancel};
        g->BitBtn8->click();
        EXPECT_EQ(hook.lastText(), "是否要删除该供货商联系记录？");
        g->BitBtn8->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(records->recordCount(), 0);
    });
    app::runCommand("N35");
}

// Checks that the panel remembers which contract it loaded, apart from the grid's cursor. Saving
// goes by the remembered contract, deleting by the grid's current row.
TEST_F(HubWindows, ContractPanelSavesTheContractItShowsAndTracksItsState)
{
    // The older contract is inserted first, while the grid lists the latest signing date on top.
    // The handler 离职者 is not among the employees, so the panel cannot preselect one for the newer
    // contract.
    exec("insert into [供货商合同] ([签订时间],[合同名称],[经办人],[供货商名称],[合同内容]) "
         "values ('2024-01-01','旧合同','张三','普通供货商','甲'),('2024-03-01','新合同','离职者','普通供货商','乙')");
    hook.onModal<TgysglForm>([&](TgysglForm* g) {
        db::Dataset* contracts = basedata::ADOQ_ghsht();
        chooseSupplier(g, "普通供货商");
        EXPECT_EQ(column(contracts, "合同名称"), QStringList({"新合同", "旧合同"}));
        EXPECT_FALSE(g->AddMode);
        EXPECT_EQ(g->Edit2->text(), "新合同");
        EXPECT_EQ(g->Memo2->toPlainText(), "乙");
        EXPECT_EQ(g->Edit3->text(), "普通供货商");
        EXPECT_EQ(g->ComboBox1->currentIndex(), -1) << "a handler no longer listed";
        g->BitBtn12->click();
        EXPECT_EQ(hook.lastText(), "经办人不能为空！");

        // The older contract clicked, then the cursor moved on without a click: 保存 changes the one shown.
        contracts->moveTo(1);
        g->DBGrid4Click();
        EXPECT_EQ(g->Edit2->text(), "旧合同");
        // The key is kept before the cursor moves, so that the query after the save can name
        // exactly the row that was shown.
        const qint64 old = g->loadedContract();
        contracts->moveTo(0);
        g->Edit2->setText(" 旧合同补充 ");
        g->ComboBox1->setCurrentIndex(1);
        g->BitBtn12->click();
        EXPECT_EQ(hook.lastText(), "合同保存成功！");
        // The name is stored without its outer blanks and the signing date stays at 2024-01-01:
        // changing a contract does not sign it anew. The following query shows that the row under
        // the cursor was left alone.
        EXPECT_EQ(count("select count(*) from [供货商合同] where [编号]=:k and [合同名称]='旧合同补充' and [经办人]='李四' "
                        "and [签订时间]='2024-01-01'",
                        {{"k", old}}),
                  1);
        EXPECT_EQ(count("select count(*) from [供货商合同] where [合同名称]='新合同' and [经办人]='离职者'"), 1);
        EXPECT_FALSE(g->AddMode);
        EXPECT_EQ(g->Edit2->text(), "新合同") << "after a save the newest is shown";

        // 增加: an empty panel; a missing name is refused, then the new one is signed today.
        g->BitBtn9->click();
        EXPECT_TRUE(g->AddMode);
        EXPECT_TRUE(g->Edit2->text().isEmpty());
        EXPECT_EQ(g->focusWidget(), g->Memo2);
        g->ComboBox1->setCurrentIndex(0);
        g->BitBtn12->click();
        EXPECT_EQ(hook.lastText(), "合同名称不能为空！");
        EXPECT_EQ(g->focusWidget(), g->Edit2);
        g->Edit2->setText("框架协议");
        g->BitBtn12->click();
        EXPECT_EQ(count("select count(*) from [供货商合同] where [合同名称]='框架协议' and [签订时间]=:d",
                        {{"d", QDate::currentDate()}}),
                  1);
        EXPECT_EQ(column(contracts, "合同名称").first(), "框架协议");

        // Deleting takes the grid's current contract; the last one leaves a new-contract panel.
        for (int left = 2; left >= 0; --left) {
            // Three contracts exist by now, so the counts after each deletion are 2, 1 and 0.
            // While any remain, the panel must show the grid's new current row; at 0 it switches
            // to adding.
            g->BitBtn11->click();
            EXPECT_EQ(hook.lastText(), "是否要删除该合同信息？");
            EXPECT_EQ(contracts->recordCount(), left);
            EXPECT_EQ(g->AddMode, left == 0);
            if (left > 0) {
                EXPECT_EQ(g->Edit2->text(), contracts->field("合同名称").asString());
            }
        }
        EXPECT_TRUE(g->Edit2->text().isEmpty());
        EXPECT_EQ(g->loadedContract(), 0);
        // A click on the empty grid has no contract to load and must not take the panel out of
        // adding.
        g->DBGrid4Click();
        EXPECT_TRUE(g->AddMode);
    });
    app::runCommand("N35");
}

// A salesman handles documents of both sides, so the hub keeps two pairs of sums in one view.
// Documents of another handler must not enter them.
TEST_F(HubWindows, SalesmanHubSumsBothSidesAndShowsThePickersRow)
{
    // For 张三, side 1 gives 100 + 0 - 10 = 90 due and 60 + 40 - 10 = 90 paid, and side 2 gives 80
    // and 80. The 500 belongs to 李四 and must stay out.
    document("CJ2405010001", "贝亲", 1, 100, 60);
    document("GF2405010001", "贝亲", 1, 0, 40, "张三", "现金");
    document("CT2405010001", "贝亲", 1, -10, -10, "张三", "退货单");
    document("XS2405010001", "王女士", 2, 80, 80, "张三", "批发销售");
    document("XS2405010002", "王女士", 2, 500, 0, "李四", "批发销售");
    line("XS2405010001", "1001", 20, 0.5, 8);
    hook.onModal<TywyglForm>([&](TywyglForm* y) {
        EXPECT_EQ(y->focusWidget(), y->BitBtn2);
        // Each statistics item is there once its window is built.
        EXPECT_EQ(y->N1->isEnabled(), app::hasOpener("N29"));
        EXPECT_EQ(y->N2->isEnabled(), app::hasOpener("N32"));
        EXPECT_EQ(y->BitBtn3->isEnabled(), app::hasOpener("N29") || app::hasOpener("N32"));
        // Written out in place of chooseSalesman, because this handler also checks the columns,
        // the search that filters while typing, and confirming by double click.
        hook.onModal<TxzygForm>([&](TxzygForm* x) {
            EXPECT_EQ(x->DBGrid1->columnWidth(1), 90);
            EXPECT_TRUE(x->DBGrid1->isColumnHidden(0));
            x->Edit1->setText("张");
            EXPECT_EQ(column(basedata::ADODS_xzyg(), "员工姓名"), QStringList({"张三"}));
            emit x->DBGrid1->cellDoubleClicked(0, 1);
        });
        y->BitBtn2->click();
        EXPECT_EQ(y->Edit1->text(), "张三");
        EXPECT_EQ(texts({y->Label9, y->Label10, y->Label11, y->Label12, y->Label13, y->Label14, y->Label15, y->Label16}),
                  QStringList({"张三", "采购", "139", "南路", "90.00元", "90.00元", "80.00元", "80.00元"}));
        EXPECT_EQ(column(basedata::ADOQ_cgxsqk(), "单据号"),
                  QStringList({"CJ2405010001", "CT2405010001", "GF2405010001", "XS2405010001"}));
        EXPECT_EQ(column(basedata::ADOQ_cgxsqk(), "供货商/客户"), QStringList({"贝亲", "贝亲", "贝亲", "王女士"}));
        // Row 3 is the sales document, whose line at 20 with discount 0.5 shows the price 10.
        basedata::ADOQ_cgxsqk()->moveTo(3);
        y->DBGrid1Click();
        EXPECT_EQ(column(basedata::ADOQ_cgxsmx(), "单价"), QStringList({"10"}));

        // Chosen again after a write the hub was not told of: the figures are read afresh.
        writeBehind("update [单据汇总] set [实付金额]=0 where [单据号]='GF2405010001'");
        chooseSalesman(y, "张三");
        // Without the 40 of the cash document the paid sum is 60 + 0 - 10 = 50. Choosing again
        // also empties the line grid, which still held the sales line.
        EXPECT_EQ(y->Label14->text(), "50.00元");
        EXPECT_EQ(basedata::ADOQ_cgxsmx()->recordCount(), 0);

        chooseSalesman(y, "李四");
        EXPECT_EQ(texts({y->Label13, y->Label14, y->Label15, y->Label16}),
                  QStringList({"0.00元", "0.00元", "500.00元", "0.00元"}));
    });
    EXPECT_TRUE(app::runCommand("N36"));
}

// The diary counterpart of the contact records, with two differences: the content is required and
// the date must exist in the calendar. The remark is then saved once with and once without its
// employee.
TEST_F(HubWindows, SalesmanRemarkAndDiary)
{
    hook.onModal<TywyglForm>([&](TywyglForm* y) {
        for (QPushButton* b : {y->BitBtn5, y->BitBtn6}) {
            hook.messages.clear();
            b->click();
            EXPECT_EQ(hook.lastText(), "请先选择业务员！");
        }
        chooseSalesman(y, "张三");
        hook.onModal<TywyrzForm>([&](TywyrzForm* d) {
            EXPECT_EQ(d->DateEdit1->date(), QDate::currentDate());
            d->BitBtn1->click();
            EXPECT_EQ(hook.lastText(), "日志内容不能为空！");
            EXPECT_TRUE(d->isVisible());
            // 30 February is refused while the window stays open with its text. 2024 is a leap
            // year, so 29 February is accepted on the next try.
            d->DateEdit1->setText("2024-02-30");
            d->Memo1->setPlainText("拜访贝亲");
            d->BitBtn1->click();
            EXPECT_EQ(hook.lastText(), "日志日期不是有效的日期！");
            d->DateEdit1->setText("2024-02-29");
            d->BitBtn1->click();
            EXPECT_FALSE(d->isVisible());
        });
        y->BitBtn6->click();
        QCoreApplication::processEvents();
        db::Dataset* diary = basedata::ADOQ_ygrz();
        ASSERT_EQ(diary->recordCount(), 1);
        hook.onModal<TywyrzForm>([&](TywyrzForm* d) {
            EXPECT_EQ(d->DateEdit1->text(), "2024-02-29");
            EXPECT_EQ(d->Memo1->toPlainText(), "拜访贝亲");
            d->Memo1->setPlainText("回访");
            d->BitBtn1->click();
        });
        emit y->DBGrid3->cellDoubleClicked(0, 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(diary->field("内容").asString(), "回访");
        y->BitBtn8->click();
        EXPECT_EQ(hook.lastText(), "是否要删除该日志信息？");
        QCoreApplication::processEvents();
        EXPECT_EQ(diary->recordCount(), 0);

        y->Memo1->setPlainText("能干");
        y->BitBtn5->click();
        EXPECT_EQ(hook.lastText(), "信息保存成功！");
        writeBehind("delete from [员工信息] where [员工姓名]='张三'");
        y->BitBtn5->click();
        EXPECT_EQ(hook.lastText(), "该业务员已不存在，备注信息没有保存！");
    });
    app::runCommand("N36");
    // The deleted employee must stay deleted: the refused save may not bring the row back with its
    // remark.
    EXPECT_EQ(count("select count(*) from [员工信息] where [备注信息]='能干'"), 0);
}

// The picker must end on the employee just saved, whatever the search was. An employee who matches
// keeps the search; one who does not match clears it, since the row could not be shown otherwise.
TEST_F(HubWindows, SalesmanPickerShowsTheEmployeeTheEditorSaved)
{
    // Only registered here. It runs when the hub's choose button is clicked near the end of the
    // test, so its last confirmation decides which employee the hub shows.
    hook.onModal<TxzygForm>([&](TxzygForm* x) {
        x->Edit1->setText("采购");
        // Added: it matches the search, which stays, and is the current row.
        hook.onModal<TygszsForm>([&](TygszsForm* e) {
            EXPECT_EQ(e->CallerMode, basedata::EmployeeEditorCaller::SalesmanPicker);
            e->Edit1->setText("王五");
            e->Edit2->setText("采购主管");
            e->BitBtn1->click();
        });
        x->BitBtn1->click();
        EXPECT_EQ(x->Edit1->text(), "采购");
        // The search also looks at the post: 采购主管 contains 采购, so 王五 joins the two employees from
        // the fixture.
        EXPECT_EQ(column(basedata::ADODS_xzyg(), "员工姓名"), QStringList({"张三", "李四", "王五"}));
        EXPECT_EQ(basedata::ADODS_xzyg()->field("员工姓名").asString(), "王五");

        // Added outside the search: the search gives way.
        hook.onModal<TygszsForm>([&](TygszsForm* e) {
            e->Edit1->setText("赵六");
            e->Edit2->setText("店员");
            e->BitBtn1->click();
        });
        x->BitBtn1->click();
        EXPECT_TRUE(x->Edit1->text().isEmpty());
        // Two employees from the fixture and the two added here, now that nothing is filtered.
        EXPECT_EQ(basedata::ADODS_xzyg()->recordCount(), 4);
        EXPECT_EQ(basedata::ADODS_xzyg()->field("员工姓名").asString(), "赵六");

        // Changed: read afresh, the name kept.
        ASSERT_TRUE(basedata::ADODS_xzyg()->locate("员工姓名", "李四"));
        hook.onModal<TygszsForm>([&](TygszsForm* e) {
            EXPECT_TRUE(e->Edit1->isReadOnly());
            EXPECT_EQ(e->Edit2->text(), "采购");
            e->Edit4->setText("186");
            e->BitBtn1->click();
        });
        x->BitBtn2->click();
        EXPECT_EQ(basedata::ADODS_xzyg()->field("联系电话").asString(), "186");
        x->BitBtn3->click();
    });
    hook.onModal<TywyglForm>([&](TywyglForm* y) {
        // Opens the picker and so runs the whole handler above. It ends on 李四 with the changed
        // telephone number, and the hub must show both.
        y->BitBtn2->click();
        EXPECT_EQ(texts({y->Label9, y->Label11}), QStringList({"李四", "186"}));
        // 业务员信息 is the employee list.
        hook.onModal<TygszForm>([](TygszForm* f) { f->close(); });
        y->BitBtn1->click();
        EXPECT_EQ(hook.modalsShown.last(), "TygszForm");
    });
    app::runCommand("N36");
}
