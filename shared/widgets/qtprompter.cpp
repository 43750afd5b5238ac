// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtprompter.h"

#include "tdiaform.h"
#include "tspmform.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

QtPrompter::QtPrompter(QWidget* parent, QString title)
    : m_parent(parent)
    , m_title(std::move(title))
    , m_spm(new Tspmform(parent))
    , m_dia(new TdiaForm(parent))
{ }

QtPrompter::~QtPrompter()
{
    // Without a parent window nobody else frees the boxes.
    if (!m_parent) {
        delete m_spm.data();
        delete m_dia.data();
    }
}

void QtPrompter::information(const QString& text)
{
    captionedInformation(m_title, text);
}

void QtPrompter::captionedInformation(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, m_parent);
    // Like the question boxes: a stay-on-top window (Bestem mapper) must not hide the message
    // it waits for, or the program looks frozen.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

bool QtPrompter::askYesNo(const QStringList& lines)
{
    m_spm->setLines(lines);
    return m_spm->exec() == QDialog::Accepted;
}

Prompter::Answer QtPrompter::askYesNoCancel(const QString& text)
{
    m_dia->setText(text);
    switch (m_dia->exec()) {
    case TdiaForm::Yes:
        return Answer::Yes;
    case TdiaForm::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

QString QtPrompter::chooseSaveFile(
    const QString& caption, const QString& proposedPath, const QString& filter)
{
    return QFileDialog::getSaveFileName(m_parent, caption, proposedPath, filter);
}

QString QtPrompter::chooseOpenFile(
    const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(m_parent, caption, folder, filter);
}

QString QtPrompter::chooseFolder(const QString& caption, const QString& folder)
{
    return QFileDialog::getExistingDirectory(m_parent, caption, folder);
}

std::optional<QFont> QtPrompter::chooseFont(const QFont& initial)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, m_parent, QStringLiteral("Fonte"));
    return ok ? std::optional<QFont>(font) : std::nullopt;
}

std::optional<QColor> QtPrompter::chooseColor(const QColor& initial)
{
    const QColor color = QColorDialog::getColor(initial, m_parent, QStringLiteral("Farver"));
    return color.isValid() ? std::optional<QColor>(color) : std::nullopt;
}

std::optional<QString> QtPrompter::askText(
    const QString& caption, const QString& prompt, const QString& initial)
{
    bool ok = false;
    const QString text
        = QInputDialog::getText(m_parent, caption, prompt, QLineEdit::Normal, initial, &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
}
