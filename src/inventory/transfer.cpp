/*
 * Checks a stock transfer, words its remark and posts it. CheckTransfer reports the first problem
 * it meets and writes nothing; PostTransfer does not call it, so the caller has to check first.
 * The posting then writes header, lines and stock movements in one transaction.
 */
#include "inventory/transfer.h"

#include "app/vekoraldmform.h"
#include "basedata/linechecks.h"
#include "basedata/numbering.h"
#include "basedata/postings.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"

namespace inventory {

std::optional<TransferProblem> CheckTransfer(const TransferDocument& d)
{
    using Box = TransferProblem::Box;
    if (d.lines.isEmpty()) return TransferProblem{QStringLiteral("单据中没有业务发生不能保存！")};
    if (d.outWarehouse.trimmed().isEmpty()) return TransferProblem{QStringLiteral("调出仓库不能为空！"), Box::OutWarehouse};
    if (d.inWarehouse.trimmed().isEmpty()) return TransferProblem{QStringLiteral("调入仓库不能为空！"), Box::InWarehouse};
    if (d.handler.trimmed().isEmpty()) return TransferProblem{QStringLiteral("经办人不能为空！"), Box::Handler};
    // An empty text means the lines passed; otherwise the text is the message shown, marked as
    // being about a line and with no box to focus.
    const QString goods = basedata::CheckLinesGoods(d.lines);
    if (!goods.isEmpty()) return TransferProblem{goods, Box::None, true};
    return std::nullopt;
}

// Warehouses A and B with the remark " x " give ("A"调入"B") x; an empty remark leaves the prefix
// and its closing blank.
QString TransferRemark(const QString& outWarehouse, const QString& inWarehouse, const QString& remark)
{
    return QStringLiteral("(\"") + outWarehouse + QStringLiteral("\"调入\"") + inWarehouse + QStringLiteral("\") ")
           + remark.trimmed();
}

QString PostTransfer(const TransferDocument& d)
{
    db::Connection& c = app::conn();
    // The trimmed names go into the header's columns and pick the stock rows, so both sides of the
    // posting use the same spelling.
    const QString out = d.outWarehouse.trimmed();
    const QString in = d.inWarehouse.trimmed();
    return db::inTransaction(c, [&] {
        const QString number = basedata::DrawDocumentNumber(basedata::DocumentKind::Transfer, d.date);
        // The header row is the number's registration: it goes first.
        c.exec("insert into [调拨单] ([调拨单号],[调出仓库],[调入仓库],[调拨日期],[经办人],[操作员],[备注]) "
               "values(:dh,:dcck,:drck,:rq,:jbr,:czy,:bz)",
               {{"dh", number}, {"dcck", out}, {"drck", in}, {"rq", d.date}, {"jbr", d.handler.trimmed()},
                {"czy", d.operatorName}, {"bz", TransferRemark(d.outWarehouse, d.inWarehouse, d.remark)}});
        for (const basedata::DocumentLine& l : d.lines) {
            c.exec("insert into [调拨单明细] ([调拨日期],[调拨单号],[商品编号],[商品名称],[数量],[单位],[规格型号],[颜色]) "
                   "values(:rq,:dh,:spbh,:spmc,:sl,:dw,:ggxh,:ys)",
                   {{"rq", d.date}, {"dh", number}, {"spbh", l.goodsNumber}, {"spmc", l.name}, {"sl", l.quantity},
                    {"dw", l.unit}, {"ggxh", l.model}, {"ys", l.colour}});
            // Out first, then in: with one warehouse on both sides the row
            // is lowered, read again and raised back.
            basedata::PostWarehouseStock(l.goodsNumber, out, -l.quantity, Money());
            // A quantity of 3 takes the first warehouse from 10 to 7 and this one from 2 to 5; the
            // sum over all warehouses is unchanged.
            basedata::PostWarehouseStock(l.goodsNumber, in, l.quantity, Money());
        }
        return number;
    });
}

} // namespace inventory
