#pragma once
// Client-side filters: conditions on a column joined by or / and. Typed
// text is matched literally and without case, so quotes and the characters
// * ? % [ are plain characters; a comparison reads the cell as a number, so
// that points above 100 are 1000 and not "99".

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {

class Filter {
public:
    enum class Join { Or, And };
    enum class Match { Contains, Equals, NotEmpty, Compare, Differs };
    enum class Compare { Less, LessOrEqual, Equal, GreaterOrEqual, Greater, NotEqual };

    struct Condition {
        QString column;
        QString text;
        Match match = Match::Contains;
        Compare compare = Compare::Equal;   // for Match::Compare
        double number = 0;                  // for Match::Compare
    };

    Filter() = default;
    explicit Filter(Join join) : mJoin(join) {}

    // A search box over several columns: the trimmed typed text anywhere in any of them.
    static Filter search(const QStringList& columns, const QString& typed, Join join = Join::Or);

    Filter& contains(const QString& column, const QString& text);
    Filter& equals(const QString& column, const QString& text);
    // The cell's text is not the text (a null cell is not it either); joined by And, "neither of these".
    Filter& differs(const QString& column, const QString& text);
    // The cell holds some text or a number: not null, not "".
    Filter& notEmpty(const QString& column);
    // The cell read as a number compared with `number`; a cell that is no number never matches,
    // not even NotEqual.
    Filter& compare(const QString& column, Compare op, double number);

    Join join() const { return mJoin; }
    const QList<Condition>& conditions() const { return mConditions; }
    bool isEmpty() const { return mConditions.isEmpty(); }

    // Whether a cell text satisfies one condition (a null cell has no text).
    static bool matches(const Condition& c, const QString& cellText, bool isNull = false);
    static bool compares(const Condition& c, double value);

private:
    Join mJoin = Join::Or;
    QList<Condition> mConditions;
};

// The text of a stored value as lists and filters see it: whole numbers
// without decimals, other numbers in their shortest form, text as stored.
QString displayText(const QVariant& value);

} // namespace db
