// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prompter.h"

#include <QTextStream>

// Answers every question the way closing its box would and writes every message to the
// error stream: for a program that has been told to end and may no longer wait for anyone.
class QuietPrompter : public Prompter {
public:
    void information(const QString& text) override { QTextStream(stderr) << text << '\n'; }
    bool askYesNo(const QStringList& lines) override
    {
        Q_UNUSED(lines)
        return false;
    }
    Answer askYesNoCancel(const QString& text) override
    {
        Q_UNUSED(text)
        return Answer::Cancel;
    }
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseOpenFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
};
