// The flow the purchase receipt and the wholesale sale share through their
// base: the refusals of a save, 退出 and Esc with lines, and 删除 with the
// amounts following the lines. Each window's own cases stay in its tests.

#include "../wholesale/wholesaleshop.h"
#include "app/bcxwform.h"
#include "app/ceclform.h"
#include "app/runcommand.h"
#include "documentwindow.h"
#include "members/xzhyform.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "purchaseshop.h"
#include "purchasing/cgjhform.h"
#include "wholesale/spxsform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The purchase receipt: goods 1001 to 1003 from 普通供货商.
struct Receipt {
    using Window = TcgjhForm;
    using Shop = PurchaseShop;
    static constexpr const char* Command = "N10";
    // Position in DBGrid1 of the column that must still be hidden after lines are deleted; the two
    // windows have it at different positions.
    static constexpr int HiddenColumn = 8;
    static inline const QString NoParty = "供货商名称不能为空！";
    static inline const QString NoWarehouse = "收货仓库不能为空！";
    // Counted after a refused save, when each of these must still be empty.
    static inline const QStringList Tables = {"进货单号", "单据明细", "单据汇总", "现金银行明细"};

    static db::Dataset* lines() { return vekoralDMForm->ADODS_tmpdj; }
    static QString goods(int i) { return QString::number(1001 + i); }
    static void prepare(Shop& s)
    {
        for (int i = 0; i < 3; ++i) s.goods(goods(i));
    }
    static basedata::DocumentLine line(int goodsIndex, double q, const char* price)
    {
        return purchaseLine(goods(goodsIndex), q, price);
    }
    // Nothing to do: the receipt passes the party check as it opens, while the sale needs a member
    // set.
    static void choose(Window*) {}
};

// The wholesale sale: goods 2001 to 2003, sold to member 1001 holding 50 on the card.
struct Sale {
    using Window = TspxsForm;
    using Shop = WholesaleShop;
    static constexpr const char* Command = "N16";
    static constexpr int HiddenColumn = 9;
    static inline const QString NoParty = "会员名称不能为空！";
    static inline const QString NoWarehouse = "出货仓库不能为空！";
    static inline const QStringList Tables = {"销售单号", "单据明细", "单据汇总", "销售单据", "会员结帐", "现金银行明细"};

    static db::Dataset* lines() { return vekoralDMForm->ADODS_tmpxsd; }
    static QString goods(int i) { return QString::number(2001 + i); }
    static void prepare(Shop& s)
    {
        s.goods(goods(0), 30, 7);
        s.goods(goods(1), 20, 1);
        s.goods(goods(2), 5, 0);
        s.member({"1001", "无卡客户", 50});
    }
    static basedata::DocumentLine line(int goodsIndex, double q, const char* price)
    {
        return saleLine(goods(goodsIndex), q, price);
    }
    static void choose(Window* f) { f->setMember({"1001", "会员1001", 1.0}); }
};

// D is Receipt or Sale. Both offer the same names for the window, shop, command, messages, tables
// and line builder, so one test body runs against either window. What differs between the two
// belongs in those structs, not in the tests. The tests reach the members through this-> because
// the fixture is a dependent base class there.
template <typename D>
struct PartyDocumentWindow : ::testing::Test {
    using Window = typename D::Window;

    // The party chosen, 张三 handling, and two lines, 2 × 5 and 1 × 3: 13 due.
    static void ready(Window* f)
    {
        D::choose(f);
        f->ComboBox2->setCurrentIndex(0);
        enter(f, {D::line(0, 2, "5"), D::line(1, 1, "3")});
    }
    static QStringList lineColumn(const QString& name) { return column(D::lines(), name); }
};

using Documents = ::testing::Types<Receipt, Sale>;
TYPED_TEST_SUITE(PartyDocumentWindow, Documents);

} // namespace

// Every case gets its own shop and a document that could be saved, spoils one thing and presses
// save. The lines and the window are checked while the window is open, the tables after it has
// closed, so a save that wrote some rows before stopping would show up as a count above 0.
TYPED_TEST(PartyDocumentWindow, EachRefusalStopsTheSaveWritingNothingAndKeepsTheLines)
{
    using D = TypeParam;
    using Window = typename D::Window;
    using Shop = typename D::Shop;
    struct Case {
        const char* what;
        std::function<void(Window*, Shop&)> change;
        QString message;      // empty: stops without a message of its own
        ui::Icon icon;
        const char* focus;    // the box given the focus again, or nullptr
    };
    const Case cases[] = {
        {"no party", [](Window* f, Shop&) { f->Edit1->setText("  "); }, D::NoParty, ui::Icon::Error, "Edit1"},
        {"no warehouse", [](Window* f, Shop&) { f->ComboBox1->setCurrentIndex(-1); }, D::NoWarehouse,
         ui::Icon::Error, "ComboBox1"},
        {"no handler", [](Window* f, Shop&) { f->ComboBox2->setCurrentIndex(-1); }, "经办人不能为空！",
         ui::Icon::Error, "ComboBox2"},
        {"a goods deleted since it was picked",
         [](Window*, Shop& s) { s.exec("delete from [商品信息] where [商品编号]=:b", {{"b", D::goods(1)}}); },
         "该行商品编号不正确，请核查！", ui::Icon::Warning, nullptr},
        {"the difference dialog cancelled",
         [](Window* f, Shop& s) {
             // 1 against the 13 due leaves a difference, so the save opens TceclForm, and its
             // handler has to be queued before BitBtn3 is clicked. The template keyword is needed
             // because the type of s depends on the test's parameter.
             f->CurrencyEdit2->setValue(yuan("1"));
             s.template onEach<TceclForm>({[](TceclForm* c) { c->BitBtn2->click(); }});
         },
         {}, ui::Icon::Error, nullptr},
        {"the confirmation cancelled", [](Window*, Shop& s) { s.hook.answers = {ui::Answer::Cancel}; },
         SaveConfirmation, ui::Icon::Question, nullptr},
    };
    for (const Case& c : cases) {
        Shop s;
        D::prepare(s);
        s.hook.template onModal<Window>([&](Window* f) {
            this->ready(f);
            // Runs after ready, so it spoils a complete document; the other way round, ready would
            // put back a handler or a member that the case had just removed.
            c.change(f, s);
            f->BitBtn3->click();
            expectRefusal(s.hook, c.message, c.icon, c.focus, f, c.what);
            EXPECT_EQ(D::lines()->recordCount(), 2) << c.what;
            EXPECT_TRUE(f->isVisible()) << c.what;
            // The handler closes the window itself, so that runCommand can return and the tables
            // can be counted.
            f->close();
        });
        app::runCommand(D::Command);
        for (const QString& t : D::Tables) EXPECT_EQ(s.count(t), 0) << c.what << " " << t.toStdString();
    }
}

TYPED_TEST(PartyDocumentWindow, ExitAndEscAskWhatToDoWithTheLines)
{
    using D = TypeParam;
    using Window = typename D::Window;
    struct Case {
        const char* what;
        std::function<void(TbcxwForm*)> answer;
        bool posted;
        bool closed;
    };
    const Case cases[] = {
        {"是", [](TbcxwForm* d) { d->BitBtn1->click(); }, true, true},   // posted, closed without a word
        {"否", [](TbcxwForm* d) { d->BitBtn2->click(); }, false, true},
        {"取消", [](TbcxwForm* d) { d->BitBtn3->click(); }, false, false},
        {"the close box", [](TbcxwForm* d) { d->close(); }, false, false},
    };
    // Both ways out are tried with all four answers, eight runs, each with a new shop so that a
    // document posted in one can't be counted in the next.
    for (const bool esc : {false, true}) {
        for (const Case& c : cases) {
            typename D::Shop s;
            D::prepare(s);
            s.template onEach<TbcxwForm>({[&](TbcxwForm* d) {
                EXPECT_EQ(d->Label1->text(), "所选商品还未保存，是否保存？");
                c.answer(d);
            }});
            s.hook.template onModal<Window>([&](Window* f) {
                this->ready(f);
                // The key goes to the grid, not to the window, so Esc has to work while a child
                // control has the focus.
                if (esc) QTest::keyClick(f->DBGrid1, Qt::Key_Escape);
                else f->BitBtn4->click();
                EXPECT_EQ(s.hook.modalsShown.count("TbcxwForm"), 1) << c.what << esc;
                EXPECT_EQ(f->isVisible(), !c.closed) << c.what << esc;
                if (f->isVisible()) {
                    EXPECT_EQ(D::lines()->recordCount(), 2) << c.what << esc;
                    // Only 取消 and the close box get here: the window stayed open with both lines,
                    // and has to be closed for runCommand to return.
                    f->close();
                }
            });
            app::runCommand(D::Command);
            // One posted document makes one summary row and a detail row for each of the two lines
            // from ready; 否 must leave both tables empty although the window closes.
            EXPECT_EQ(s.count("单据汇总"), c.posted ? 1 : 0) << c.what << esc;
            EXPECT_EQ(s.count("单据明细"), c.posted ? 2 : 0) << c.what << esc;
            // 是 asks the confirmation but says nothing after posting.
            EXPECT_EQ(s.hook.texts(), c.posted ? QStringList{SaveConfirmation} : QStringList{}) << c.what << esc;
        }
    }
    // Without lines Esc closes at once.
    typename D::Shop s;
    // This shop is not prepared and no lines are entered. The list of windows shown must then hold
    // just the document window itself, which proves that the question was not asked.
    s.hook.template onModal<Window>([](Window* f) {
        QTest::keyClick(f->ComboBox1, Qt::Key_Escape);
        EXPECT_FALSE(f->isVisible());
    });
    app::runCommand(D::Command);
    EXPECT_EQ(s.hook.modalsShown, QStringList{Window::staticMetaObject.className()});
}

TYPED_TEST(PartyDocumentWindow, DeletingALineNumbersTheRestAndTheAmountsFollow)
{
    using D = TypeParam;
    using Window = typename D::Window;
    typename D::Shop s;
    D::prepare(s);
    s.hook.template onModal<Window>([&](Window* f) {
        // 2 × 5 + 1 × 3 + 4 × 0.5 = 15. Deleting the middle line later takes off 3, leaving 12.
        enter(f, {D::line(0, 2, "5"), D::line(1, 1, "3"), D::line(2, 4, "0.5")});
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("15"));
        f->CurrencyEdit2->setValue(yuan("9"));   // typed before the lines change: overwritten

        // One answer is queued and the first deletion uses it up, so all three lines stay. The
        // second deletion gets the hook's default answer, which lets it go through.
        s.hook.answers = {ui::Answer::Cancel};
        D::lines()->moveTo(1);
        f->SpeedButton9->click();
        EXPECT_EQ(D::lines()->recordCount(), 3);
        // The row is set again so that the deletion hits the middle line wherever the cancelled
        // attempt left the cursor.
        D::lines()->moveTo(1);
        f->SpeedButton9->click();
        EXPECT_EQ(s.hook.lastText(), "是否要删除该商品信息？");
        // The remaining lines carried 1 and 3 and must now read 1 and 2. The goods numbers,
        // checked next, show that the right line went.
        EXPECT_EQ(this->lineColumn("序号"), (QStringList{"1", "2"}));
        EXPECT_EQ(this->lineColumn("商品编号"), (QStringList{D::goods(0), D::goods(2)}));
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("12"));
        // The 9 typed earlier is gone: the second amount follows the new total, here and again
        // when the last line is deleted.
        EXPECT_EQ(f->CurrencyEdit2->value(), yuan("12"));
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(D::HiddenColumn));
        f->SpeedButton9->click();
        f->SpeedButton9->click();
        EXPECT_EQ(f->CurrencyEdit1->value(), Money());
        EXPECT_EQ(f->CurrencyEdit2->value(), Money());
        // Taken after the last real deletion, so that a question raised by either button on the
        // empty list would change the count.
        const size_t asked = s.hook.messages.size();
        f->SpeedButton9->click();   // nothing left: nothing asked
        f->SpeedButton8->click();
        EXPECT_EQ(s.hook.messages.size(), asked);
        f->close();
    });
    app::runCommand(D::Command);
}
