#pragma once
// Client-side filters: conditions on a column's text joined by or / and.
// The typed text is matched literally and without case, so quotes and the
// characters * ? % [ are plain characters.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {

class Filter {
public:
    enum class Join { Or, And };
    enum class Match { Contains, Equals };

    struct Condition {
        QString column;
        QString text;
        Match match = Match::Contains;
    };

    Filter() = default;
    explicit Filter(Join join) : mJoin(join) {}

    // A search box over several columns: the trimmed typed text anywhere in any of them.
    static Filter search(const QStringList& columns, const QString& typed, Join join = Join::Or);

    Filter& contains(const QString& column, const QString& text);
    Filter& equals(const QString& column, const QString& text);

    Join join() const { return mJoin; }
    const QList<Condition>& conditions() const { return mConditions; }
    bool isEmpty() const { return mConditions.isEmpty(); }

    // Whether a cell text satisfies one condition.
    static bool matches(const Condition& c, const QString& cellText);

private:
    Join mJoin = Join::Or;
    QList<Condition> mConditions;
};

// The text of a stored value as lists and filters see it: whole numbers
// without decimals, other numbers in their shortest form, text as stored.
QString displayText(const QVariant& value);

} // namespace db
