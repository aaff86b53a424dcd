/*
 * Covers what happens to a supplier's account after purchasing: the report rebuilt over a range of
 * dates, the deletion of a document with everything it had moved, and the posting of payments.
 * Documents are written straight into the tables by small helpers, so each test controls the
 * stored amounts without going through a posting. The functions under test then run against that
 * data, and the balances, stock and remaining rows are read back with SQL. Deletion and payment
 * both have to be all or nothing, which triggers that refuse a cash book change bring out.
 */
#include "purchasing/supplieraccounts.h"

#include "platform/db/dberror.h"
#include "purchaseshop.h"

#include <gtest/gtest.h>

using purchasing::SupplierPayment;

namespace {

const QDate May6(2024, 5, 6);

// A supplier-side header straight into [单据汇总], its amounts as stored.
void header(PurchaseShop& s, const QString& number, const QString& date, const QString& supplier, const QString& business,
            const QString& note, double due, double paid, double debt, int party = 1, const QString& warehouse = "主仓库")
{
    // Debt is passed in and not derived from due − paid, so a caller has to keep the three
    // consistent. Discount and the returned mark are always written as 0.
    s.exec("insert into [单据汇总] ([单据号],[开单日期],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],[优惠金额],"
           "[退货],[业务类型],[单据说明],[客户对象]) values(:n,:d,:s,:w,:a,:p,:q,0,0,:b,:t,:c)",
           {{"n", number}, {"d", date}, {"s", supplier}, {"w", warehouse}, {"a", due}, {"p", paid}, {"q", debt},
            {"b", business}, {"t", note}, {"c", party}});
}
// The total is quantity times price, so a return is written with a negative quantity and gets a
// negative total.
void line(PurchaseShop& s, const QString& number, const QString& goods, double q, double price)
{
    s.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单位],[规格型号],[颜色],[单价],[折扣率],[数量],[总金额]) "
           "values(:n,:b,'商品','个','大号','白',:p,1,:q,:t)",
           {{"n", number}, {"b", goods}, {"p", price}, {"q", q}, {"t", q * price}});
}
void cashRow(PurchaseShop& s, const QString& number, double amount)
{
    s.exec("insert into [现金银行明细] ([日期],[单据号],[科目名称],[单据类型],[金额]) values('2024-05-02',:n,'现金','采购进货',:a)",
           {{"n", number}, {"a", amount}});
}
double cash(PurchaseShop& s)
{
    return s.value("select [累计余额] from [帐户信息] where [现金及银行]='现金'").toDouble();
}
double payable(PurchaseShop& s, const QString& supplier = "普通供货商")
{
    return s.value("select [我方应付金额] from [供货商] where [供货商名称]=:n", {{"n", supplier}}).toDouble();
}
// Read in rowid order, which shows the order in which the rebuild wrote the suppliers.
QStringList accounts(PurchaseShop& s)
{
    return s.rows("select [供货商名称],[商品进货额],[商品退货额],[合计金额],[我方应付金额],[我方实付金额],[未付金额] "
                  "from [供货商帐务] order by rowid");
}

} // namespace

TEST(SupplierAccounts, OneRowPerSupplierOverTheRange)
{
    PurchaseShop s;
    s.supplier("甲厂");
    s.supplier("乙厂");
    s.supplier("丙厂");   // no documents: a row of zeros
    header(s, "CJ1", "2024-05-02", "甲厂", "采购进货", "进货支付", 1000, 600, 400);
    header(s, "CT1", "2024-05-03", "甲厂", "采购退货", "退货返还", -200, -200, 0);
    header(s, "GF1", "2024-05-04", "甲厂", "现金", "现金", 0, 300, -300);
    header(s, "GF2", "2024-05-05", "乙厂", "现金", "期初应付", 500, 0, 500);
    header(s, "CJ0", "2024-04-30", "甲厂", "采购进货", "进货支付", 77, 0, 77);    // before the range
    header(s, "XS1", "2024-05-02", "甲厂", "商品销售", "现金", 55, 55, 0, 0);      // a customer's document
    // Amounts a binary sum would drift on: 0.1 + 0.2 ten times.
    for (int i = 0; i < 10; ++i) {
        // Ten documents add up to exactly 1 due and 2 paid. The report has to print these as whole
        // figures, with no trace of binary fractions.
        header(s, QString("CJ2%1").arg(i), "2024-05-06", "乙厂", "采购进货", "进货支付", 0.1, 0.2, -0.1);
    }
    struct Case {
        const char* what;
        QString supplier;
        QStringList rows;
    };
    const QString zero = "|0|0|0|0|0|0";
    // Purchases 1000 less returns 200 give 800. Paid is 600 − 200 + 300 = 700, which leaves 100
    // open. The document of 77 and the customer's 55 must not appear in any column.
    const QString jia = "甲厂|1000|200|800|800|700|100";
    // The opening payable of 500 is owed but is not a purchase: it raises the payable to 501 while
    // the total of goods stays at 1. With 2 paid, 499 remain open.
    const QString yi = "乙厂|1|0|1|501|2|499";
    const Case cases[] = {
        {"every supplier in table order", "全部供货商", {"普通供货商" + zero, jia, yi, "丙厂" + zero}},
        {"an empty box means every supplier", "  ", {"普通供货商" + zero, jia, yi, "丙厂" + zero}},
        {"a name exactly", "甲厂", {jia}},
        {"a supplier without documents", "丙厂", {"丙厂" + zero}},
        {"a part of a name matches nothing", "甲", {}},
    };
    for (const Case& c : cases) {
        // Each case rebuilds on top of the one before, so rows of an earlier result must be gone;
        // the last case expects an empty table.
        purchasing::RebuildSupplierAccounts(QDate(2024, 5, 1), May6, c.supplier);
        EXPECT_EQ(accounts(s), c.rows) << c.what;
    }
}

TEST(SupplierAccounts, EachKindAloneCountsWhereItBelongs)
{
    // A single document and the one report row it must lead to, so that a wrong column cannot be
    // hidden by other documents.
    struct Case {
        const char* what;
        const char* business;
        const char* note;
        double due, paid;
        QString row;
    };
    const Case cases[] = {
        {"a receipt", "采购进货", "进货支付", 100, 60, "普通供货商|100|0|100|100|60|40"},
        {"a return", "采购退货", "退货返还", -30, -10, "普通供货商|0|30|-30|-30|-10|-20"},
        {"a payment", "现金", "支票", 0, 300, "普通供货商|0|0|0|0|300|-300"},
        {"an opening payable", "现金", "期初应付", 500, 0, "普通供货商|0|0|0|500|0|500"},
    };
    for (const Case& c : cases) {
        PurchaseShop s;
        header(s, "N1", "2024-05-06", "普通供货商", c.business, c.note, c.due, c.paid, c.due - c.paid);
        // The range starts and ends on the document's own day, so both limits have to be
        // inclusive.
        purchasing::RebuildSupplierAccounts(May6, May6, "全部供货商");
        EXPECT_EQ(accounts(s), QStringList{c.row}) << c.what;
    }
}

TEST(SupplierDocumentDeletion, AskTheQuestionOfTheKind)
{
    using K = purchasing::SupplierDocumentKind;
    EXPECT_EQ(purchasing::supplierDocumentKind("进货支付"), K::Receipt);
    EXPECT_EQ(purchasing::supplierDocumentKind("退货返还"), K::Return);
    // Whatever is neither of the two goods notes counts as a payment, an empty note included.
    for (const char* note : {"现金", "期初应付", ""}) EXPECT_EQ(purchasing::supplierDocumentKind(note), K::Payment) << note;
    EXPECT_EQ(purchasing::DeletionQuestion(K::Return), "说明：删除该单后库存将增加，原退货操作将撤销！\n\n确定删除吗？");
}

TEST(SupplierDocumentDeletion, AReceiptTakesBackStockPayableAndCash)
{
    PurchaseShop s;
    s.supplier("甲厂", 100);
    s.exec("update [帐户信息] set [累计余额]=1000 where [现金及银行]='现金'");
    s.goods("A", 20, 4.5);
    s.goods("B", 3, 2);
    // The warehouse row holds 12 while the goods hold 20, so each has to be lowered on its own: 12
    // − 5 = 7 and 20 − 5 = 15.
    s.stockRow("A", "主仓库", 12, 4);
    s.exec("insert into [进货单号] values ('2024-05-02','CJ2405020001')");
    header(s, "CJ2405020001", "2024-05-02", "甲厂", "采购进货", "进货支付", 100, 60, 40);
    line(s, "CJ2405020001", "A", 5, 4);
    line(s, "CJ2405020001", "B", 2, 40);   // B has no row in 主仓库: one is made
    cashRow(s, "CJ2405020001", -60);
    cashRow(s, "CJ2405020001", -999);      // only the first row's amount counts
    // A second receipt for the same goods, there to show that only rows of the given number are
    // removed.
    header(s, "CJ2405020002", "2024-05-02", "甲厂", "采购进货", "进货支付", 1, 1, 0);
    line(s, "CJ2405020002", "A", 1, 1);

    EXPECT_TRUE(purchasing::DeleteSupplierDocument("CJ2405020001"));

    EXPECT_EQ(s.goodsValue("A", "库存数量"), 15);
    EXPECT_EQ(s.goodsValue("B", "库存数量"), 1);
    // Taking the goods back does not undo the moving average, so the cost price stays as it was.
    EXPECT_EQ(s.goodsValue("A", "成本价"), 4.5);
    // The row made for B starts from 0 and goes to −2, with the line's price of 40. Stock below
    // zero is accepted here.
    EXPECT_EQ(s.rows("select [商品编号],[收货仓库],[期初库存],[数量],[单价] from [商品库存] order by rowid"),
              (QStringList{"A|主仓库|0|7|4", "B|主仓库|0|-2|40"}));
    // Only the unpaid 40 had been added to the payable, so 100 falls to 60, and the 60 paid
    // returns to cash: 1000 + 60 = 1060.
    EXPECT_EQ(payable(s, "甲厂"), 60);
    EXPECT_EQ(cash(s), 1060);
    // Both cash rows of the number go, although only the first one's amount was given back.
    EXPECT_EQ(s.count("现金银行明细"), 0);
    EXPECT_EQ(s.rows("select [单据号] from [单据明细]"), QStringList{"CJ2405020002"});
    EXPECT_EQ(s.rows("select [单据号] from [单据汇总]"), QStringList{"CJ2405020002"});
    // The drawn number stays on record after the deletion.
    EXPECT_EQ(s.count("进货单号"), 1);
    // Gone once: a second deletion of the number finds nothing and takes nothing back again.
    EXPECT_FALSE(purchasing::DeleteSupplierDocument("CJ2405020001"));
    EXPECT_EQ(s.goodsValue("A", "库存数量"), 15);
    EXPECT_EQ(payable(s, "甲厂"), 60);
}

TEST(SupplierDocumentDeletion, EachKindMovesWhatItsPostingMoved)
{
    // A document as stored, and the stock, payable and cash expected once it is deleted.
    struct Case {
        const char* what;
        const char* business;
        const char* note;
        double due, paid, debt, cashRow;   // cashRow 0: none
        double stock, payable, cash;       // after, from 10, 100, 1000
    };
    // Deleting subtracts what was stored, sign included. For the return of 3: stock 10 − (−3) =
    // 13, payable 100 − 10 = 90, cash 1000 − 20 = 980. For the opening payable: 100 − 500 = −400,
    // which is allowed to go below zero.
    const Case cases[] = {
        {"a return of 3", "采购退货", "退货返还", -30, -20, 10, 20, 13, 90, 980},
        {"a payment of 300", "现金", "现金", 0, 300, -300, -300, 10, 400, 1300},
        {"a payment of 0", "现金", "支票", 0, 0, 0, 0, 10, 100, 1000},
        {"an opening payable of 500", "现金", "期初应付", 500, 0, 500, 0, 10, -400, 1000},
        {"a receipt paid nothing", "采购进货", "进货支付", 30, 0, 30, 0, 7, 70, 1000},
    };
    for (const Case& c : cases) {
        PurchaseShop s;
        s.supplier("甲厂", 100);
        s.exec("update [帐户信息] set [累计余额]=1000 where [现金及银行]='现金'");
        s.goods("A", 10, 5);
        // The warehouse row starts at the same 10 as the goods, so one expected figure serves for
        // both.
        s.stockRow("A", "主仓库", 10, 5);
        header(s, "N1", "2024-05-02", "甲厂", c.business, c.note, c.due, c.paid, c.debt);
        // Payments and opening payables carry no goods lines, so their deletion must leave the
        // stock at 10.
        const bool goods = QString(c.note) == "进货支付" || QString(c.note) == "退货返还";
        if (goods) line(s, "N1", "A", QString(c.note) == "退货返还" ? -3 : 3, 10);
        if (c.cashRow != 0) cashRow(s, "N1", c.cashRow);
        ASSERT_TRUE(purchasing::DeleteSupplierDocument("N1")) << c.what;
        EXPECT_EQ(s.goodsValue("A", "库存数量"), c.stock) << c.what;
        EXPECT_EQ(s.value("select [数量] from [商品库存]").toDouble(), c.stock) << c.what;
        EXPECT_EQ(payable(s, "甲厂"), c.payable) << c.what;
        EXPECT_EQ(cash(s), c.cash) << c.what;
        for (const char* t : {"单据汇总", "单据明细", "现金银行明细"}) EXPECT_EQ(s.count(t), 0) << c.what << t;
    }
}

TEST(SupplierDocumentDeletion, AReturnDeletedLeavesItsReceiptMarked)
{
    PurchaseShop s;
    s.goods("A", 10, 5);
    header(s, "CJ1", "2024-05-02", "普通供货商", "采购进货", "进货支付", 10, 10, 0);
    // This update names no document, so it has to run while the receipt is the only header;
    // otherwise the return would be marked as well.
    s.exec("update [单据汇总] set [退货]=1");
    header(s, "CT1", "2024-05-03", "普通供货商", "采购退货", "退货返还", -10, -10, 0);
    line(s, "CT1", "A", -1, 10);
    purchasing::DeleteSupplierDocument("CT1");
    EXPECT_EQ(s.rows("select [单据号],[退货] from [单据汇总]"), QStringList{"CJ1|1"});
}

TEST(SupplierDocumentDeletion, AFailureAfterTheStockLeavesAllAsItWas)
{
    PurchaseShop s;
    s.supplier("甲厂", 100);
    s.exec("update [帐户信息] set [累计余额]=1000 where [现金及银行]='现金'");
    s.goods("A", 10, 5);
    s.stockRow("A", "主仓库", 10, 5);
    header(s, "CJ1", "2024-05-02", "甲厂", "采购进货", "进货支付", 50, 30, 20);
    line(s, "CJ1", "A", 5, 10);
    cashRow(s, "CJ1", -30);
    // The trigger fires for each row deleted, so the cash row written above is needed to make the
    // deletion fail.
    s.exec("create trigger [refuse] before delete on [现金银行明细] begin select raise(abort, '现金帐被锁定'); end");
    EXPECT_THROW(purchasing::DeleteSupplierDocument("CJ1"), db::DbError);
    EXPECT_EQ(s.goodsValue("A", "库存数量"), 10);
    EXPECT_EQ(s.value("select [数量] from [商品库存]").toDouble(), 10);
    EXPECT_EQ(payable(s, "甲厂"), 100);
    EXPECT_EQ(cash(s), 1000);
    // Every row is still there, which is what makes the second attempt possible.
    for (const char* t : {"单据汇总", "单据明细", "现金银行明细"}) EXPECT_EQ(s.count(t), 1) << t;
    // Deleted again once the cash book allows it, the stock is taken back once.
    s.exec("drop trigger [refuse]");
    EXPECT_TRUE(purchasing::DeleteSupplierDocument("CJ1"));
    EXPECT_EQ(s.goodsValue("A", "库存数量"), 5);
}

namespace {
// Handler and remark carry spaces at both ends on purpose: the posting has to trim them before
// they are stored.
SupplierPayment payment(const char* amount)
{
    SupplierPayment p;
    p.date = May6;
    p.supplier = "甲厂";
    p.method = "现金";
    p.handler = " 张三 ";
    p.operatorName = "超级用户";
    p.remark = " 五月货款 ";
    p.amount = yuan(amount);
    return p;
}
} // namespace

TEST(SupplierPaymentPosting, WritesTheVoucherLowersThePayableAndBooksTheCash)
{
    PurchaseShop s;
    s.supplier("甲厂", 1234.5);
    s.exec("update [帐户信息] set [累计余额]=1000 where [现金及银行]='现金'");
    // With 0002 stored for the day, the next voucher must be 0003. Payments count in a number
    // table of their own.
    s.exec("insert into [供货商付款单号] values ('2024-05-06','GF2405060002')");
    EXPECT_EQ(purchasing::SupplierPayable("甲厂"), yuan("1234.5"));
    // An unknown supplier gives zero and not an error.
    EXPECT_EQ(purchasing::SupplierPayable("无此厂"), Money());

    // The voucher is stored as a header with nothing due, 300 paid and a debt of −300, and that
    // debt is what lowers the payable: 1234.5 − 300 = 934.5.
    EXPECT_EQ(purchasing::PostSupplierPayment(payment("300")), "GF2405060003");

    EXPECT_EQ(s.rows("select [单据号] from [供货商付款单号] order by rowid"), (QStringList{"GF2405060002", "GF2405060003"}));
    EXPECT_EQ(s.rows("select [单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],[优惠金额],"
                     "[经办人],[操作员],[原始单号],[备注],[退货],[业务类型],[单据说明],[销售类型],[单据类型],[客户对象] "
                     "from [单据汇总]"),
              QStringList{"GF2405060003|2024-05-06||甲厂||0|300|-300|0|张三|超级用户||五月货款|0|现金|现金|现金|现金|1"});
    EXPECT_EQ(payable(s, "甲厂"), 934.5);
    EXPECT_EQ(s.rows("select [日期],[单据号],[科目名称],[单据类型],[金额],[经办人],[供货商/客户],[备注] from [现金银行明细]"),
              QStringList{"2024-05-06|GF2405060003|现金|付款单付款|-300|张三|甲厂|五月货款"});
    EXPECT_EQ(cash(s), 700);
}

TEST(SupplierPaymentPosting, ANothingPaidWritesNoCashAndMoreThanOwedPasses)
{
    PurchaseShop s;
    s.supplier("甲厂", 100);
    // A payment of zero is still recorded as a voucher, but it leaves the cash book and the
    // payable alone.
    purchasing::PostSupplierPayment(payment("0"));
    EXPECT_EQ(s.rows("select [实付金额],[欠款金额] from [单据汇总]"), QStringList{"0|0"});
    EXPECT_EQ(s.count("现金银行明细"), 0);
    EXPECT_EQ(payable(s, "甲厂"), 100);
    // Paying more than is owed passes the check, and the payable then turns negative: 100 − 150 =
    // −50.
    EXPECT_FALSE(purchasing::CheckSupplierPayment(payment("150")));
    purchasing::PostSupplierPayment(payment("150"));
    EXPECT_EQ(payable(s, "甲厂"), -50);
}

TEST(SupplierPaymentPosting, RefusesNoHandlerThenANegativeAmount)
{
    using Box = purchasing::PaymentProblem::Box;
    SupplierPayment p = payment("-1");
    // Handler and amount are both wrong now, so the message shows which check comes first. A
    // handler of spaces counts as empty.
    p.handler = "  ";
    auto problem = purchasing::CheckSupplierPayment(p);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message, "经办人不能为空！");
    EXPECT_EQ(problem->box, Box::Handler);
    // One cent below zero is already refused, while the test before shows that zero itself is
    // accepted.
    problem = purchasing::CheckSupplierPayment(payment("-0.01"));
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message, "付款金额不能为负数，请重新输入！");
    EXPECT_EQ(problem->box, Box::Amount);
}

TEST(SupplierPaymentPosting, AFailureWritesNothing)
{
    PurchaseShop s;
    s.supplier("甲厂", 100);
    // The cash row is refused, so the number and the header must be undone along with it, and the
    // payable must stay at 100.
    s.exec("create trigger [refuse] before insert on [现金银行明细] begin select raise(abort, '现金帐被锁定'); end");
    EXPECT_THROW(purchasing::PostSupplierPayment(payment("30")), db::DbError);
    for (const char* t : {"供货商付款单号", "单据汇总"}) EXPECT_EQ(s.count(t), 0) << t;
    EXPECT_EQ(payable(s, "甲厂"), 100);
}
