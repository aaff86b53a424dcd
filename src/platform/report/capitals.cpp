/*
 * Writes a double in Chinese capitals by way of its decimal text. generalText fixes the digits,
 * integerWords and groupWords turn the integer digits into words four at a time, and
 * AmountInChineseCapitals adds decimals, units and sign. After generalText the work is done on
 * digit strings; the one return to double is the rounding of cents, whose result passes through
 * generalText again. No state is kept between calls.
 */
#include "platform/report/capitals.h"

#include <cmath>
#include <optional>

namespace report {

namespace {

const QString Digits[] = {QStringLiteral("零"), QStringLiteral("壹"), QStringLiteral("贰"), QStringLiteral("叁"),
                          QStringLiteral("肆"), QStringLiteral("伍"), QStringLiteral("陆"), QStringLiteral("柒"),
                          QStringLiteral("捌"), QStringLiteral("玖")};
const QString Zero = QStringLiteral("零");

// Works on ASCII digits only, and the caller keeps i within the string.
int digitAt(const QString& digits, int i) { return digits[i].unicode() - '0'; }

// The magnitude in its general decimal form of at most 15 significant
// digits ("1.5", "20300.07", "12"); nothing where that form needs an exponent.
std::optional<QString> generalText(double magnitude)
{
    if (magnitude == 0) return QStringLiteral("0");
    if (!std::isfinite(magnitude)) return std::nullopt;
    // One digit before the point and 14 after make the 15 significant digits. Rounding happens
    // here, before the exponent is read, so 999999999999999.9 becomes 1.00000000000000e+15 and is
    // refused below.
    const QString scientific = QString::number(magnitude, 'e', 14);   // "d.dddddddddddddde±XX"
    const qsizetype at = scientific.indexOf('e');
    const QString digits = scientific.left(at).remove('.');
    const int exponent = scientific.mid(at + 1).toInt();
    if (exponent >= 15 || exponent < -5) return std::nullopt;
    QString whole, fraction;
    if (exponent >= 0) {
        whole = digits.left(exponent + 1);
        fraction = digits.mid(exponent + 1);
    } else {
        whole = QStringLiteral("0");
        // Puts back the zeros between the point and the first digit: 0.05 has exponent -2, so one
        // zero goes before the 5.
        fraction = QString(-exponent - 1, '0') + digits;
    }
    while (fraction.endsWith('0')) fraction.chop(1);
    return fraction.isEmpty() ? whole : whole + '.' + fraction;
}

// Up to four digits: thousands, hundreds, tens and units, never two 零.
QString groupWords(const QString& digits)
{
    // Padding to four places lets a zero stand for a missing place too: "12" is read as 0012.
    const QString g = digits.rightJustified(4, '0');
    const int a = digitAt(g, 0), b = digitAt(g, 1), c = digitAt(g, 2), d = digitAt(g, 3);
    const QString thousands = a ? Digits[a] + QStringLiteral("仟") : QString();
    // A zero hundred is spoken only after a thousand, and a zero ten only after a hundred, which
    // keeps two 零 from meeting: 1005 gives 壹仟零伍.
    QString hundreds = b ? Digits[b] + QStringLiteral("佰") : (a ? Zero : QString());
    // 10 to 19 read 拾, 拾壹 … 拾玖.
    QString tens = c ? (a == 0 && b == 0 && c == 1 ? QStringLiteral("拾") : Digits[c] + QStringLiteral("拾"))
                     : (b ? Zero : QString());
    QString units = d ? Digits[d] : QString();
    // Zeros at the end of a group are silent, so the 零 prepared above is dropped: 2000 gives 贰仟,
    // 1500 gives 壹仟伍佰.
    if (b == 0 && c == 0 && d == 0) {
        hundreds.clear();
        tens.clear();
        units.clear();
    } else if (c == 0 && d == 0) {
        tens.clear();
        units.clear();
    }
    return thousands + hundreds + tens + units;
}

QString integerWords(const QString& digits);

// The words of a group read as a whole number, with the 零 that stands
// for its missing thousands.
QString lowerGroup(int group)
{
    // The number has lost its leading zeros, so 0012 arrives as 12 and gives 零拾贰. Callers skip a
    // group of 0, which would otherwise read 零零.
    return (group < 1000 ? Zero : QString()) + integerWords(QString::number(group));
}

// Whole digits without leading zeros; a long top part holds 万 and 亿 itself.
QString integerWords(const QString& digits)
{
    const int length = int(digits.size());
    if (digits == QStringLiteral("0")) return Zero;
    if (length <= 4) return groupWords(digits);
    const int last = digits.right(4).toInt();
    if (length <= 8) {
        QString out = integerWords(digits.left(length - 4)) + QStringLiteral("万");
        if (last) out += lowerGroup(last);
        return out;
    }
    // With at most 15 digits the part above 亿 has up to seven, so the recursive call may itself
    // write a 万.
    QString out = integerWords(digits.left(length - 8)) + QStringLiteral("亿");
    const int middle = digits.mid(length - 8, 4).toInt();
    // An empty 万 group is not named, but the gap needs one 零: 100005000 gives 壹亿零伍仟. When the last
    // group is below 1000, lowerGroup supplies that 零 instead.
    if (middle)
        out += lowerGroup(middle) + QStringLiteral("万");
    else if (last >= 1000)
        out += Zero;
    if (last) out += lowerGroup(last);
    return out;
}

} // namespace

CapitalsModeError::CapitalsModeError()
    : std::invalid_argument(QStringLiteral("参数错误：选择转换类型参数值错误！").toStdString())
{
}

void AmountInChineseCapitals(CapitalsMode mode, QString& result, double value)
{
    result.clear();
    if (mode != CapitalsMode::Money && mode != CapitalsMode::Plain) throw CapitalsModeError();
    const bool money = mode == CapitalsMode::Money;
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);

    std::optional<QString> text = generalText(magnitude);
    // NaN fails the comparison with 1, so like an infinity it leaves the result empty.
    if (!text && money && magnitude < 1) text = QStringLiteral("0");   // far below a cent
    if (!text) return;
    // Rounding starts from the 15-digit text, not from the raw double, and only when there are
    // more than two decimals. 0.004 comes back as "0" and ends as 零元整.
    if (money && text->contains('.') && text->size() - text->indexOf('.') - 1 > 2)
        text = generalText(money::roundHalfUp(text->toDouble(), 2));
    if (!text) return;

    const qsizetype point = text->indexOf('.');
    const QString whole = point < 0 ? *text : text->left(point);
    QString fraction = point < 0 ? QString() : text->mid(point + 1);

    const QString integer = integerWords(whole);
    QString decimals;
    if (!fraction.isEmpty()) {
        if (money) {
            // Pads "5" to "50" so that both digits can be read below.
            if (fraction.size() == 1) fraction += '0';
            const int tenths = digitAt(fraction, 0), hundredths = digitAt(fraction, 1);
            // A zero 角 is spoken only after a written integer part: 8.05 gives 捌元零伍分, while 0.05
            // gives just 伍分.
            if (tenths)
                decimals = Digits[tenths] + QStringLiteral("角");
            else if (integer != Zero)
                decimals = Zero;
            if (hundredths) decimals += Digits[hundredths] + QStringLiteral("分");
        } else {
            // Plain decimals are read digit by digit, zeros included: 12.05 gives 拾贰点零伍.
            for (qsizetype i = 0; i < fraction.size(); ++i) decimals += Digits[digitAt(fraction, int(i))];
        }
    }

    if (money && fraction.isEmpty() && integer == Zero) {
        result = QStringLiteral("零元整");   // nothing is owed either way
        return;
    }
    const QString sign = negative ? QStringLiteral("负") : QString();
    if (!money)
        result = sign + integer + (fraction.isEmpty() ? QString() : QStringLiteral("点") + decimals);
    else if (fraction.isEmpty())
        result = sign + integer + QStringLiteral("元整");
    else if (integer == Zero)
        result = sign + decimals;
    else
        result = sign + integer + QStringLiteral("元") + decimals;
}

QString MoneyInCapitals(Money amount)
{
    QString text;
    AmountInChineseCapitals(CapitalsMode::Money, text, amount.toDouble());
    return text;
}

} // namespace report
