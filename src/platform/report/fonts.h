#pragma once
// Report fonts as the layouts name them (宋体 9 pt, 华文中宋 bold 16 pt),
// mapped to a CJK family present here, and text measured in millimetres.

#include <QFont>
#include <QString>

namespace report {

struct FontSpec {
    QString family = QStringLiteral("宋体");
    double pointSize = 9.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec&) const = default;
};

// The family that is drawn for a requested one: the family itself when it is
// installed, otherwise the first CJK family found (WenQuanYi Micro Hei here).
QString resolvedFamily(const QString& requested);

// The font to draw with, point size as given.
QFont qfont(const FontSpec& font);

// Width of one line of text and the height of a line, in millimetres, measured
// on a fixed-resolution device so that the layout never depends on the screen.
double textWidthMm(const FontSpec& font, const QString& text);
double lineHeightMm(const FontSpec& font);

} // namespace report
