#pragma once
// The goods check every document runs over its lines before it posts.

#include "basedata/linebuffer.h"

#include <QList>
#include <QString>

namespace basedata {

// The message for the first line with no goods number or with one that
// [商品信息] does not hold; empty when every line names a goods.
QString CheckLinesGoods(const QList<DocumentLine>& lines);

} // namespace basedata
