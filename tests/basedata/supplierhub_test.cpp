/*
 * Exercises the supplier and salesman pages' data functions: document sums, remarks, contact
 * records, contracts and diary entries. Each test builds a fresh HubShop before its first basedata
 * call, because those calls are handed no connection. Rows come from raw SQL or from the basedata
 * functions themselves, and the results are checked both through the returned values and by
 * querying the tables. Adding and changing functions answer with an empty text on success and a
 * refusal text otherwise, while the remark functions report a missing row through a false or empty
 * result.
 */
#include "app/vekoraldmform.h"
#include "basedata/datasets.h"
#include "basedata/salesmen.h"
#include "basedata/supplierhub.h"

#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "testshop.h"

#include <gtest/gtest.h>

namespace {

struct HubShop {
    TestShop shop;

    int count(const QString& sql, const db::Params& p = {}) { return shop.conn().scalar(sql, p).toInt(); }
    QVariant value(const QString& sql, const db::Params& p = {}) { return shop.conn().scalar(sql, p); }
    void exec(const QString& sql, const db::Params& p = {}) { shop.conn().exec(sql, p); }
    // Writes a bare [单据汇总] header with no goods lines, which is enough for the sums. side goes
    // into [客户对象]: 1 marks the supplier side and 2 the customer side. The date is the same for all
    // documents, so nothing here depends on it.
    void document(const QString& number, const QString& party, int side, double due, double paid,
                  const QString& handler = "张三")
    {
        exec("insert into [单据汇总] ([单据号],[开单日期],[客户名称],[应付金额],[实付金额],[经办人],[客户对象]) "
             "values(:d,'2024-05-01',:k,:y,:s,:j,:o)",
             {{"d", number}, {"k", party}, {"y", due}, {"s", paid}, {"j", handler}, {"o", side}});
    }
};

// Collects one field from each row in the dataset's own order, so that comparing the list also
// checks the sorting.
QStringList column(db::Dataset* ds, const QString& name)
{
    QStringList out;
    for (int r = 0; r < ds->recordCount(); ++r) out << ds->value(r, name).toString();
    return out;
}

} // namespace

TEST(SupplierHub, SumsTheSuppliersSideOnlyWithReturnsNegative)
{
    HubShop s;
    s.document("CJ2405010001", "贝亲", 1, 100, 60);        // receipt
    s.document("GF2405010001", "贝亲", 1, 0, 40);          // payment
    s.document("CT2405010001", "贝亲", 1, -30.125, -30);   // return
    s.document("XS2405010001", "贝亲", 2, 500, 500);       // a customer of that name
    s.document("CJ2405010002", "好孩子", 1, 7, 7);
    // Three of the five rows count: 100 + 0 - 30.125 = 69.875 due and 60 + 40 - 30 = 70 paid. The
    // return is stored with negative amounts, so plain adding subtracts it.
    const basedata::SupplierDocumentSums sums = basedata::SumSupplierDocuments("贝亲");
    EXPECT_EQ(sums.due.toString(4), "69.8750");
    // 69.875 lies midway between 69.87 and 69.88, and the tie goes to the even last digit, 8. The
    // stored sum keeps its third decimal; rounding happens in toString.
    EXPECT_EQ(sums.due.toString(2), "69.88") << "half to even";
    EXPECT_EQ(sums.paid.toString(2), "70.00");
    // A name without documents yields zero sums, not an error.
    const basedata::SupplierDocumentSums none = basedata::SumSupplierDocuments("无此供货商");
    EXPECT_EQ(none.due, Money());
    EXPECT_EQ(none.paid, Money());
}

TEST(SalesmanHub, SumsEachSideOfTheHandlersDocuments)
{
    HubShop s;
    s.document("CJ2405010001", "贝亲", 1, 100, 60);
    s.document("GF2405010001", "贝亲", 1, 0, 40);
    s.document("CT2405010001", "贝亲", 1, -10, -10);
    s.document("XS2405010001", "王女士", 2, 80, 80);
    s.document("XT2405010001", "王女士", 2, -20.005, -20);
    s.document("XS2405010002", "王女士", 2, 999, 999, "李四");
    // Purchases give 100 + 0 - 10 = 90 due and 60 + 40 - 10 = 90 paid. Sales give 80 - 20.005 =
    // 59.995 due and 80 - 20 = 60 received. The 999 document belongs to another handler and must
    // not show up.
    const basedata::SalesmanSums sums = basedata::SumSalesmanDocuments("张三");
    EXPECT_EQ(QStringList({sums.purchaseDue.toString(2), sums.purchasePaid.toString(2), sums.salesDue.toString(2),
                           sums.salesReceived.toString(2)}),
              QStringList({"90.00", "90.00", "60.00", "60.00"}));
    // Four decimals show that the 60.00 above came from rounding 59.995.
    EXPECT_EQ(sums.salesDue.toString(4), "59.9950");
    const basedata::SalesmanSums none = basedata::SumSalesmanDocuments("无此人");
    EXPECT_EQ(none.purchaseDue, Money());
    EXPECT_EQ(none.salesReceived, Money());
}

TEST(SupplierHub, RemarksSayWhenTheirRowHasGone)
{
    HubShop s;
    s.exec("insert into [员工信息] ([员工姓名],[备注信息]) values ('张三','')");
    // The default supplier comes with TestShop, so no insert is needed. The remark is stored
    // without its surrounding blanks.
    EXPECT_TRUE(basedata::SaveSupplierRemark("普通供货商", " 月结 "));
    EXPECT_EQ(s.value("select [备注信息] from [供货商] where [供货商名称]='普通供货商'").toString(), "月结");
    // False means that no row carries this name; saving a remark does not create the supplier.
    EXPECT_FALSE(basedata::SaveSupplierRemark("已删除的供货商", "x"));
    EXPECT_TRUE(basedata::SaveSalesmanRemark("张三", "能干"));
    EXPECT_EQ(*basedata::SalesmanRemark("张三"), "能干");
    EXPECT_FALSE(basedata::SaveSalesmanRemark("李四", "x"));
    // Reading gives an empty optional for a missing employee, which callers can tell apart from an
    // employee whose remark is empty.
    EXPECT_FALSE(basedata::SalesmanRemark("李四"));
}

TEST(SupplierHub, ContactRecordsNeedAHandlerAndMayBeEmpty)
{
    HubShop s;
    // A handler of blanks counts as missing, so the text is trimmed before it is checked.
    EXPECT_EQ(basedata::AddContactRecord("贝亲", {QDate(2024, 5, 1), "谈价", " "}), "经办人不能为空！");
    // A default QDate is invalid and gets its own refusal. The count below proves that neither
    // refused call left a row.
    EXPECT_EQ(basedata::AddContactRecord("贝亲", {QDate(), "谈价", "张三"}), basedata::contactDateInvalidText());
    EXPECT_EQ(s.count("select count(*) from [供货商联系记录]"), 0);
    // Content may be blank and is then stored as an empty text, unlike the handler.
    EXPECT_EQ(basedata::AddContactRecord("贝亲", {QDate(2024, 5, 1), "  ", " 张三 "}), "");
    EXPECT_EQ(s.count("select count(*) from [供货商联系记录] where [供货商名称]='贝亲' and [联系时间]='2024-05-01' and "
                      "[联系内容]='' and [经办人]='张三'"),
              1);
    // The table holds a single row at this point, so the query needs no condition to find its key.
    const qint64 key = s.value("select [编号] from [供货商联系记录]").toLongLong();
    EXPECT_EQ(basedata::ChangeContactRecord(key, {QDate(2024, 5, 2), "送样", "李四"}), "");
    EXPECT_EQ(s.count("select count(*) from [供货商联系记录] where [联系时间]='2024-05-02' and [联系内容]='送样' and "
                      "[经办人]='李四'"),
              1);
    basedata::DeleteContactRecord(key);
    // The handler and date are valid here, so the missing row is the sole reason for the refusal.
    EXPECT_EQ(basedata::ChangeContactRecord(key, {QDate(2024, 5, 2), "", "李四"}), "该联系记录已不存在，不能保存！");
}

TEST(SupplierHub, ContractsListNewestFirstAndKeepTheirSigningDate)
{
    HubShop s;
    // The date inside the record is left empty; the signing date is the separate second argument.
    // Name and handler are both required, and content may be empty.
    EXPECT_EQ(basedata::AddContract({0, {}, " ", "张三", "贝亲", ""}, QDate(2024, 3, 3)), "合同名称不能为空！");
    EXPECT_EQ(basedata::AddContract({0, {}, "年度", "", "贝亲", ""}, QDate(2024, 3, 3)), "经办人不能为空！");
    ASSERT_EQ(basedata::AddContract({0, {}, "旧合同", "张三", "贝亲", "一"}, QDate(2023, 1, 1)), "");
    ASSERT_EQ(basedata::AddContract({0, {}, "同日甲", "张三", "贝亲", "二"}, QDate(2024, 3, 3)), "");
    // The padded supplier name must be trimmed on saving, or this contract would be absent from
    // the list for 贝亲 below.
    ASSERT_EQ(basedata::AddContract({0, {}, "同日乙", "张三", " 贝亲 ", "三"}, QDate(2024, 3, 3)), "");
    ASSERT_EQ(basedata::AddContract({0, {}, "别家", "张三", "好孩子", ""}, QDate(2025, 1, 1)), "");
    db::Dataset* list = basedata::ADOQ_ghsht();
    // The parameter has to be set before open, since it selects whose contracts are read.
    list->setParam("ghs", "贝亲");
    list->open();
    // Two contracts share 2024-03-03, and the one added later comes first. The other supplier's
    // contract is left out although it is the newest of all.
    EXPECT_EQ(column(list, "合同名称"), QStringList({"同日乙", "同日甲", "旧合同"}));

    // Row 2 is the last of the three, the contract signed in 2023.
    const qint64 old = list->value(2, "编号").toLongLong();
    // Name, handler and content are replaced and trimmed. The supplier given here and the empty
    // date are ignored, so the contract keeps 贝亲 and 2023-01-01.
    EXPECT_EQ(basedata::ChangeContract(old, {0, {}, " 新名 ", "李四", "改不了", " 新内容 "}), "");
    const std::optional<basedata::Contract> c = basedata::ReadContract(old);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->signedOn, QDate(2023, 1, 1));
    EXPECT_EQ(QStringList({c->name, c->handler, c->supplier, c->content}), QStringList({"新名", "李四", "贝亲", "新内容"}));
    basedata::DeleteContract(old);
    EXPECT_FALSE(basedata::ReadContract(old));
    EXPECT_EQ(basedata::ChangeContract(old, {0, {}, "新名", "李四", "", ""}), "该合同已不存在，不能保存！");
}

TEST(SalesmanHub, DiaryEntriesNeedContentAndADate)
{
    HubShop s;
    EXPECT_EQ(basedata::AddDiaryEntry("张三", QDate(2024, 5, 1), "  "), "日志内容不能为空！");
    // The content is valid here, so the refusal can come from the date alone.
    EXPECT_EQ(basedata::AddDiaryEntry("张三", QDate(), "拜访"), basedata::diaryDateInvalidText());
    EXPECT_EQ(basedata::AddDiaryEntry("张三", QDate(2024, 5, 1), " 拜访 "), "");
    const qint64 key = s.value("select [编号] from [员工日志]").toLongLong();
    // An entry may be moved to an earlier day; the employee is not an argument and stays as it
    // was.
    EXPECT_EQ(basedata::ChangeDiaryEntry(key, QDate(2024, 4, 30), "回访"), "");
    EXPECT_EQ(s.count("select count(*) from [员工日志] where [员工姓名]='张三' and [日期]='2024-04-30' and [内容]='回访'"), 1);
    basedata::DeleteDiaryEntry(key);
    EXPECT_EQ(s.count("select count(*) from [员工日志]"), 0);
}
