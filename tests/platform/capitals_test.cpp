/*
 * Pins down how a number is written in Chinese capitals, with one table of values and expected
 * texts for the money form and the plain form. Each call starts with an old text in the result, so
 * an emptied result can be told from an untouched one. A mode outside the two must throw and still
 * empty the result.
 */
#include "platform/report/capitals.h"
#include "qtprint.h"

#include <gtest/gtest.h>

#include <cmath>

using report::AmountInChineseCapitals;
using report::CapitalsMode;

TEST(Capitals, WritesAmountsAndPlainNumbers)
{
    struct Case {
        CapitalsMode mode;
        double value;
        // Empty where the value is declined: 1e15 in both modes, and 1e-7 and NAN as plain
        // numbers. Money writes 1e-7 as zero.
        const char* text;
    };
    const CapitalsMode M = CapitalsMode::Money, P = CapitalsMode::Plain;
    // A ten that leads its group of four digits drops its 壹: 80010 ends in 零拾, while 1010 keeps 壹拾
    // after its thousand. Neighbouring zeros give one 零, as in 10500.
    const Case cases[] = {
        {M, 0, "零元整"},
        {M, 0.004, "零元整"},
        {M, 0.05, "伍分"},
        {M, 0.09, "玖分"},
        {M, 0.5, "伍角"},
        {M, 0.125, "壹角叁分"},   // half up on the decimal value
        {M, 1.005, "壹元零壹分"},  // the double lies just below 1.005
        {M, 1.05, "壹元零伍分"},
        {M, 9.999, "拾元整"},
        {M, 10, "拾元整"},
        {M, 12.5, "拾贰元伍角"},
        {M, 15, "拾伍元整"},
        {M, 101, "壹佰零壹元整"},
        {M, 1010, "壹仟零壹拾元整"},
        {M, 1100, "壹仟壹佰元整"},
        {M, 1234.5678, "壹仟贰佰叁拾肆元伍角柒分"},
        {M, 2008, "贰仟零捌元整"},
        {M, 10500, "壹万零伍佰元整"},
        {M, 11000, "壹万壹仟元整"},
        {M, 20300.07, "贰万零叁佰元零柒分"},
        {M, 40000.01, "肆万元零壹分"},
        {M, 80010, "捌万零拾元整"},
        {M, 100000, "拾万元整"},
        {M, 20000001, "贰仟万零壹元整"},
        {M, 100000100, "壹亿零壹佰元整"},
        {M, 100001000, "壹亿零壹仟元整"},
        {M, 100100000, "壹亿零拾万元整"},
        {M, 110000000, "壹亿壹仟万元整"},
        {M, 700000000, "柒亿元整"},
        {M, 123456789.12, "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元壹角贰分"},
        {M, 1234567890123.45, "壹万贰仟叁佰肆拾伍亿陆仟柒佰捌拾玖万零壹佰贰拾叁元肆角伍分"},
        {M, 9999999999999.99, "玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
        {M, -0.3, "负叁角"},
        {M, -1680.32, "负壹仟陆佰捌拾元叁角贰分"},
        {M, -0.004, "零元整"},     // nothing left to owe: no sign
        {M, 1e-7, "零元整"},
        {M, 1e15, ""},
        {M, -2e15, ""},
        {P, 3.14, "叁点壹肆"},
        {P, 0.5, "零点伍"},
        {P, 10.05, "拾点零伍"},
        {P, -12, "负拾贰"},
        {P, 20300, "贰万零叁佰"},
        {P, 2008.5, "贰仟零捌点伍"},
        {P, 0.125, "零点壹贰伍"},   // never rounded
        {P, 0.00001, "零点零零零零壹"},
        {P, 1e-7, ""},
        {P, 1e15, ""},
        {P, NAN, ""},
    };
    for (const Case& c : cases) {
        QString text = QStringLiteral("上一次的");
        AmountInChineseCapitals(c.mode, text, c.value);
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << "mode " << int(c.mode) << " value " << c.value;
    }
    EXPECT_EQ(report::MoneyInCapitals(*Money::parse("-5")), "负伍元整");
}

TEST(Capitals, AnotherModeEmptiesTheResultAndRaisesTheMessage)
{
    QString text = QStringLiteral("上一次的");
    try {
        AmountInChineseCapitals(CapitalsMode(2), text, 12);
        FAIL() << "no error";
    } catch (const report::CapitalsModeError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "参数错误：选择转换类型参数值错误！");
    }
    EXPECT_TRUE(text.isEmpty());
}
