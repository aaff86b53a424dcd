#include "app/runcommand.h"
#include "app/wolapreview.h"
#include "basedata/ckcxform.h"
#include "basedata/ckszform.h"
#include "basedata/ckszsform.h"
#include "basedata/datasets.h"
#include "basedata/employees.h"
#include "basedata/warehouses.h"
#include "basedata/ygcxform.h"
#include "basedata/ygszform.h"
#include "basedata/ygszsform.h"
#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "scriptedhook.h"
#include "startup.h"
#include "testshop.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class ListWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        startup::createWindows();
        startup::registerCommands();
        setOperator("超级用户");
    }
    void TearDown() override
    {
        TWolaPreview::closeAll();
        startup::teardown();
    }

    int count(const QString& sql) { return shop.conn().scalar(sql).toInt(); }

    TestShop shop;
    ScriptedHook hook;
};

QList<int> widths(ui::DBGrid* grid, int columns)
{
    QList<int> out;
    for (int i = 0; i < columns; ++i) out << (grid->isColumnHidden(i) ? 0 : grid->columnWidth(i));
    return out;
}

} // namespace

TEST_F(ListWindows, CommandsNeedTheirRight)
{
    setOperator("店员");
    EXPECT_FALSE(app::runCommand("N42"));
    EXPECT_FALSE(app::runCommand("N43"));
    EXPECT_EQ(hook.texts(), QStringList({"对不起，您无权进行仓库设置！", "对不起，您无权进行员工设置！"}));
    EXPECT_TRUE(hook.modalsShown.isEmpty());
}

TEST_F(ListWindows, WarehouseListAddsChangesAndKeepsItsLayout)
{
    ASSERT_EQ(basedata::AddWarehouse({"二号仓", "李四", "", "东街", ""}), "");
    hook.onModal<TckszForm>([&](TckszForm* f) {
        EXPECT_EQ(widths(f->DBGrid1, 6), QList<int>({0, 120, 120, 120, 170, 200}));
        EXPECT_EQ(f->list()->recordCount(), 2);

        // Add: a taken name is refused and the editor stays; a new one is listed.
        hook.onModal<TckszsForm>([&](TckszsForm* e) {
            EXPECT_FALSE(e->Edit1->isReadOnly());
            e->Edit1->setText(" 二号仓 ");
            e->BitBtn1->click();
            EXPECT_EQ(hook.lastText(), "仓库名称不能重复！");
            EXPECT_TRUE(e->isVisible());
            e->Edit1->setText("三号仓");
            e->BitBtn1->click();
            EXPECT_FALSE(e->isVisible());
        });
        f->SpeedButton1->click();
        EXPECT_EQ(f->list()->recordCount(), 3);
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(0));

        // Change: the row's texts come in, the name cannot be edited.
        ASSERT_TRUE(f->list()->locate("仓库名称", "二号仓"));
        hook.onModal<TckszsForm>([&](TckszsForm* e) {
            EXPECT_EQ(e->Edit1->text(), "二号仓");
            EXPECT_EQ(e->Edit2->text(), "李四");
            EXPECT_EQ(e->Edit4->text(), "东街");
            EXPECT_TRUE(e->Edit1->isReadOnly());
            e->Edit2->setText("王五");
            e->BitBtn1->click();
        });
        f->DBGrid1DblClick();
    });
    EXPECT_TRUE(app::runCommand("N42"));
    EXPECT_EQ(count("select count(*) from [仓库] where [仓库名称]='二号仓' and [负责人]='王五'"), 1);
    EXPECT_EQ(count("select count(*) from [仓库] where [仓库名称]='三号仓'"), 1);
    EXPECT_FALSE(basedata::ADODS_ck()->isOpen());
}

TEST_F(ListWindows, WarehouseDeleteRefusesTheMainWarehouseAndAsksForOthers)
{
    ASSERT_EQ(basedata::AddWarehouse({"二号仓", "", "", "", ""}), "");
    hook.onModal<TckszForm>([&](TckszForm* f) {
        ASSERT_TRUE(f->list()->locate("仓库名称", "主仓库"));
        f->SpeedButton3->click();
        ASSERT_EQ(hook.messages.size(), 1u);
        EXPECT_EQ(hook.messages[0].text, "“主仓库”是系统保留名称，不能删除！");
        EXPECT_EQ(hook.messages[0].icon, ui::Icon::Warning);

        ASSERT_TRUE(f->list()->locate("仓库名称", "二号仓"));
        hook.answers = {ui::Answer::Cancel};
        f->SpeedButton3->click();
        EXPECT_EQ(hook.lastText(), "是否要删除该仓库信息？");
        EXPECT_EQ(f->list()->recordCount(), 2);
        f->SpeedButton3->click();
        EXPECT_EQ(f->list()->recordCount(), 1);
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(0));
    });
    app::runCommand("N42");
    EXPECT_EQ(count("select count(*) from [仓库]"), 1);
}

TEST_F(ListWindows, QueryFiltersOnEveryFilledBoxTogether)
{
    for (const basedata::WarehouseFields& w : std::initializer_list<basedata::WarehouseFields>{
             {"东区仓", "张三", "", "东街1号", ""}, {"东区二仓", "李四", "", "东街2号", ""},
             {"西区仓", "张三", "", "西街", ""}})
        ASSERT_EQ(basedata::AddWarehouse(w), "");
    hook.onModal<TckszForm>([&](TckszForm* f) {
        auto query = [&](const QStringList& boxes, bool confirm) {
            hook.onModal<TckcxForm>([&](TckcxForm* q) {
                EXPECT_TRUE(q->Edit1->text().isEmpty()) << "the boxes start empty";
                QLineEdit* edits[] = {q->Edit1, q->Edit2, q->Edit3, q->Edit4};
                for (int i = 0; i < boxes.size(); ++i) edits[i]->setText(boxes[i]);
                (confirm ? q->BitBtn1 : q->BitBtn2)->click();
            });
            f->SpeedButton4->click();
            return f->list()->recordCount();
        };
        EXPECT_EQ(query({"东", "张三 "}, true), 1);
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(0));
        EXPECT_EQ(query({"", "", "", "街"}, false), 1) << "取消 keeps the filter";
        EXPECT_EQ(query({"'", "", "", ""}, true), 0) << "a quote is matched as typed";
        EXPECT_EQ(query({}, true), 4) << "all boxes empty show every row";
        EXPECT_EQ(query({"", "张三"}, true), 2);
        f->SpeedButton5->click();
        EXPECT_EQ(f->list()->recordCount(), 4);
        query({"西"}, true);
        f->SpeedButton7->click();
    });
    app::runCommand("N42");
    EXPECT_FALSE(basedata::ADODS_ck()->isFiltered());
    EXPECT_FALSE(basedata::ADODS_ck()->isOpen());
}

TEST_F(ListWindows, EmployeeListHidesTheSalesmanRemarkAndEditsItsOwnBoxes)
{
    ASSERT_EQ(basedata::AddEmployee({"小王", "店员", "139", "南路", "新人"}), "");
    hook.onModal<TygszForm>([&](TygszForm* f) {
        EXPECT_EQ(widths(f->DBGrid1, 7), QList<int>({0, 120, 120, 120, 170, 200, 0}));
        hook.onModal<TygszsForm>([&](TygszsForm* e) {
            EXPECT_EQ(QStringList({e->Edit1->text(), e->Edit2->text(), e->Edit4->text(), e->Edit5->text(),
                                   e->Edit6->text()}),
                      QStringList({"小王", "店员", "139", "南路", "新人"}));
            EXPECT_TRUE(e->Edit1->isReadOnly());
            EXPECT_EQ(e->CallerMode, 1);
            e->Edit6->setText("转正");
            e->BitBtn1->click();
        });
        f->SpeedButton2->click();

        hook.onModal<TygszsForm>([&](TygszsForm* e) {
            EXPECT_TRUE(e->Edit1->text().isEmpty());
            e->BitBtn1->click();
            EXPECT_EQ(hook.lastText(), "员工姓名不能为空！");
            e->Edit1->setText("小李");
            e->BitBtn1->click();
        });
        f->SpeedButton1->click();
        EXPECT_EQ(f->list()->recordCount(), 2);
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(6));

        ASSERT_TRUE(f->list()->locate("员工姓名", "小王"));
        f->SpeedButton3->click();
        EXPECT_EQ(hook.lastText(), "是否要删除该员工信息？");
        EXPECT_EQ(f->list()->recordCount(), 1);
    });
    EXPECT_TRUE(app::runCommand("N43"));
    EXPECT_EQ(count("select count(*) from [员工信息]"), 1);
    EXPECT_EQ(count("select count(*) from [员工信息] where [员工姓名]='小李'"), 1);
}

TEST_F(ListWindows, PrintsShowTheListAsFiltered)
{
    for (const char* name : {"东区仓", "西区仓"}) ASSERT_EQ(basedata::AddWarehouse({name, "", "", "", ""}), "");
    for (const char* name : {"小王", "小李"}) ASSERT_EQ(basedata::AddEmployee({name, "店员", "", "", ""}), "");
    auto filterOn = [](db::Dataset* ds, const QString& column, const QString& text) {
        ds->setFilter(db::Filter(db::Filter::Join::And).contains(column, text));
        ds->setFiltered(true);
    };

    hook.onModal<TckszForm>([&](TckszForm* f) {
        filterOn(f->list(), "仓库名称", "东");
        f->SpeedButton6->click();
    });
    app::runCommand("N42");
    ASSERT_NE(TWolaPreview::lastPreview(), nullptr);
    QStringList texts = TWolaPreview::lastPreview()->document().texts();
    EXPECT_EQ(texts.mid(0, 7), QStringList({"仓库信息", texts[1], "仓库名称", "负责人", "联系电话", "仓库地址", "备注"}));
    EXPECT_TRUE(texts[1].startsWith("打印时间："));
    EXPECT_TRUE(texts.contains("东区仓"));
    EXPECT_FALSE(texts.contains("西区仓"));
    EXPECT_FALSE(texts.join("").contains("记录数："));

    hook.onModal<TygszForm>([&](TygszForm* f) {
        filterOn(f->list(), "员工姓名", "李");
        f->SpeedButton6->click();
        filterOn(f->list(), "员工姓名", "nobody");
        f->SpeedButton6->click();
    });
    app::runCommand("N43");
    const QList<TWolaPreview*> previews = TWolaPreview::openPreviews();
    ASSERT_EQ(previews.size(), 3);
    texts = previews[1]->document().texts();
    EXPECT_TRUE(texts.contains("员工信息"));
    EXPECT_TRUE(texts.contains("职务"));
    EXPECT_TRUE(texts.contains("小李"));
    EXPECT_FALSE(texts.contains("小王"));
    EXPECT_TRUE(texts.contains("记录数：1"));
    // An empty list still prints its title and count.
    texts = previews[2]->document().texts();
    EXPECT_TRUE(texts.contains("员工信息"));
    EXPECT_TRUE(texts.contains("记录数：0"));
}
