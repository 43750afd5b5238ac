// SPDX-License-Identifier: GPL-3.0-or-later
#include "tbilledform.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
// Shows one picture in its own window, with width, height and file name in a status bar below it.
// LoadPicture reads the file with its stored orientation applied, keeps the full image in
// m_picture and fills the panels. Showing or resizing the window then calls scaleIntoWindow, which
// redraws the label from the kept full image each time, so repeated resizes do not scale an
// already scaled pixmap. The window never goes below 486 x 333.
constexpr int minWidth = 486;
constexpr int minHeight = 333;
} // namespace

Tbilledform::Tbilledform(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_image(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Billede"));
    setObjectName(QStringLiteral("Billedform"));
    setMinimumSize(minWidth, minHeight);
    m_image->setAlignment(Qt::AlignCenter);
    // A 1 x 1 minimum lets the layout shrink the label below the current pixmap, so the window can
    // be made smaller and the picture scaled down again.
    m_image->setMinimumSize(1, 1);
    m_image->setObjectName(QStringLiteral("Image"));
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("infobar"));
    bar->setSizeGripEnabled(true);
    // Captions alternate with empty value panels, so indexes 1, 3 and 5 hold width, height and
    // name, which LoadPicture and panels rely on.
    for (const char* caption : { "Bredde", "", "Højde", "", "Navn", "" }) {
        auto* panel = new QLabel(QString::fromUtf8(caption), bar);
        panel->setContentsMargins(4, 0, 8, 0);
        m_infobar.append(panel);
        // Only the sixth panel, the name, gets stretch 1 and takes the bar's spare width.
        bar->addWidget(panel, m_infobar.size() == 6 ? 1 : 0);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_image, 1);
    layout->addWidget(bar);
}

bool Tbilledform::LoadPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull())
        return false;
    m_picture = std::move(picture);
    m_infobar[1]->setText(QString::number(m_picture.width()));
    m_infobar[3]->setText(QString::number(m_picture.height()));
    m_infobar[5]->setText(QFileInfo(path).fileName());
    // A shown window gets no new showEvent and keeps its current size, so it is rescaled here and
    // raised; a hidden one is sized and scaled by showEvent.
    if (isVisible()) {
        scaleIntoWindow();
        raise();
    } else {
        show();
    }
    return true;
}

QStringList Tbilledform::panels() const
{
    QStringList texts;
    for (const QLabel* p : m_infobar)
        texts.append(p->text());
    return texts;
}

QSize Tbilledform::shownSize() const
{
    // An empty size until a picture has been drawn.
    return m_image->pixmap().isNull() ? QSize() : m_image->pixmap().size();
}

// Example: a 1000 x 200 picture asks for 800 x 232, and the 486 x 333 minimum raises that to 486 x
// 333.
void Tbilledform::showEvent(QShowEvent* event)
{
    // The window fits the picture with a small border, up to 800 x 600; the minimum size wins.
    resize(std::min(m_picture.width() + 32, 800), std::min(m_picture.height() + 32, 600));
    QWidget::showEvent(event);
    scaleIntoWindow();
}

void Tbilledform::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    scaleIntoWindow();
}

void Tbilledform::scaleIntoWindow()
{
    if (m_picture.isNull())
        return;
    // The room is the label's size, the whole window minus the status bar.
    const QSize room = m_image->size();
    // A small picture keeps its size; a larger one is scaled down to fit.
    const QSize target = m_picture.width() <= room.width() && m_picture.height() <= room.height()
        ? m_picture.size()
        : m_picture.size().scaled(room, Qt::KeepAspectRatio);
    // Example: a 2000 x 1000 picture in a 600 x 400 label gets target 600 x 300, while a 300 x 200
    // one stays 300 x 200. The aspect ratio was already kept when target was computed, so
    // IgnoreAspectRatio scales to exactly that size.
    m_image->setPixmap(QPixmap::fromImage(
        m_picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}
