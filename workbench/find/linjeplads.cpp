// SPDX-License-Identifier: GPL-3.0-or-later
#include "linjeplads.h"

#include "shared/vinduesplads.h"
#include "workbench/editor/documenteditor.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void flytFraCaretLinje(QWidget& vindue, DocumentEditor* editor)
{
    if (!editor || !editor->widget()->isVisible())
        return;
    const QRect caret = editor->caretRect();
    if (caret.isEmpty())
        return;
    QWidget* felt = editor->widget();
    // The whole line across the editor: the text before and after the caret matters too.
    const QPoint venstre = felt->mapToGlobal(QPoint(0, caret.top()));
    const QRect linje(venstre, QSize(felt->width(), caret.height()));
    const QScreen* skaerm = felt->screen() ? felt->screen() : QGuiApplication::primaryScreen();
    if (!skaerm)
        return;
    const QRect nu = vindue.frameGeometry();
    const QRect ny = Vinduesplads::besideLine(nu, linje, skaerm->availableGeometry());
    if (ny.topLeft() != nu.topLeft())
        vindue.move(ny.topLeft());
}
