// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QStatusBar;

// "Billede": the one shared picture window. It scales the picture proportionally into
// itself and shows the width, height and name in its status bar. Closing only hides it.
class Tbilledform : public QWidget {
    Q_OBJECT
public:
    explicit Tbilledform(QWidget* parent = nullptr);

    // Loads and shows a picture; false (and nothing shown) when it cannot be read.
    bool LoadPicture(const QString& path);
    QSize pictureSize() const { return m_picture.size(); }
    // The status bar's six panels: "Bredde", width, "Højde", height, "Navn", name.
    QStringList panels() const;
    // The picture as drawn now, scaled into the window.
    QSize shownSize() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void scaleIntoWindow();

    QImage m_picture;
    QLabel* m_image;
    QList<QLabel*> m_infobar;
};
