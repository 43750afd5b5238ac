// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontsizebox.h"

#include <cfenv>
#include <cmath>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

TFontSizeComboBox::TFontSizeComboBox(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this](int i) {
        if (i >= 0)
            emit OnNyFontSize(itemText(i).toInt());
    });
}

const QList<int>& TFontSizeComboBox::scalableSizes()
{
    static const QList<int> sizes { 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72 };
    return sizes;
}

QList<int> TFontSizeComboBox::bitmapSizes(const QList<Cell>& cells, int pixelsPerInch)
{
    QList<int> sizes;
    std::fesetround(FE_TONEAREST);
    for (const Cell& c : cells) {
        const int size = int(
            std::nearbyint(double(c.height - c.internalLeading) * 72.0 / double(pixelsPerInch)));
        const auto at = std::lower_bound(sizes.begin(), sizes.end(), size);
        if (at == sizes.end() || *at != size)
            sizes.insert(at, size);
    }
    return sizes;
}

QList<int> TFontSizeComboBox::bitmapSizes(const QList<int>& pointSizes)
{
    QList<int> sizes;
    for (int size : pointSizes) {
        const auto at = std::lower_bound(sizes.begin(), sizes.end(), size);
        if (at == sizes.end() || *at != size)
            sizes.insert(at, size);
    }
    return sizes;
}

void TFontSizeComboBox::SetFontName(const QString& Value)
{
    m_fontName = Value;
    refill();
}

void TFontSizeComboBox::refill()
{
    const QString current = currentText();
    blockSignals(true);
    clear();
    blockSignals(false);
    if (m_fontName.isEmpty())
        return;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_pixelsPerInch = int(screen->logicalDotsPerInchY());
    const QList<int> sizes
        = QFontDatabase::isSmoothlyScalable(m_fontName) || QFontDatabase::isScalable(m_fontName)
        ? scalableSizes()
        : bitmapSizes(QFontDatabase::pointSizes(m_fontName));
    QStringList texts;
    for (int s : sizes)
        texts << QString::number(s);
    blockSignals(true);
    addItems(texts);
    setCurrentIndex(int(texts.indexOf(current)));
    blockSignals(false);
    if (currentIndex() >= 0)
        emit OnNyFontSize(currentText().toInt());
}
