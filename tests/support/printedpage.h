#pragma once
// Reading a printed document's page in the print tests: the preview's first
// page, its labels and a data field's rows.

#include "app/wolapreview.h"
#include "platform/report/page.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

using Labels = QList<QPair<const char*, QString>>;

inline const report::Page& firstPage(const TWolaPreview* preview)
{
    static const report::Page none;
    if (!preview || preview->document().pages.empty()) {
        ADD_FAILURE() << "nothing printed";
        return none;
    }
    return preview->document().pages.front();
}

// Each named label holds its text; `what` names the case in a failure.
inline void expectLabels(const report::Page& page, const Labels& labels, const char* what)
{
    for (const auto& [name, text] : labels) {
        const report::PageItem* item = page.find(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << what << " " << name;
        EXPECT_EQ(item->text, text) << what << " " << name;
    }
}

// The texts of every item of that name on the page, top to bottom: a data field's rows.
inline QStringList cells(const report::Page& page, const char* name)
{
    QStringList out;
    for (const report::PageItem& i : page.items)
        if (i.name == QString::fromLatin1(name)) out << i.text;
    return out;
}
