/*
 * Works LineDialog as a user would: prepare() fills it, the boxes are edited, BitBtn1 is clicked,
 * and the test reads the amount box, the dialog result, the entry and the messages caught by
 * ScriptedHook. A valid line reaches takeLine() and closes the dialog; a bad number or a failing
 * write shows a message and leaves it open. Other tests cover the key filter, the optional boxes
 * and the height with and without the history page.
 */
#include "platform/ui/currencyedit.h"
#include "platform/ui/linedialog.h"
#include "scriptedhook.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// A sale-like dialog: price, quantity and discount; counts the lines it takes.
class SaleLine : public ui::LineDialog {
public:
    // The captions decide which boxes exist: a dialog whose discount caption is empty has a null
    // Edit2, as the withHistory dialog below shows.
    SaleLine() : ui::LineDialog("商品信息", {"参考售价：", "数量：", "打折率：", {}, {}}) {}
    int taken = 0;
    bool failWrite = false;

protected:
    void takeLine() override
    {
        // Throws before counting, so a failed write never shows up in taken; the exception's text
        // is what the user is shown.
        if (failWrite) throw std::runtime_error("写入失败");
        ++taken;
    }
};

ui::LineDialog::Goods goods(const char* number, const char* name = "")
{
    ui::LineDialog::Goods g;
    g.number = QString::fromUtf8(number);
    g.name = QString::fromUtf8(name);
    return g;
}

ui::LineDialog::Entry start(const char* price, double quantity = 1, double discount = 1)
{
    ui::LineDialog::Entry e;
    // The parse result is dereferenced unchecked: price must be valid decimal text.
    e.price = *Money::parse(QString::fromLatin1(price));
    e.quantity = quantity;
    e.discount = discount;
    return e;
}

} // namespace

TEST(LineDialog, TakesTheLineAmountToWholeCentsHalfToEven)
{
    struct Case {
        const char* quantity;
        const char* price;
        const char* discount;
        const char* amount;
    };
    // The price keeps its decimals and the product is rounded once: 3 x 0.125 = 0.375 gives 0.38,
    // where rounding the price first would give 0.36. 3 x 0.335 = 1.005 is a tie and goes to the
    // even 1.00; 3 x 19.99 x 0.85 = 50.9745 is no tie and gives 50.97.
    const Case cases[] = {
        {"1", "0.125", "1", "0.12"},  {"3", "0.125", "1", "0.38"}, {"2", "0.125", "1", "0.25"},
        {"1.5", "3.333", "1", "5.00"}, {"3", "0.335", "1", "1.00"}, {"3", "19.99", "0.85", "50.97"},
        {"1", "0.25", "0.5", "0.12"}, {"", "5", "", "0.00"},      // empty boxes read 0 and 1
        {"5.", "2", ".5", "5.00"},
    };
    for (const Case& c : cases) {
        ScriptedHook hook;
        SaleLine d;
        d.prepare(goods("1001", "奶瓶"), start("1"), false);
        d.CurrencyEdit1->setValue(*Money::parse(QString::fromLatin1(c.price)));
        d.Edit1->setText(QString::fromLatin1(c.quantity));
        d.Edit2->setText(QString::fromLatin1(c.discount));
        d.show();
        // Read before the click, so the amount on show is proved to follow the edits and then to
        // equal the amount in the entry.
        EXPECT_EQ(d.amountBox->text(), QString::fromLatin1(c.amount)) << c.quantity << " x " << c.price;
        d.BitBtn1->click();
        EXPECT_EQ(d.result(), QDialog::Accepted) << c.quantity << " x " << c.price;
        EXPECT_EQ(d.entry().amount.toString(2), QString::fromLatin1(c.amount)) << c.quantity << " x " << c.price;
        EXPECT_EQ(d.taken, 1);
    }
}

TEST(LineDialog, ANumberTheKeysLetThroughButNoNumberIsRefusedAndTheDialogStays)
{
    const char* bad[] = {"1.2.3", ".", "..", "1234567890"};
    for (const char* text : bad) {
        ScriptedHook hook;
        SaleLine d;
        d.prepare(goods("1001"), start("2"), false);
        d.show();
        // setText() doesn't pass through the key filter. Digits and points are all keys the box
        // accepts, so text like this can be typed and must be caught on the click.
        d.Edit1->setText(QString::fromLatin1(text));
        // The amount goes blank, so no figure from the earlier valid quantity stays on show.
        EXPECT_TRUE(d.amountBox->text().isEmpty()) << text;
        d.BitBtn1->click();
        EXPECT_EQ(hook.lastText(), "数量不是有效的数字！") << text;
        EXPECT_EQ(hook.messages.back().icon, ui::Icon::Error);
        EXPECT_TRUE(d.isVisible()) << text;
        EXPECT_EQ(d.taken, 0) << text;
    }
    ScriptedHook hook;
    SaleLine d;
    d.prepare(goods("1001"), start("2"), false);
    d.show();
    // The quantity is valid here, so the message must name the discount box.
    d.Edit2->setText("0.8.5");
    d.BitBtn1->click();
    EXPECT_EQ(hook.lastText(), "打折率不是有效的数字！");
    EXPECT_EQ(d.taken, 0);
    // A write that fails keeps the dialog open too.
    d.Edit2->setText("0.9");
    d.failWrite = true;
    d.BitBtn1->click();
    EXPECT_EQ(hook.lastText(), "写入失败");
    EXPECT_TRUE(d.isVisible());
}

TEST(LineDialog, KeysTheLayoutAndTheStartingValuesAsTheOpenerAsks)
{
    SaleLine d;
    // The letters and the minus sign are dropped and the rest is kept in order.
    QTest::keyClicks(d.Edit1, "a1-.5x");
    EXPECT_EQ(d.Edit1->text(), "1.5");
    d.prepare({"1001", "奶瓶", "大号", "个", "某厂", "白", "12.5", "备注"}, start("3.5", 2.25, 0.9), false);
    EXPECT_EQ(d.Label12->text(), "奶瓶");
    EXPECT_EQ(d.Label17->text(), "12.5");
    EXPECT_EQ(d.Edit1->text(), "2.25");
    EXPECT_EQ(d.Edit2->text(), "0.90");
    EXPECT_EQ(d.height(), 252);
    ui::LineDialog withHistory("商品信息", {"参考进价：", "数量：", {}, {}, "进货该商品记录"});
    withHistory.prepare(goods("1001"), start("1"), true);
    EXPECT_EQ(withHistory.height(), 397);
    // isHidden() is used because this dialog is never shown: isVisible() would be false whether or
    // not the page was switched on.
    EXPECT_FALSE(withHistory.PageControl1->isHidden());
    // The same dialog prepared again without history must shrink back, so prepare() sets the
    // layout both ways.
    withHistory.prepare(goods("1001"), start("1"), false);
    EXPECT_EQ(withHistory.height(), 252);
    EXPECT_TRUE(withHistory.PageControl1->isHidden());
    EXPECT_EQ(withHistory.Edit2, nullptr);
}

TEST(LineDialog, ASignedQuantityTakesTheMinusSignAndReadsANegativeFigure)
{
    ui::LineDialog::Boxes boxes;
    boxes.signedQuantity = true;
    {
        ui::LineDialog d("盘点数量", boxes);
        QTest::keyClicks(d.Edit1, "a-1.5x");
        EXPECT_EQ(d.Edit1->text(), "-1.5");
    }
    struct Case {
        const char* text;
        // Empty means that the text must be refused.
        std::optional<double> quantity;
    };
    // One leading minus and blanks around the number are accepted; a minus elsewhere, a doubled
    // one, a blank after it or a minus alone is refused.
    const Case cases[] = {{"-1.5", -1.5}, {"-.5", -0.5}, {" 3 ", 3},         {"-0", 0},
                          {"-", {}},      {"--1", {}},   {"1-", {}},         {"- 1", {}},
                          {"-1.2.3", {}}, {"1..2", {}},  {"-1234567890", {}}};
    for (const Case& c : cases) {
        ScriptedHook hook;
        ui::LineDialog d("盘点数量", boxes);
        d.prepare(goods("1001"), start("0"), false);
        d.show();
        d.Edit1->setText(QString::fromLatin1(c.text));
        d.BitBtn1->click();
        if (c.quantity) {
            EXPECT_EQ(d.result(), QDialog::Accepted) << c.text;
            EXPECT_EQ(d.entry().quantity, *c.quantity) << c.text;
            // -0.0 compares equal to 0, so the comparison above can't see a stray sign; "-0" has
            // to be read as plain zero.
            EXPECT_FALSE(std::signbit(d.entry().quantity) && d.entry().quantity == 0) << c.text;
        } else {
            EXPECT_EQ(hook.lastText(), "数量不是有效的数字！") << c.text;
            EXPECT_TRUE(d.isVisible()) << c.text;
        }
    }
}
