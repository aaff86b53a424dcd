/*
 * Checks how document numbers are formed, drawn and shown. NextDocumentNumber works out the number
 * that would follow, while DrawDocumentNumber takes one as part of a save and therefore needs an
 * open transaction. Some kinds keep their numbers in a table of their own; the others are counted
 * from the document headers, so there the save itself must write the header before the number is
 * taken. The caption functions put the next number, or the notice that none is left, into the
 * window.
 */
#include "basedata/numbering.h"
#include "basedata/shownumber.h"

#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/ui/guard.h"
#include "scriptedhook.h"
#include "testshop.h"

#include <QLabel>

#include <gtest/gtest.h>

using basedata::DocumentKind;

namespace {

// A fixed date keeps the expected numbers constant: it appears in them as 240303.
const QDate March3(2024, 3, 3);

void run(TestShop& shop, const QStringList& statements)
{
    for (const QString& sql : statements) shop.conn().exec(sql);
}

int rows(TestShop& shop, const QString& sql)
{
    return shop.conn().scalar(sql).toInt();
}

} // namespace

TEST(Numbering, NextNumberFollowsTheHighestOfItsKindAndDate)
{
    struct Case {
        const char* what;
        DocumentKind kind;
        QStringList setup;
        QString expected;
    };
    // A number is a two-letter prefix for the kind, the date as yymmdd and a counter of four
    // digits: CJ, 240303 and 0001 give CJ2403030001. Several setups also hold a higher number of
    // another date, which must not raise the result.
    const Case cases[] = {
        {"first of the day", DocumentKind::PurchaseReceipt, {}, "CJ2403030001"},
        {"after 0009 the counter carries into the tens", DocumentKind::PurchaseReceipt,
         {"insert into [进货单号] values ('2024-03-03','CJ2403030008')",
          "insert into [进货单号] values ('2024-03-03','CJ2403030009')"},
         "CJ2403030010"},
        {"a past date continues its own sequence", DocumentKind::PurchaseReceipt,
         {"insert into [进货单号] values ('2024-03-03','CJ2403030001')",
          "insert into [进货单号] values ('2024-03-03','CJ2403030002')",
          "insert into [进货单号] values ('2024-03-03','CJ2403030003')",
          "insert into [进货单号] values ('2024-03-03','CJ2403030004')",
          "insert into [进货单号] values ('2024-03-03','CJ2403030005')",
          "insert into [进货单号] values ('2024-03-04','CJ2403040012')"},
         "CJ2403030006"},
        {"only the number table counts, not the documents or other kinds", DocumentKind::PurchaseReceipt,
         {"insert into [单据汇总] ([单据号],[开单日期]) values ('CJ2403030007','2024-03-03')",
          "insert into [退货单号] values ('2024-03-03','CT2403030003')"},
         "CJ2403030001"},
        {"till and wholesale sales share one XS sequence", DocumentKind::Sale,
         {"insert into [销售单号] values ('2024-03-03','XS2403030001')",
          "insert into [销售单号] values ('2024-03-03','XS2403030002')"},
         "XS2403030003"},
        {"purchase returns", DocumentKind::PurchaseReturn,
         {"insert into [退货单号] values ('2024-03-03','CT2403030004')"}, "CT2403030005"},
        {"supplier payments and opening payables", DocumentKind::SupplierPayment,
         {"insert into [供货商付款单号] values ('2024-03-03','GF2403030004')"}, "GF2403030005"},
        {"customer and till returns", DocumentKind::SaleReturn,
         {"insert into [销售退货单号] values ('2024-03-03','XT2403030004')"}, "XT2403030005"},
        // The kinds without a number table count in their own header, by its date.
        {"pending bills", DocumentKind::PendingBill,
         {"insert into [会员挂帐单] ([挂单号],[挂单日期]) values ('GZ2403030004','2024-03-03')",
          "insert into [会员挂帐单] ([挂单号],[挂单日期]) values ('GZ2403050009','2024-03-05')"},
         "GZ2403030005"},
        {"transfers", DocumentKind::Transfer,
         {"insert into [调拨单] ([调拨单号],[调拨日期]) values ('DB2403030004','2024-03-03')",
          "insert into [调拨单] ([调拨单号],[调拨日期]) values ('DB2403050009','2024-03-05')"},
         "DB2403030005"},
        {"splits", DocumentKind::Split,
         {"insert into [拆分单] ([拆分单号],[拆分日期]) values ('CF2403030004','2024-03-03')",
          "insert into [拆分单] ([拆分单号],[拆分日期]) values ('CF2403050009','2024-03-05')"},
         "CF2403030005"},
        {"bundles", DocumentKind::Bundle,
         {"insert into [捆绑单] ([捆绑单号],[捆绑日期]) values ('KB2403030004','2024-03-03')",
          "insert into [捆绑单] ([捆绑单号],[捆绑日期]) values ('KB2403050009','2024-03-05')"},
         "KB2403030005"},
        {"losses", DocumentKind::Loss,
         {"insert into [报损单] ([报损单号],[报损日期]) values ('BS2403030004','2024-03-03')",
          "insert into [报损单] ([报损单号],[报损日期]) values ('BS2403050009','2024-03-05')"},
         "BS2403030005"},
        {"overflows", DocumentKind::Overflow,
         {"insert into [报溢单] ([报溢单号],[报溢日期]) values ('BY2403030004','2024-03-03')",
          "insert into [报溢单] ([报溢单号],[报溢日期]) values ('BY2403050009','2024-03-05')"},
         "BY2403030005"},
        {"stocktakings", DocumentKind::Stocktaking,
         {"insert into [盘点单] ([盘点单号],[盘点时间]) values ('PD2403030004','2024-03-03')",
          "insert into [盘点单] ([盘点单号],[盘点时间]) values ('PD2403050009','2024-03-05')"},
         "PD2403030005"},
    };
    for (const Case& c : cases) {
        // Each case gets a new shop, so rows from one setup cannot influence the next case.
        TestShop shop;
        run(shop, c.setup);
        EXPECT_EQ(basedata::NextDocumentNumber(c.kind, March3), c.expected) << c.what;
    }
}

TEST(Numbering, DrawingRegistersInTheSaveTransactionAndAFailedSaveLeavesNoGap)
{
    TestShop shop;
    // No transaction is open here. A number drawn on its own could stay registered without its
    // document, so the call throws.
    EXPECT_THROW(basedata::DrawDocumentNumber(DocumentKind::PurchaseReceipt, March3), std::logic_error);

    // A save that fails after drawing takes its number row with it.
    EXPECT_THROW(db::inTransaction(shop.conn(),
                                   [&] {
                                       basedata::DrawDocumentNumber(DocumentKind::PurchaseReceipt, March3);
                                       // The table does not exist, so the statement fails after
                                       // the number has been drawn, and the exception makes
                                       // inTransaction roll back both.
                                       shop.conn().exec("insert into [no such table] values (1)");
                                   }),
                 db::DbError);
    EXPECT_EQ(rows(shop, "select count(*) from [进货单号]"), 0);

    // Two saves in a row never take one number.
    QStringList drawn;
    // Each pass commits its own transaction, so the second draw finds the row that the first one
    // registered.
    for (int i = 0; i < 2; ++i)
        db::inTransaction(shop.conn(), [&] { drawn << basedata::DrawDocumentNumber(DocumentKind::PurchaseReceipt, March3); });
    EXPECT_EQ(drawn, QStringList({"CJ2403030001", "CJ2403030002"}));
    EXPECT_EQ(rows(shop, "select count(*) from [进货单号] where [开单日期]='2024-03-03'"), 2);

    // Header kinds: the header the save writes is the registration; a bill
    // deleted again frees its number.
    db::inTransaction(shop.conn(), [&] {
        const QString gz = basedata::DrawDocumentNumber(DocumentKind::PendingBill, March3);
        EXPECT_EQ(gz, "GZ2403030001");
        // For a header kind drawing alone writes nothing, so the number is not taken until the
        // insert below.
        EXPECT_EQ(rows(shop, "select count(*) from [会员挂帐单]"), 0);
        shop.conn().exec("insert into [会员挂帐单] ([挂单号],[挂单日期]) values (:n,'2024-03-03')", {{"n", gz}});
        // Still in the same transaction, the header just written already counts, and the counter
        // goes on to 0002.
        EXPECT_EQ(basedata::DrawDocumentNumber(DocumentKind::PendingBill, March3), "GZ2403030002");
    });
    shop.conn().exec("delete from [会员挂帐单]");
    EXPECT_EQ(basedata::NextDocumentNumber(DocumentKind::PendingBill, March3), "GZ2403030001");
}

TEST(Numbering, A9999thNumberIsTheLastAndFurtherSavesAreRefused)
{
    TestShop shop;
    // Must exist before the refusal, since it records the message that ui::guarded would otherwise
    // show to an operator.
    ScriptedHook hook;
    // Starting at 9998 leaves exactly one number, so a single draw reaches the end of the
    // four-digit counter.
    shop.conn().exec("insert into [销售单号] values ('2024-03-03','XS2403039998')");
    db::inTransaction(shop.conn(), [] {
        EXPECT_EQ(basedata::DrawDocumentNumber(DocumentKind::Sale, March3), "XS2403039999");
    });

    EXPECT_THROW(basedata::NextDocumentNumber(DocumentKind::Sale, March3), basedata::DocumentNumberError);
    // A save refused that way writes nothing and tells the operator why.
    ui::guarded([&] {
        db::inTransaction(shop.conn(), [&] {
            const QString xs = basedata::DrawDocumentNumber(DocumentKind::Sale, March3);
            shop.conn().exec("insert into [单据汇总] ([单据号]) values (:n)", {{"n", xs}});
        });
    });
    ASSERT_EQ(hook.messages.size(), 1u);
    EXPECT_EQ(hook.messages[0].text, basedata::numbersUsedUpText());
    EXPECT_EQ(hook.messages[0].icon, ui::Icon::Error);
    // The two rows are the 9998 from the setup and the 9999 drawn above. The refused save added
    // none, and its insert into the header table was never reached.
    EXPECT_EQ(rows(shop, "select count(*) from [销售单号]"), 2);
    EXPECT_EQ(rows(shop, "select count(*) from [单据汇总]"), 0);

    // The window shows it instead of a number; other dates go on.
    EXPECT_EQ(basedata::DocumentNumberCaption(DocumentKind::Sale, March3), "单号：该日单据号已用完");
    // The limit applies to one date only: the next day starts again at 0001.
    EXPECT_EQ(basedata::DocumentNumberCaption(DocumentKind::Sale, March3.addDays(1)), "单号：XS2403040001");
}

TEST(Numbering, TheNumberLabelFollowsTheWindowsDate)
{
    TestShop shop;
    run(shop, {"insert into [报损单] ([报损单号],[报损日期]) values ('BS2403030005','2024-03-03')"});
    QLabel label;
    basedata::ShowDocumentNumber(&label, DocumentKind::Loss, March3);
    EXPECT_EQ(label.text(), "单号：BS2403030006");
    // The same label is used again with a new date: no loss is recorded for 2024-12-31, so its
    // counter starts at 0001 instead of going on from 0006.
    basedata::ShowDocumentNumber(&label, DocumentKind::Loss, QDate(2024, 12, 31));
    EXPECT_EQ(label.text(), "单号：BS2412310001");
    // Switching the window between loss and overflow switches the sequence.
    basedata::ShowDocumentNumber(&label, DocumentKind::Overflow, March3);
    // Same date as the first call, but overflows have their own prefix and counter, so the loss
    // 0005 has no effect.
    EXPECT_EQ(label.text(), "单号：BY2403030001");
}
