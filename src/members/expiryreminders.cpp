/*
 * Lets a member's expiry reminders be edited in a temporary draft and written back together, and
 * maintains the list of event names. StartExpiryDraft loads one card's reminders, the save and
 * delete functions change only the draft, and WriteExpiryDraft brings the stored table into line
 * with it. The draft does not record its card, so the write must be given the card that the draft
 * was started for. [原编号] links a draft row to its stored reminder, with 0 marking a new one.
 */
#include "members/expiryreminders.h"

#include "app/vekoraldmform.h"
#include "members/datasets.h"
#include "platform/dates.h"
#include "platform/db/transaction.h"

namespace members {

namespace {

using app::conn;

// The draft lives in the connection's temporary store (in memory), never in the file.
void ensureDraft()
{
    // Each function that uses the draft can call this first, since an existing table and its rows
    // are left as they are.
    conn().exec("create temp table if not exists [临时到期提醒] ([编号] INTEGER PRIMARY KEY AUTOINCREMENT, "
                "[原编号] INTEGER DEFAULT 0, [事件名称] TEXT COLLATE NOCASE, [到期时间] TEXT, [备注] TEXT COLLATE NOCASE)");
}

} // namespace

void StartExpiryDraft(const QString& card)
{
    // The dataset is closed before its table is refilled; it is not reopened here.
    ADOQ_hydqtx()->close();
    db::inTransaction(conn(), [&] {
        ensureDraft();
        conn().exec("delete from [临时到期提醒]");
        // Draft rows get their own [编号], and the stored key goes into [原编号]. Later edits and
        // deletions address the draft key.
        conn().exec("insert into [临时到期提醒] ([原编号],[事件名称],[到期时间],[备注]) "
                    "select [编号],[事件名称],[到期时间],[备注] from [到期提醒] where [会员卡号]=:hykh order by [编号]",
                    {{"hykh", card}});
    });
}

std::optional<Refusal<ExpiryBox>> SaveExpiryDraft(std::optional<qint64> key, const QString& event,
                                                  const QString& due, const QString& remark)
{
    const QString name = event.trimmed();
    if (name.isEmpty()) return Refusal<ExpiryBox>{ExpiryBox::Event, QStringLiteral("事件名称不能为空！")};
    if (due.trimmed().isEmpty()) return Refusal<ExpiryBox>{ExpiryBox::Due, QStringLiteral("到期时间不能为空！")};
    // The text is parsed before anything is written, and the date itself is bound, not the text as
    // typed.
    const QDate date = dates::parseDate(due);
    if (!date.isValid()) return Refusal<ExpiryBox>{ExpiryBox::Due, QStringLiteral("到期时间不是有效的日期！")};
    db::Params p{{"sjmc", name}, {"dqsj", date}, {"bz", remark.trimmed()}};
    db::inTransaction(conn(), [&] {
        ensureDraft();
        if (!key) {
            conn().exec("insert into [临时到期提醒] ([原编号],[事件名称],[到期时间],[备注]) values(0,:sjmc,:dqsj,:bz)", p);
        } else {
            p["bh"] = *key;
            conn().exec("update [临时到期提醒] set [事件名称]=:sjmc,[到期时间]=:dqsj,[备注]=:bz where [编号]=:bh", p);
        }
    });
    return std::nullopt;
}

void DeleteExpiryDraft(qint64 key)
{
    db::inTransaction(conn(), [&] {
        ensureDraft();
        conn().exec("delete from [临时到期提醒] where [编号]=:bh", {{"bh", key}});
    });
}

void WriteExpiryDraft(const QString& card)
{
    db::inTransaction(conn(), [&] {
        ensureDraft();
        const db::Params c{{"hykh", card}};
        // Stored reminders whose key is no longer in the draft were removed by the user. With an
        // empty draft, this deletes all of the card's reminders. It must run before the insert,
        // because new rows get keys the draft does not know and would be deleted at once.
        conn().exec("delete from [到期提醒] where [会员卡号]=:hykh and [编号] not in "
                    "(select [原编号] from [临时到期提醒] where [原编号]>0)",
                    c);
        // The last condition limits the update to rows that have a draft row; without it the
        // subqueries would find nothing for the others and set their columns to null. For example,
        // with 7 and 8 stored, 8 deleted and one added in the draft, 8 is deleted, 7 updated and
        // one row inserted.
        conn().exec("update [到期提醒] set "
                    "[事件名称]=(select d.[事件名称] from [临时到期提醒] d where d.[原编号]=[到期提醒].[编号]),"
                    "[到期时间]=(select d.[到期时间] from [临时到期提醒] d where d.[原编号]=[到期提醒].[编号]),"
                    "[备注]=(select d.[备注] from [临时到期提醒] d where d.[原编号]=[到期提醒].[编号]) "
                    "where [会员卡号]=:hykh and [编号] in (select [原编号] from [临时到期提醒])",
                    c);
        conn().exec("insert into [到期提醒] ([会员卡号],[事件名称],[到期时间],[备注]) "
                    "select :hykh,[事件名称],[到期时间],[备注] from [临时到期提醒] where [原编号]=0 order by [编号]",
                    c);
        // Emptying the draft keeps a second write from inserting the new rows again.
        conn().exec("delete from [临时到期提醒]");
    });
}

// ---- event names ----

QStringList EventNames()
{
    db::Dataset* names = ADODS_sjmc();
    // The dataset may be showing in the editor's name panel, so it is closed again only if it was
    // closed before. Reopening still loses the current row.
    const bool wasOpen = names->isOpen();
    names->close();
    names->open();
    QStringList out;
    for (int r = 0; r < names->recordCount(); ++r) out << names->value(r, "事件名称").toString();
    if (!wasOpen) names->close();
    return out;
}

std::optional<Refusal<EventNameBox>> AddEventName(const QString& name)
{
    const QString n = name.trimmed();
    if (n.isEmpty()) return Refusal<EventNameBox>{EventNameBox::Name, QStringLiteral("事件名称不能为空！")};
    db::inTransaction(conn(), [&] { conn().exec("insert into [事件名称] ([事件名称]) values(:sjmc)", {{"sjmc", n}}); });
    return std::nullopt;
}

std::optional<Refusal<EventNameBox>> RenameEventName(qint64 key, const QString& name)
{
    const QString n = name.trimmed();
    if (n.isEmpty()) return Refusal<EventNameBox>{EventNameBox::Name, QStringLiteral("事件名称不能为空！")};
    db::inTransaction(conn(), [&] {
        // Only the name list changes; reminders store the event name as text and keep the old one.
        conn().exec("update [事件名称] set [事件名称]=:sjmc where [编号]=:bh", {{"sjmc", n}, {"bh", key}});
    });
    return std::nullopt;
}

void DeleteEventName(qint64 key)
{
    db::inTransaction(conn(), [&] { conn().exec("delete from [事件名称] where [编号]=:bh", {{"bh", key}}); });
}

} // namespace members
