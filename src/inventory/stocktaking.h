#pragma once
// Stocktaking: the count of one warehouse entered in the count buffer
// [临时盘点商品], saved as a pending "PD" document ([盘点单], [盘点商品]),
// continued, deleted, or applied to the stock: each counted goods' row of
// the warehouse set to the count and the goods' total to the sum over all
// warehouses. Each save, deletion and apply is one transaction that reads
// the document's state afresh; nothing else (no cost price, document or
// cash book) is touched. Also the goods of the warehouse a count left out
// ([未盘商品]).

#include "platform/db/dberror.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace inventory {

inline const QString PendingCount = QStringLiteral("待应用");
inline const QString AppliedCount = QStringLiteral("已应用");

// A stocktaking the database no longer lets go on (deleted or applied
// meanwhile): its text is the operator's message, and nothing was written.
class StocktakingRefusal : public db::DbError {
public:
    using db::DbError::DbError;
};

// The coming PD number of the day; reads only.
QString NextStocktakingNumber(const QDate& date);

// One row of the count buffer.
struct CountLine {
    QString goodsNumber, name, unit;
    double book = 0;    // 库存数量: the warehouse's quantity when first picked
    double count = 0;   // 盘点数量
    QString model, colour;
};

// The count buffer in 商品编号 order.
QList<CountLine> CountedGoods();
// The buffer row of one goods; nothing when it is not counted yet.
std::optional<CountLine> FindCountedGoods(const QString& goodsNumber);
// Empties the buffer.
void ClearCount();
// A goods counted for the first time: its 单位, 规格型号 and 颜色 from
// [商品信息]. False, and nothing written, when the goods row is gone.
bool AddCountedGoods(const QString& goodsNumber, const QString& name, double book, double count);
void ChangeCount(const QString& goodsNumber, double count);
void RemoveCountedGoods(const QString& goodsNumber);

struct StocktakingHeader {
    QString number, date, warehouse, state, operatorName, remark;
    bool applied() const { return state == AppliedCount; }
};
std::optional<StocktakingHeader> ReadStocktaking(const QString& number);

// What 保存 writes, as the window's boxes stand.
struct StocktakingSave {
    bool isNew = true;
    QString number;      // a continued document's; a new one draws its own
    QDate date;
    QString warehouse;
    QString operatorName;
    QString remark;      // trimmed by the save
};
// The refusals of 保存 before anything is written, in their order; empty when it may be saved.
QString CheckStocktakingSave(const StocktakingSave& s, int countedGoods);

// Writes the count buffer as the document's lines in one transaction and
// returns its number: a new document "待应用" under a number drawn for its
// date, or a continued one's remark and lines replaced. Raises
// StocktakingRefusal when the continued document was deleted or applied
// meanwhile, db::DbError when the database refuses; nothing written either way.
QString SaveStocktaking(const StocktakingSave& s);

// 继续盘点: the buffer refilled with the document's lines as stored (their
// book quantities kept). Raises StocktakingRefusal for an applied or a
// deleted document, with the buffer as it was.
StocktakingHeader ContinueStocktaking(const QString& number);

// The document and its lines, in either state; the stock stays as it is.
void DeleteStocktaking(const QString& number);

enum class ApplyOutcome { Applied, AlreadyApplied, Missing };
// 修正库存 as one posting: per line by 商品编号 the warehouse row set to the
// count (a missing row made with [期初库存] 0 and [单价] 0), the goods'
// [库存数量] set to its sum over all warehouses, then the state and the
// lines' [盘点] flag. A document found applied or gone inside the
// transaction changes nothing.
ApplyOutcome ApplyStocktaking(const QString& number);

// Rebuilds [未盘商品]: the stock rows of the document's warehouse, in table
// order, whose goods it did not count, a row without its goods' facts
// listed with its number, quantity and warehouse. Returns the rows listed.
int BuildUncountedGoods(const QString& number);

} // namespace inventory
