#pragma once
// A member's expiry reminders ([到期提醒]) and their event names ([事件名称]).
// The member entry dialog edits the reminders of one opening in a draft of
// the connection's own (not in the shop's file); the member's save writes
// the draft under the saved card, so that nothing is left under a card
// that was never saved and cancelling leaves the stored reminders alone.

#include "members/refusal.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace members {

// Empties the draft and, for a stored card, copies the card's reminders into it.
void StartExpiryDraft(const QString& card);

enum class ExpiryBox { Event, Due };
// Adds a reminder to the draft (no key) or changes the draft's reminder
// [编号] key. The due date is date text ("2026-05-01"); remark is trimmed.
std::optional<Refusal<ExpiryBox>> SaveExpiryDraft(std::optional<qint64> key, const QString& event,
                                                  const QString& due, const QString& remark);
void DeleteExpiryDraft(qint64 key);

// Inside the member's save: the card's stored reminders become those of the
// draft (removed ones deleted, kept ones rewritten, new ones added); the
// draft is emptied.
void WriteExpiryDraft(const QString& card);

// ---- event names ----

QStringList EventNames();   // in the order they were added
enum class EventNameBox { Name };
std::optional<Refusal<EventNameBox>> AddEventName(const QString& name);
std::optional<Refusal<EventNameBox>> RenameEventName(qint64 key, const QString& name);
void DeleteEventName(qint64 key);

} // namespace members
