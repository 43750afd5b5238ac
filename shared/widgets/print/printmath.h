// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QRect>
#include <QString>

// The arithmetic of printing, apart from any printer.
enum class TRichTextMeasurements { rtmNone, rtmInches, rtmCentimetres };

// What the text is laid out in, all in printer pixels.
struct PrinterGeometry {
    double dpiX = 0;
    double dpiY = 0;
    int offsetX = 0; // the unprintable strip at the left edge
    int offsetY = 0; // and at the top
    int width = 0; // the printable area
    int height = 0;
};

struct Margins {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

namespace PrintMath {

// The fields keep only the characters they accept.
QString IntegerKon(const QString& S);
QString Floatkon(const QString& S);

// A margin as typed: the comma is the decimal separator whatever the system says.
std::optional<double> parseDecimal(const QString& text);

// The page rectangle in printer pixels, relative to the printable area; margins are rounded
// to whole pixels, halves to even.
QRect pageRect(const PrinterGeometry& printer, const Margins& margins, TRichTextMeasurements unit);

} // namespace PrintMath
