#pragma once
// Helpers for the tests of the document windows (sale, receipt, …): their
// boxes, their line buffers and their document numbers.

#include "basedata/linebuffer.h"
#include "platform/db/dataset.h"
#include "scriptedhook.h"

#include <QComboBox>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

// The question before a document is saved.
inline const QString SaveConfirmation =
    "单据保存后不能再修改，是否确认保存！\n\n管理员可以在往来帐目中整单删除错误的单据！";

// A document number: prefix, the document's date as yyMMdd and the counter
// in four digits. A test takes the date from the window (its date box), not
// from the clock: a test that runs across midnight would otherwise expect
// another day's number than the window drew.
inline QString documentNumber(const QString& prefix, const QDate& date, int counter)
{
    return prefix + date.toString("yyMMdd") + QStringLiteral("%1").arg(counter, 4, 10, QChar('0'));
}

inline QStringList items(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

// Lines straight into the window's open document, as the picker leaves them.
template <typename Window>
void enter(Window* f, const QList<basedata::DocumentLine>& lines)
{
    for (const basedata::DocumentLine& l : lines) f->lines().append(l);
    f->linesChanged();
}

// What a refused save shows: its one message with its icon, or none when
// message is empty; and the box the focus went back to, when one is named.
inline void expectRefusal(const ScriptedHook& hook, const QString& message, ui::Icon icon, const char* focus,
                          QWidget* window, const std::string& what)
{
    if (message.isEmpty()) {
        EXPECT_TRUE(hook.messages.empty()) << what;
    } else {
        ASSERT_EQ(hook.messages.size(), 1u) << what;
        EXPECT_EQ(hook.lastText(), message) << what;
        EXPECT_EQ(hook.messages.back().icon, icon) << what;
    }
    if (focus) {
        EXPECT_EQ(window->focusWidget()->objectName(), focus) << what;
    }
}
