/*
 * Takes one line buffer over the table 临时单据 through clearing, appending, removing, changing,
 * rewriting and appending in bulk. The table is read back with separate SQL, so the stored rows
 * are checked as well as what the buffer returns. Each step starts from the rows the previous one
 * left, so their order matters. Places passed to the buffer count from 0, while the stored 序号
 * counts from 1.
 */
#include "basedata/linebuffer.h"

#include "app/vekoraldmform.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "testshop.h"

#include <gtest/gtest.h>

namespace {

using basedata::LineField;

basedata::LineBuffer purchaseBuffer()
{
    return {"临时单据",
            {{"序号", LineField::Number}, {"商品名称", LineField::Name}, {"单位", LineField::Unit},
             {"规格型号", LineField::Model}, {"颜色", LineField::Colour}, {"单价", LineField::Price},
             {"数量", LineField::Quantity}, {"总金额", LineField::Amount}, {"商品编号", LineField::GoodsNumber}},
            vekoralDMForm->ADODS_tmpdj};
}

// The price is fixed at 2.5, so the amount follows from the quantity: 4 gives 10.
basedata::DocumentLine line(const char* goods, double quantity)
{
    basedata::DocumentLine l;
    l.goodsNumber = goods;
    l.name = QStringLiteral("商品") + goods;
    l.quantity = quantity;
    l.price = *Money::parse("2.5");
    l.amount = lineAmount(quantity, l.price);
    return l;
}

QString rows(TestShop& s)
{
    // The inner select fixes the order in which group_concat joins the rows.
    return s.conn().scalar("select group_concat([序号]||':'||[商品编号]||'x'||[数量], ' ') "
                           "from (select * from [临时单据] order by rowid)").toString();
}

} // namespace

TEST(LineBuffer, RowsAreFoundByTheirPlaceInTableOrderAndNumberedAgainAfterADelete)
{
    TestShop s;
    basedata::LineBuffer buffer = purchaseBuffer();
    buffer.clear();
    for (const char* g : {"A", "B", "C", "D"}) buffer.append(line(g, 1));
    buffer.remove(1);                 // B: the rest numbered 1..3
    EXPECT_EQ(rows(s), "1:Ax1.0 2:Cx1.0 3:Dx1.0");
    EXPECT_EQ(buffer.dataset()->recNo(), 1);
    basedata::DocumentLine changed = line("ignored", 4);
    changed.name = "不改名";
    // Quantity and amount are taken over, but the goods number “ignored” and the new name are not.
    buffer.change(1, changed);        // the second row now is C, despite the gap in rowids
    EXPECT_EQ(rows(s), "1:Ax1.0 2:Cx4.0 3:Dx1.0");
    EXPECT_EQ(buffer.line(1).amount, *Money::parse("10"));
    EXPECT_EQ(buffer.line(1).name, "商品C");
    changed.unit = "盒";
    buffer.rewrite(1, changed);       // the names too; its number and goods stay
    EXPECT_EQ(buffer.line(1).name, "不改名");
    EXPECT_EQ(buffer.line(1).unit, "盒");
    EXPECT_EQ(rows(s), "1:Ax1.0 2:Cx4.0 3:Dx1.0");
    // Appended lines keep their own numbers plus the offset.
    basedata::DocumentLine e = line("E", 2), f = line("F", 3);
    e.number = 1;
    f.number = 2;
    // The lines' own numbers 1 and 2 plus the offset 3 become 4 and 5.
    buffer.appendAll({e, f}, 3);
    EXPECT_EQ(rows(s), "1:Ax1.0 2:Cx4.0 3:Dx1.0 4:Ex2.0 5:Fx3.0");
    EXPECT_EQ(buffer.count(), 5);
    EXPECT_EQ(buffer.lines().last().goodsNumber, "F");
    buffer.clear();
    EXPECT_EQ(buffer.count(), 0);
    EXPECT_TRUE(buffer.dataset()->isOpen());
}
