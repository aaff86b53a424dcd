/*
 * Finds an installed family for a requested one, builds a QFont from a FontSpec and measures text
 * with it. Both measuring functions go through qfont, so a width and a line height belong to the
 * same resolved font. The family cache and the measuring image are created on first use and then
 * kept for the life of the process.
 */
#include "platform/report/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>

namespace report {

namespace {

constexpr double MeasureDpi = 1200.0;

const QImage& measureDevice()
{
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        // Qt wants dots per metre: 1200 / 0.0254 rounds to 47244.
        const int dpm = int(MeasureDpi / 0.0254 + 0.5);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return image;
}

} // namespace

QString resolvedFamily(const QString& requested)
{
    // Each answer is kept under the requested name, so a font installed later is not noticed for
    // names already asked. With no fallback installed, the requested name itself is returned and
    // cached.
    static QHash<QString, QString> cache;
    auto it = cache.constFind(requested);
    if (it != cache.constEnd()) return it.value();
    QString result = requested;
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains(requested, Qt::CaseInsensitive)) {
        // The layouts were drawn with Windows' Chinese fonts; any CJK family keeps their texts.
        static const char* const fallbacks[] = {"WenQuanYi Micro Hei", "WenQuanYi Zen Hei", "Noto Sans CJK SC",
                                                "Noto Serif CJK SC", "AR PL UMing CN", "Droid Sans Fallback"};
        for (const char* f : fallbacks) {
            if (installed.contains(QString::fromLatin1(f), Qt::CaseInsensitive)) {
                result = QString::fromLatin1(f);
                break;
            }
        }
    }
    cache.insert(requested, result);
    return result;
}

QFont qfont(const FontSpec& font)
{
    QFont f(resolvedFamily(font.family));
    // Qt accepts only sizes above zero, so other values become 9 points.
    f.setPointSizeF(font.pointSize > 0 ? font.pointSize : 9.0);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setKerning(false);
    return f;
}

double textWidthMm(const FontSpec& font, const QString& text)
{
    QFontMetricsF fm(qfont(font), &measureDevice());
    // Device pixels to millimetres: 600 pixels at 1200 dpi are 12.7 mm.
    return fm.horizontalAdvance(text) * 25.4 / MeasureDpi;
}

double lineHeightMm(const FontSpec& font)
{
    QFontMetricsF fm(qfont(font), &measureDevice());
    return fm.height() * 25.4 / MeasureDpi;
}

} // namespace report
