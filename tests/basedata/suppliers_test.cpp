/*
 * Checks adding, changing and deleting suppliers, including what each step does to neighbouring
 * tables. Adding with an opening payable also writes a [单据汇总] header and takes a GF number, so
 * those tables are counted along with [供货商]. Each test sets up its own SupplierShop, passes a
 * fixed day to AddSupplier and reads the outcome back with SQL. Refusals arrive as texts, whereas
 * running out of document numbers arrives as an exception.
 */
#include "basedata/numbering.h"
#include "basedata/suppliers.h"

#include "platform/db/connection.h"
#include "testshop.h"

#include <gtest/gtest.h>

namespace {

// Fixed because the day becomes part of the document number: 2024-05-06 gives numbers starting
// with GF240506.
const QDate Today(2024, 5, 6);

// The parse result is dereferenced unchecked, so the text must be a valid amount.
Money yuan(const char* text)
{
    return *Money::parse(QString::fromLatin1(text));
}

struct SupplierShop {
    TestShop shop;

    int count(const QString& sql, const db::Params& p = {}) { return shop.conn().scalar(sql, p).toInt(); }
    QVariant value(const QString& sql, const db::Params& p = {}) { return shop.conn().scalar(sql, p); }
    void exec(const QString& sql, const db::Params& p = {}) { shop.conn().exec(sql, p); }
    // Looks the key up by exact name, because AddSupplier returns a text and not the key of the
    // new row.
    qint64 key(const QString& name)
    {
        return value("select [编号] from [供货商] where [供货商名称]=:n", {{"n", name}}).toLongLong();
    }
    // A supplier-side or customer-side document with n lines.
    void document(const QString& number, const QString& party, int side, double due, double paid, int lines = 0)
    {
        exec("insert into [单据汇总] ([单据号],[开单日期],[客户名称],[应付金额],[实付金额],[客户对象]) "
             "values(:d,'2024-05-01',:k,:y,:s,:o)",
             {{"d", number}, {"k", party}, {"y", due}, {"s", paid}, {"o", side}});
        // The lines take products 1001, 1002 and so on, each worth 10. Their total is not matched
        // to the header's due amount, since the tests only count lines.
        for (int i = 0; i < lines; ++i)
            exec("insert into [单据明细] ([单据号],[商品编号],[单价],[折扣率],[数量],[总金额]) values(:d,:b,10,1,1,10)",
                 {{"d", number}, {"b", QString::number(1001 + i)}});
    }
};

} // namespace

TEST(Suppliers, AddChecksTheNameAndOpensTheAccountWithItsPayable)
{
    struct Case {
        const char* what;
        QString name;
        const char* payable;
        QString refusal;
        int headers;   // the [单据汇总] and [供货商付款单号] rows it writes
    };
    // The cases share one shop and their order matters: 贝亲 takes the first GF number and O'Neil
    // the second. The duplicate cases rely on the shipped default supplier and on the Baby Mall
    // row added just before the loop.
    const Case cases[] = {
        {"empty", "", "0", "供货商名称不能为空！", 0},
        {"blanks only", "   ", "100", "供货商名称不能为空！", 0},
        {"the default supplier padded", " 普通供货商 ", "0", "供货商名称不能重复！", 0},
        {"a name differing only in case", "BABY mall", "100", "供货商名称不能重复！", 0},
        {"no opening payable", "好孩子", "0", "", 0},
        {"an opening payable", "贝亲", "500", "", 1},
        {"a negative one: the supplier owes the shop", "O'Neil", "-120.5", "", 1},
    };
    SupplierShop s;
    ASSERT_EQ(basedata::AddSupplier({"Baby Mall", "", "", "", ""}, Money(), "店长", Today), "");
    for (const Case& c : cases) {
        // Counts are taken anew for each case, as accepted cases leave their rows behind for the
        // next ones.
        const int suppliers = s.count("select count(*) from [供货商]");
        const int headers = s.count("select count(*) from [单据汇总]");
        const int numbers = s.count("select count(*) from [供货商付款单号]");
        // The contact fields are padded on purpose, to be found trimmed in the query below.
        EXPECT_EQ(basedata::AddSupplier({c.name, " 王经理 ", "0512", " 昆山 ", " 老客户 "}, yuan(c.payable), "店长", Today),
                  c.refusal)
            << c.what;
        // A refusal must leave all three tables as they were. An accepted supplier adds one row
        // here, and a header and a number as well if its payable is not zero.
        EXPECT_EQ(s.count("select count(*) from [供货商]"), suppliers + (c.refusal.isEmpty() ? 1 : 0)) << c.what;
        EXPECT_EQ(s.count("select count(*) from [单据汇总]"), headers + c.headers) << c.what;
        EXPECT_EQ(s.count("select count(*) from [供货商付款单号]"), numbers + c.headers) << c.what;
        if (!c.refusal.isEmpty()) continue;
        // Accepted names carry no blanks, so they can be compared as given. The remark typed here
        // goes to [备注], while [备注信息] starts out empty and is a separate field.
        EXPECT_EQ(s.count("select count(*) from [供货商] where [供货商名称]=:n and [联系人]='王经理' and [联系电话]='0512' "
                          "and [联系地址]='昆山' and [备注]='老客户' and [备注信息]='' and [我方应付金额]=:p",
                          {{"n", c.name}, {"p", yuan(c.payable).toDouble()}}),
                  1)
            << c.what;
    }

    // The two opening payables: numbered GF in the order added, the header of the account's start.
    EXPECT_EQ(s.value("select group_concat([单据号]) from (select [单据号] from [供货商付款单号] where [开单日期]='2024-05-06' "
                      "order by rowid)")
                  .toString(),
              "GF2405060001,GF2405060002");
    // The doubled quote is SQL's way of writing the one in O'Neil. The negative payable is chosen
    // to show that its sign reaches the header.
    db::Statement st(s.shop.conn(),
                     "select [单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],"
                     "[优惠金额],[经办人],[操作员],[原始单号],[备注],[退货],[业务类型],[单据说明],[销售类型],[单据类型],"
                     "[客户对象] from [单据汇总] where [客户名称]='O''Neil'",
                     {});
    ASSERT_TRUE(st.step());
    QStringList header;
    // 19 is the number of columns selected above and must change together with that list. With
    // nothing paid, the owed amount equals the due amount, -120.5.
    for (int i = 0; i < 19; ++i) header << st.value(i).toString();
    EXPECT_EQ(header, QStringList({"GF2405060002", "2024-05-06", "", "O'Neil", "", "-120.5", "0", "-120.5", "0", "", "店长",
                                   "", "", "0", "现金", "期初应付", "", "现金", "1"}));
    // A second row would mean that the supplier's opening had been written twice.
    EXPECT_FALSE(st.step());
    // An opening payable is a header alone: it brings no goods lines and moves no money.
    EXPECT_EQ(s.count("select count(*) from [单据明细]"), 0);
    EXPECT_EQ(s.count("select count(*) from [现金银行明细]"), 0);
}

TEST(Suppliers, AnOpeningPayableWithoutAFreeNumberWritesNothing)
{
    SupplierShop s;
    // The day's highest number is the last one there is.
    s.exec("insert into [供货商付款单号] values ('2024-05-06','GF2405069999')");
    // With 9999 taken, the four-digit counter for the day has no successor, so the call throws and
    // returns no refusal text.
    EXPECT_THROW(basedata::AddSupplier({"贝亲", "", "", "", ""}, yuan("500"), "店长", Today), basedata::DocumentNumberError);
    // The supplier must not remain without its opening header, so the failed call has to leave
    // neither.
    EXPECT_EQ(s.count("select count(*) from [供货商] where [供货商名称]='贝亲'"), 0);
    EXPECT_EQ(s.count("select count(*) from [单据汇总]"), 0);
    // Without a payable no number is needed.
    EXPECT_EQ(basedata::AddSupplier({"贝亲", "", "", "", ""}, Money(), "店长", Today), "");
}

TEST(Suppliers, ChangeKeepsNameAndPayableAndHubRemark)
{
    SupplierShop s;
    ASSERT_EQ(basedata::AddSupplier({"贝亲", "李", "", "", ""}, yuan("500"), "店长", Today), "");
    const qint64 key = s.key("贝亲");
    s.exec("update [供货商] set [备注信息]='按月结'");
    // The new name is ignored: the row is still found as 贝亲 afterwards. The payable of 500 and the
    // separate [备注信息] text survive too, as the record passed in holds neither.
    EXPECT_EQ(basedata::ChangeSupplier(key, {"改名", " 王 ", "021", "上海", "新"}), "");
    EXPECT_EQ(s.count("select count(*) from [供货商] where [供货商名称]='贝亲' and [联系人]='王' and [联系电话]='021' and "
                      "[联系地址]='上海' and [备注]='新' and [我方应付金额]=500 and [备注信息]='按月结'"),
              1);
    // The name is still required to be non-blank although a change does not store it.
    EXPECT_EQ(basedata::ChangeSupplier(key, {" ", "", "", "", ""}), "供货商名称不能为空！");
    s.exec("delete from [供货商] where [编号]=:k", {{"k", key}});
    // The name is filled in so that the check for the missing row is reached.
    EXPECT_EQ(basedata::ChangeSupplier(key, {"贝亲", "", "", "", ""}), basedata::supplierGoneText());
}

TEST(Suppliers, DeleteTakesTheSuppliersDocumentsWholeAndNothingElse)
{
    SupplierShop s;
    // The quote in the name shows whether the deletion passes it on correctly to each statement.
    const QString name = "O'Neil";
    ASSERT_EQ(basedata::AddSupplier({name, "", "", "", ""}, yuan("80"), "店长", Today), "");
    ASSERT_EQ(basedata::AddSupplier({"贝亲", "", "", "", ""}, Money(), "店长", Today), "");
    s.document("CJ2405010001", name, 1, 100, 60, 2);   // a receipt
    s.document("CT2405010001", name, 1, -30, -30, 1);  // a return
    s.document("CJ2405010002", "贝亲", 1, 50, 50, 2);   // another supplier's
    // Same name but side 2, so a deletion that matched on the name alone would take this one as
    // well.
    s.document("XS2405010001", name, 2, 20, 20, 1);    // a customer of the same name
    s.exec("insert into [现金银行明细] ([单据号],[金额],[供货商/客户]) values ('CJ2405010001',-60,:n)", {{"n", name}});
    s.exec("insert into [进货单号] values ('2024-05-01','CJ2405010001')");
    s.exec("insert into [供货商联系记录] ([供货商名称],[经办人]) values (:n,'张三')", {{"n", name}});
    s.exec("insert into [供货商合同] ([供货商名称],[合同名称]) values (:n,'年度合同')", {{"n", name}});

    // The default supplier is refused by its key; the caller does not have to check first.
    EXPECT_EQ(basedata::DeleteSupplier(s.key(basedata::DefaultSupplier)), basedata::supplierProtectedText());
    EXPECT_EQ(basedata::DeleteSupplier(s.key(name)), "");

    EXPECT_EQ(s.count("select count(*) from [供货商] where [供货商名称]=:n", {{"n", name}}), 0);
    // Gone are the receipt, the return and the opening header of 80. The other supplier's receipt
    // and the customer's sale remain.
    EXPECT_EQ(s.value("select group_concat([单据号]) from (select [单据号] from [单据汇总] order by [单据号])").toString(),
              "CJ2405010002,XS2405010001");
    EXPECT_EQ(s.count("select count(*) from [单据明细] where [单据号]='CJ2405010002'"), 2);
    EXPECT_EQ(s.count("select count(*) from [单据明细] where [单据号]='XS2405010001'"), 1);
    // Six lines were written, 2 + 1 + 2 + 1. The deleted receipt and return took three with them,
    // leaving 2 + 1.
    EXPECT_EQ(s.count("select count(*) from [单据明细]"), 3);
    // Cash lines, issued numbers, contact records and contracts outlive the supplier. The cash
    // line stays even though its document is gone, and the opening's GF number stays recorded.
    EXPECT_EQ(s.count("select count(*) from [现金银行明细]"), 1);
    EXPECT_EQ(s.count("select count(*) from [进货单号]"), 1);
    EXPECT_EQ(s.count("select count(*) from [供货商付款单号]"), 1);
    EXPECT_EQ(s.count("select count(*) from [供货商联系记录]"), 1);
    EXPECT_EQ(s.count("select count(*) from [供货商合同]"), 1);
    EXPECT_EQ(s.count("select count(*) from [供货商] where [供货商名称] in ('贝亲','普通供货商')"), 2);
}
