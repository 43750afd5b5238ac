// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// The grid of the sixteen standard colours: a click chooses the text colour; the current
// colour and the background marker (always white, index 15) are framed.
class FarveGitter : public QWidget {
    Q_OBJECT
public:
    explicit FarveGitter(QWidget* parent = nullptr);

    static QColor colour(int index);
    int foregroundIndex() const { return m_foreground; }
    void setForegroundColour(const QColor& c);
    QSize sizeHint() const override { return { 8 * 18 + 1, 2 * 18 + 1 }; }

signals:
    void colourChosen(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_foreground = 0;
};
