#include "appstyle.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QStyleFactory>

bool applyIcebergClassico(QApplication& app)
{
    QFile sheet(QStringLiteral(":/style/iceberg.qss"));
    if (!sheet.open(QIODevice::ReadOnly))
        return false;
    const QString css = QString::fromUtf8(sheet.readAll());
    if (css.isEmpty())
        return false;
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);

    QPalette p = app.palette();
    p.setColor(QPalette::Window, QColor(0xEE, 0xF3, 0xF8));
    p.setColor(QPalette::WindowText, QColor(0x1E, 0x2A, 0x38));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xF4, 0xF8, 0xFC));
    p.setColor(QPalette::Button, QColor(0xE4, 0xEC, 0xF4));
    p.setColor(QPalette::ButtonText, QColor(0x1E, 0x2A, 0x38));
    p.setColor(QPalette::Highlight, QColor(0x3D, 0x7E, 0xC1));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xFB, 0xFD, 0xFF));
    p.setColor(QPalette::ToolTipText, QColor(0x1E, 0x2A, 0x38));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x98, 0xA4, 0xB2));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x98, 0xA4, 0xB2));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x98, 0xA4, 0xB2));
    app.setPalette(p);
    app.setStyleSheet(css);
    return true;
}
