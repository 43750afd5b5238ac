// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/prompter.h"

#include <QPointer>
#include <QString>

class QWidget;
class Tspmform;
class TdiaForm;

// The real prompter: the program's own question boxes, information boxes and the
// platform's file choosers, all parented to one window.
class QtPrompter : public Prompter {
public:
    QtPrompter(QWidget* parent, QString title);
    ~QtPrompter() override;

    void information(const QString& text) override;
    void captionedInformation(const QString& caption, const QString& text) override;
    bool askYesNo(const QStringList& lines) override;
    Answer askYesNoCancel(const QString& text) override;
    QString chooseSaveFile(
        const QString& caption, const QString& proposedPath, const QString& filter) override;
    QString chooseOpenFile(
        const QString& caption, const QString& folder, const QString& filter) override;
    QString chooseFolder(const QString& caption, const QString& folder) override;
    std::optional<QFont> chooseFont(const QFont& initial) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    std::optional<QString> askText(
        const QString& caption, const QString& prompt, const QString& initial) override;

private:
    QPointer<QWidget> m_parent;
    QString m_title;
    QPointer<Tspmform> m_spm;
    QPointer<TdiaForm> m_dia;
};
