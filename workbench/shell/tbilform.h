// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"

#include <QDialog>

class QLabel;

// A window of its own for a picture opened from the main window: sized to the picture,
// with its name and pixel size in the caption. Esc or Enter closes it.
class Tbilform : public QDialog {
    Q_OBJECT
public:
    explicit Tbilform(QWidget* parent = nullptr);

    // Loads the picture; a Danish message when it cannot be read.
    Status load(const QString& path);
    QSize pictureSize() const { return m_size; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_image;
    QSize m_size;
};
