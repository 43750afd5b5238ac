// SPDX-License-Identifier: GPL-3.0-or-later
#include "tbilform.h"

#include "platform/paths.h"

#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

Tbilform::Tbilform(QWidget* parent)
    : QDialog(parent)
    , m_image(new QLabel)
{
    // The window frees itself when closed, so a caller must not use its pointer after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("bilform"));
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_image);
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

Status Tbilform::load(const QString& path)
{
    QImageReader reader(path);
    // Applies the orientation stored in the image file, so the reported size is that of the
    // picture as shown.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    // On failure the window keeps its previous size and pixmap. The message joins the file name
    // and the reader's reason.
    if (image.isNull()) {
        return Status::failure(QStringLiteral("Billedet %1 kunne ikke vises: %2")
                                   .arg(Paths::fileName(path), reader.errorString()));
    }
    m_size = image.size();
    m_image->setPixmap(QPixmap::fromImage(image));
    // The label takes the picture's full size, so the scroll area scrolls when the window is
    // smaller.
    m_image->resize(m_size);
    setWindowTitle(QStringLiteral("%1 (%2x%3)")
                       .arg(Paths::fileName(path))
                       .arg(m_size.width())
                       .arg(m_size.height()));
    return {};
}

void Tbilform::showEvent(QShowEvent* event)
{
    // The picture plus 16 pixels, at least 310 by 124. A 100x50 picture gives 310x124; an 800x600
    // picture gives 816x616.
    resize(std::max(310, m_size.width() + 16), std::max(124, m_size.height() + 16));
    if (QWidget* p = parentWidget())
        move(p->geometry().center() - rect().center());
    QDialog::showEvent(event);
}

void Tbilform::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Enforces the same minimum after any resize. The inner resize() lands at or above the limits,
    // so the check does not fire again.
    if (width() < 310 || height() < 124)
        resize(std::max(310, width()), std::max(124, height()));
}

void Tbilform::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return
        || event->key() == Qt::Key_Enter) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
