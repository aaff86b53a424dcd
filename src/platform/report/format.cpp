/*
 * Turns numbers and field values into printed text. formatValue picks a path by the variant's
 * type, and the formatNumber overloads produce unsigned decimal digits already rounded to the
 * mask's decimals. applyMask then only edits that text: it trims, pads, groups and adds sign and
 * literals. An empty mask skips parseMask and applyMask altogether.
 */
#include "platform/report/format.h"

#include "platform/db/filter.h"

#include <QDateTime>

#include <cmath>

namespace report {

namespace {

struct Mask {
    QString before, after;
    int minInt = 0;
    bool grouped = false;
    int minDec = 0;
    int maxDec = 0;
};

bool isPlaceholder(QChar c) { return c == '0' || c == '#' || c == ',' || c == '.'; }

Mask parseMask(QString mask)
{
    // Only the positive section counts; the shop's masks have no others.
    const int semi = mask.indexOf(';');
    if (semi >= 0) mask = mask.left(semi);
    Mask m;
    // The digit pattern runs from the first placeholder to the last; what lies outside is literal
    // text. "<#,##0.0#>" gives before "<", after ">", grouping, one integer digit and one to two
    // decimals. A mask without placeholders becomes all "before" text, with the number following
    // it.
    int first = 0;
    while (first < mask.size() && !isPlaceholder(mask[first])) ++first;
    int last = mask.size() - 1;
    while (last >= first && !isPlaceholder(mask[last])) --last;
    auto literal = [](QString s) { return s.remove('"').remove('\''); };
    m.before = literal(mask.left(first));
    m.after = literal(mask.mid(last + 1));
    const QString body = mask.mid(first, last - first + 1);
    const int dot = body.indexOf('.');
    const QString intPart = dot < 0 ? body : body.left(dot);
    const QString decPart = dot < 0 ? QString() : body.mid(dot + 1);
    m.grouped = intPart.contains(',');
    m.minInt = int(intPart.count('0'));
    m.minDec = int(decPart.count('0'));
    m.maxDec = m.minDec + int(decPart.count('#'));
    return m;
}

QString groupThousands(const QString& digits)
{
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: in "1234567"
        // before the 2 and the 5.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// digits: the unsigned number with maxDec decimals, as "123.4500".
QString applyMask(QString digits, bool negative, const Mask& m)
{
    // The digits arrive with maxDec decimals and lose the optional zeros: 12.5 under "0.####"
    // comes in as "12.5000" and leaves as "12.5".
    QString intDigits = digits, decDigits;
    const int dot = digits.indexOf('.');
    if (dot >= 0) {
        intDigits = digits.left(dot);
        decDigits = digits.mid(dot + 1);
    }
    while (decDigits.size() > m.minDec && decDigits.endsWith('0')) decDigits.chop(1);
    while (intDigits.size() > 1 && intDigits.startsWith('0')) intDigits.remove(0, 1);
    // Without a '0' in the integer part a zero is not written: 0.5 under "#.00" gives ".50", and 0
    // under "#" gives no digits at all.
    if (intDigits == "0" && m.minInt == 0) intDigits.clear();
    while (intDigits.size() < m.minInt) intDigits.prepend('0');
    // Grouping follows the padding so that padded zeros are grouped as well: 12 under "0,000"
    // gives "0,012".
    if (m.grouped) intDigits = groupThousands(intDigits);
    QString number = intDigits;
    if (!decDigits.isEmpty()) number += '.' + decDigits;
    // The sign depends on the digits shown, not on the value: -0.004 under "0.00" prints "0.00".
    const bool zero = !QString(digits).remove('.').remove('0').size();
    return m.before + (negative && !zero ? QStringLiteral("-") : QString()) + number + m.after;
}

} // namespace

QString plainText(Money value)
{
    QString t = value.toString(4);
    // Zeros are trimmed only behind a point; otherwise "100" would shrink to "1".
    if (t.contains('.')) {
        while (t.endsWith('0')) t.chop(1);
        if (t.endsWith('.')) t.chop(1);
    }
    if (t == "-0") t = "0";
    return t;
}

QString formatNumber(Money value, const QString& mask)
{
    if (mask.isEmpty()) return plainText(value);
    const Mask m = parseMask(mask);
    // Masks with more than four decimals take the double overload, which has no such limit here.
    if (m.maxDec > 4) return formatNumber(value.toDouble(), mask);
    const bool negative = value.raw() < 0;
    QString digits = (negative ? -value : value).toString(m.maxDec);
    return applyMask(digits, negative, m);
}

QString formatNumber(double value, const QString& mask)
{
    if (mask.isEmpty()) return db::displayText(value);
    // Infinity and NaN have no digits to mask, so they bypass it.
    if (!std::isfinite(value)) return QString::number(value);
    const Mask m = parseMask(mask);
    // The same digits as a grid column with that many decimals shows.
    return applyMask(money::fixedText(std::fabs(value), m.maxDec), value < 0, m);
}

QString formatValue(const QVariant& value, const QString& mask)
{
    if (!value.isValid() || value.isNull()) return {};
    // Money is a registered custom type without a case in the switch below, so it has to be caught
    // first.
    if (value.metaType() == QMetaType::fromType<Money>()) return formatNumber(value.value<Money>(), mask);
    // Returning here also means that text is parsed as a number only when there is a mask to
    // apply.
    if (mask.isEmpty()) return db::displayText(value);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return formatNumber(Money::fromInt(value.toLongLong()), mask);
    case QMetaType::Double:
        return formatNumber(value.toDouble(), mask);
    case QMetaType::QString: {
        // Numbers stored as text still take the mask; other text prints as it is.
        if (auto m = Money::parse(value.toString().trimmed())) return formatNumber(*m, mask);
        return value.toString();
    }
    default:
        return db::displayText(value);
    }
}

QString printTimeText(const QString& prefix)
{
    return prefix + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QStringLiteral("    ");
}

} // namespace report
