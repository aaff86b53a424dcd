/*
 * Searches the items of laid-out pages and collects their texts, in the order in which the items
 * were stored.
 */
#include "platform/report/page.h"

namespace report {

QStringList Page::texts() const
{
    QStringList out;
    for (const auto& i : items)
        if (i.kind == PageItem::Kind::Text) out << i.text;
    return out;
}

const PageItem* Page::find(const QString& name) const
{
    // Fixed items have empty names, so an empty name finds nothing instead of the first of them.
    for (const auto& i : items)
        if (!name.isEmpty() && i.name == name) return &i;
    return nullptr;
}

const PageItem* Page::findText(const QString& text) const
{
    for (const auto& i : items)
        if (i.kind == PageItem::Kind::Text && i.text == text) return &i;
    return nullptr;
}

int Page::count(PageItem::Kind kind) const
{
    int n = 0;
    for (const auto& i : items) n += i.kind == kind;
    return n;
}

QStringList Document::texts() const
{
    QStringList out;
    for (const auto& p : pages) out << p.texts();
    return out;
}

} // namespace report
