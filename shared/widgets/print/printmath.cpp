// SPDX-License-Identifier: GPL-3.0-or-later
#include "printmath.h"

#include <cfenv>
#include <cmath>

namespace PrintMath {

QString IntegerKon(const QString& S)
{
    QString out;
    for (const QChar c : S) {
        if (c >= u'0' && c <= u'9')
            out += c;
    }
    return out;
}

QString Floatkon(const QString& S)
{
    QString out;
    for (const QChar c : S) {
        if ((c >= u'0' && c <= u'9') || c == u',')
            out += c;
    }
    return out;
}

std::optional<double> parseDecimal(const QString& text)
{
    if (text.isEmpty() || text.count(u',') > 1 || text == QLatin1String(","))
        return std::nullopt;
    QString dotted = text;
    dotted.replace(u',', u'.');
    bool ok = false;
    const double value = dotted.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QRect pageRect(const PrinterGeometry& p, const Margins& m, TRichTextMeasurements unit)
{
    const double perInch = unit == TRichTextMeasurements::rtmCentimetres ? 2.54 : 1.0;
    const auto px = [perInch](double margin, double dpi) {
        std::fesetround(FE_TONEAREST); // halves to even
        return int(std::nearbyint(margin / perInch * dpi));
    };
    const int left = px(m.left, p.dpiX) - p.offsetX;
    const int top = px(m.top, p.dpiY) - p.offsetY;
    const int right = p.width - px(m.right, p.dpiX) - p.offsetX;
    const int bottom = p.height - px(m.bottom, p.dpiY) - p.offsetY;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

} // namespace PrintMath
