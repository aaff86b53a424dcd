/*
 * Covers the add, change and delete functions for warehouses and employees. Each test creates a
 * TestShop first, calls the basedata functions, which return an empty text when they accept, and
 * then looks at the stored rows through the shop's connection. The fixture ships one warehouse and
 * no employee, which the absolute row counts depend on.
 */
#include "basedata/employees.h"
#include "basedata/warehouses.h"

#include "platform/db/connection.h"
#include "testshop.h"

#include <gtest/gtest.h>

namespace {

// Change and delete work by key while adding does not return one, so the key is looked up by the
// stored name.
qint64 warehouseKey(TestShop& shop, const QString& name)
{
    return shop.conn().scalar("select [编号] from [仓库] where [仓库名称]=:n", {{"n", name}}).toLongLong();
}

int count(TestShop& shop, const QString& sql)
{
    return shop.conn().scalar(sql).toInt();
}

} // namespace

TEST(Warehouses, AddRefusesAMissingOrTakenNameAndStoresTrimmedTexts)
{
    TestShop shop;
    struct Case {
        const char* what;
        QString name;
        QString refusal;
    };
    // The third case shows that the name is trimmed before it is compared with existing ones.
    const Case refused[] = {
        {"empty", "", "仓库名称不能为空！"},
        {"blanks only", "   ", "仓库名称不能为空！"},
        {"the seed warehouse with blanks around it", " 主仓库 ", "仓库名称不能重复！"},
    };
    for (const Case& c : refused) {
        EXPECT_EQ(basedata::AddWarehouse({c.name, "张三", "", "", ""}), c.refusal) << c.what;
        // One row is the shipped main warehouse, so a refused call added nothing.
        EXPECT_EQ(count(shop, "select count(*) from [仓库]"), 1) << c.what;
    }

    EXPECT_EQ(basedata::AddWarehouse({" 二号仓 ", " 李四 ", " 1380000 ", " 东街 ", " 新开 "}), "");
    EXPECT_EQ(count(shop, "select count(*) from [仓库] where [仓库名称]='二号仓' and [负责人]='李四' and "
                          "[联系电话]='1380000' and [仓库地址]='东街' and [备注]='新开'"),
              1);
    // The first add was stored trimmed, so the plain name now collides with it.
    EXPECT_EQ(basedata::AddWarehouse({"二号仓", "", "", "", ""}), "仓库名称不能重复！");
}

TEST(Warehouses, ChangeRewritesTheRowAndDeleteSparesOnlyTheMainWarehouse)
{
    TestShop shop;
    ASSERT_EQ(basedata::AddWarehouse({"二号仓", "", "", "", ""}), "");
    const qint64 second = warehouseKey(shop, "二号仓");

    // Passing the warehouse's own name again is not treated as a duplicate. The blank after the
    // address is trimmed here as it is on adding.
    EXPECT_EQ(basedata::ChangeWarehouse(second, {"二号仓", "王五", "", "西街 ", ""}), "");
    EXPECT_EQ(count(shop, "select count(*) from [仓库] where [编号]=" + QString::number(second)
                              + " and [负责人]='王五' and [仓库地址]='西街'"),
              1);
    EXPECT_EQ(basedata::ChangeWarehouse(second, {" ", "", "", "", ""}), "仓库名称不能为空！");

    // The main warehouse is recognised from its key, and its row must still be there after the
    // refusal.
    EXPECT_EQ(basedata::DeleteWarehouse(warehouseKey(shop, "主仓库")), basedata::warehouseProtectedText());
    EXPECT_EQ(count(shop, "select count(*) from [仓库] where [仓库名称]='主仓库'"), 1);

    // Stock and documents that still name a warehouse do not keep it.
    shop.conn().exec("insert into [商品库存] ([商品编号],[收货仓库],[数量]) values ('1001','二号仓',5)");
    // Stock of 5 does not block the deletion, and the stock row keeps the name of the warehouse
    // that has gone.
    EXPECT_EQ(basedata::DeleteWarehouse(second), "");
    EXPECT_EQ(count(shop, "select count(*) from [仓库]"), 1);
    EXPECT_EQ(count(shop, "select count(*) from [商品库存] where [收货仓库]='二号仓'"), 1);
}

TEST(Employees, AddChangeAndDeleteKeepTheSalesmanRemark)
{
    TestShop shop;
    EXPECT_EQ(basedata::AddEmployee({"  ", "店员", "", "", ""}), "员工姓名不能为空！");
    EXPECT_EQ(basedata::AddEmployee({" 小王 ", " 店员 ", "", "", ""}), "");
    EXPECT_EQ(basedata::AddEmployee({"小王", "", "", "", ""}), "员工姓名不能重复！");
    EXPECT_EQ(count(shop, "select count(*) from [员工信息]"), 1);
    // [备注信息] begins as an empty text, so the salesman's page has something to read at once.
    EXPECT_EQ(count(shop, "select count(*) from [员工信息] where [员工姓名]='小王' and [所任职务]='店员' "
                          "and [备注信息]=''"),
              1);

    const qint64 key = shop.conn().scalar("select [编号] from [员工信息]").toLongLong();
    // Written directly because the employee record passed to ChangeEmployee has no place for this
    // text. The change must fill [备注] and leave this one alone.
    shop.conn().exec("update [员工信息] set [备注信息]='业绩好'");
    EXPECT_EQ(basedata::ChangeEmployee(key, {"小王", "店长", "139", "南路", "老员工"}), "");
    EXPECT_EQ(count(shop, "select count(*) from [员工信息] where [所任职务]='店长' and [联系电话]='139' and "
                          "[联系地址]='南路' and [备注]='老员工' and [备注信息]='业绩好'"),
              1);

    basedata::DeleteEmployee(key);
    EXPECT_EQ(count(shop, "select count(*) from [员工信息]"), 0);
}
