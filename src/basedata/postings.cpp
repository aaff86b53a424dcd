#include "basedata/postings.h"

#include "app/vekoraldmform.h"
#include "platform/db/connection.h"

#include <stdexcept>

namespace basedata {
namespace {

db::Connection& postingConnection(const char* step)
{
    db::Connection& conn = *vekoralDMForm->mainADOC;
    // A step on its own could leave a line without its balance.
    if (conn.transactionDepth() == 0) throw std::logic_error(std::string(step) + " must run inside the posting's transaction");
    return conn;
}

} // namespace

void PostCashBookLine(const CashBookLine& line)
{
    db::Connection& conn = postingConnection("PostCashBookLine");
    conn.exec("insert into [现金银行明细] ([日期],[单据号],[科目名称],[单据类型],[金额],[经办人],[供货商/客户],[备注]) "
              "values(:rq,:djh,:kmmc,:djlx,:je,:jbr,:khmc,:bz)",
              {{"rq", line.date}, {"djh", line.number}, {"kmmc", line.account}, {"djlx", line.kind},
               {"je", QVariant::fromValue(line.amount)}, {"jbr", line.handler}, {"khmc", line.partner},
               {"bz", line.remark}});
    // Both values have four decimals, so the sum rounded to four is exact.
    conn.exec("update [帐户信息] set [累计余额]=round(coalesce([累计余额],0)+:je,4) where [现金及银行]=:xjyh",
              {{"je", QVariant::fromValue(line.amount)}, {"xjyh", line.account}});
}

void PostWarehouseStock(const QString& goodsNumber, const QString& warehouse, double quantity, Money price)
{
    db::Connection& conn = postingConnection("PostWarehouseStock");
    const db::Params key{{"spbh", goodsNumber}, {"shck", warehouse}};
    const QVariant stock =
        conn.scalar("select coalesce([数量],0) from [商品库存] where [商品编号]=:spbh and [收货仓库]=:shck", key);
    if (stock.isValid()) {
        db::Params p = key;
        // Kept to the decimal value of the sum: 0.1 + 0.2 is stored as 0.3.
        p["sl"] = money::roundHalfEven(stock.toDouble() + quantity, 6);
        conn.exec("update [商品库存] set [数量]=:sl where [商品编号]=:spbh and [收货仓库]=:shck", p);
    } else {
        conn.exec("insert into [商品库存] ([商品编号],[收货仓库],[期初库存],[数量],[单价]) values(:spbh,:shck,0,:sl,:dj)",
                  {{"spbh", goodsNumber}, {"shck", warehouse}, {"sl", quantity}, {"dj", QVariant::fromValue(price)}});
    }
}

} // namespace basedata
