// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QList>

// A combo box of the sizes a font family offers: the sixteen usual sizes for a scalable
// family, the family's own sizes for a bitmap family.
class TFontSizeComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TFontSizeComboBox(QWidget* parent = nullptr);

    QString FontName() const { return m_fontName; }
    void SetFontName(const QString& Value);
    int PixelsPerInch() const { return m_pixelsPerInch; }

    // The sizes of a bitmap font from its character cells, in ascending order, each once.
    struct Cell {
        int height;
        int internalLeading;
    };
    static QList<int> bitmapSizes(const QList<Cell>& cells, int pixelsPerInch);
    static QList<int> bitmapSizes(const QList<int>& pointSizes);
    static const QList<int>& scalableSizes();

signals:
    void OnNyFontSize(int NyFontsize);

private:
    void refill();
    void insertSorted(int size);

    QString m_fontName;
    int m_pixelsPerInch = 96;
};
