/*
 * Runs a RecordPickForm through each way of leaving it and checks what pick() returns, what
 * chosen() keeps and what handOn() receives. UnitPicker turns the current row into its record, or
 * into nothing for one unit. The same picker serves all cases in turn, so a choice or search left
 * over from the case before would show.
 */
#include "app/vekoraldmform.h"
#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/pickform.h"
#include "scriptedhook.h"
#include "testshop.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A picker over the units whose record is the unit; it refuses to make one
// of "件", and counts what it hands on.
class UnitPicker : public ui::RecordPickForm<QString> {
public:
    explicit UnitPicker(db::Dataset* units) : ui::RecordPickForm<QString>("选择单位", "查找单位：", units)
    {
        setButtons();
        searchAsTyped({QStringLiteral("单位")});
    }
    QStringList handedOn;

protected:
    // An empty result lets the form close without a choice, and handOn() is then not called.
    std::optional<QString> recordOf(const db::Dataset& row) const override
    {
        const QString unit = row.field("单位").asString();
        if (unit == "件") return std::nullopt;
        return unit;
    }
    void handOn(const QString& unit) override { handedOn << unit; }
};

} // namespace

TEST(PickForm, HandsOverTheRecordOfTheChosenRowAndNothingOtherwise)
{
    TestShop shop;
    // Removes the units already in the table, so that the row numbers and the count of 3 below
    // hold.
    vekoralDMForm->mainADOC->exec("delete from [单位]");
    for (const char* unit : {"盒", "件", "瓶"})
        vekoralDMForm->mainADOC->exec("insert into [单位] ([单位]) values (:u)", {{"u", QString::fromUtf8(unit)}});
    // Ordering by rowid keeps the order of insertion: rows 0, 1 and 2 are 盒, 件 and 瓶.
    db::Dataset* units = vekoralDMForm->dataset("units", "select [单位] from [单位] order by rowid");
    UnitPicker picker(units);
    ScriptedHook hook;
    struct Case {
        const char* search;   // typed before choosing
        int row;
        enum { Choose, DoubleClick, Cancel } how;
        std::optional<QString> chosen;
        bool stays;   // 确定 finds no row and the picker stays open
    };
    const Case cases[] = {
        {"", 2, Case::Choose, "瓶", false},
        {"", 0, Case::DoubleClick, "盒", false},
        {"", 0, Case::Cancel, std::nullopt, false},
        {"件", 0, Case::Choose, std::nullopt, false},   // no record: closes on nothing
        {"罐", 0, Case::Choose, std::nullopt, true},    // the search leaves no row
    };
    for (const Case& c : cases) {
        picker.handedOn.clear();
        bool stayed = false;
        // Set before pick(), which doesn't return until the form is closed; this code runs in
        // between.
        hook.onModal<ui::PickForm>([&](ui::PickForm* p) {
            EXPECT_EQ(p->DBGrid1->dataset()->recordCount(), 3) << "read afresh, the last search gone";
            p->Edit1->setText(QString::fromUtf8(c.search));
            // The row counts within the search result, so it is set after the typing: with 件
            // typed, row 0 is 件 and no longer 盒.
            units->moveTo(c.row);
            if (c.how == Case::DoubleClick) emit p->DBGrid1->cellDoubleClicked(c.row, 0);
            else p->findChild<QPushButton*>(c.how == Case::Cancel ? "BitBtn2" : "BitBtn1")->click();
            stayed = p->isVisible();
            // With no row found the button leaves the form open, so the test has to close it or
            // pick() would never return.
            if (stayed) p->reject();
        });
        EXPECT_EQ(picker.pick(), c.chosen) << c.search << c.row;
        // The cancelled case follows one that chose 盒, so chosen() must also forget an earlier
        // choice.
        EXPECT_EQ(picker.chosen(), c.chosen);
        EXPECT_EQ(stayed, c.stays) << c.search;
        EXPECT_EQ(picker.handedOn, c.chosen ? QStringList{*c.chosen} : QStringList{});
    }
}
