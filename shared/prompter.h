// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

// Every question and message the programs show goes through this interface, so tests can
// answer them and check the Danish texts.
class Prompter {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Prompter() = default;

    // An information box with one "OK".
    virtual void information(const QString& text) = 0;
    // The same box under a caption of its own ("Fejlinformation"); by default the plain box.
    virtual void captionedInformation(const QString& caption, const QString& text)
    {
        Q_UNUSED(caption);
        information(text);
    }
    // The yes/no box "Spørgemål": the lines shown one under the other; "Nej" has the focus.
    virtual bool askYesNo(const QStringList& lines) = 0;
    // The three-way box "Spørgsmål" ("Ja", "Nej", "Annuller"): Enter answers "Ja", and
    // closing the box (Escape) "Annuller".
    virtual Answer askYesNoCancel(const QString& text) = 0;

    // File and folder choosers; an empty result means the user cancelled.
    virtual QString chooseSaveFile(
        const QString& caption, const QString& proposedPath, const QString& filter)
        = 0;
    virtual QString chooseOpenFile(
        const QString& caption, const QString& folder, const QString& filter)
        = 0;
    virtual QString chooseFolder(const QString& caption, const QString& folder) = 0;

    // The font and colour choosers; nothing when the user cancelled.
    virtual std::optional<QFont> chooseFont(const QFont& initial)
    {
        Q_UNUSED(initial)
        return std::nullopt;
    }
    virtual std::optional<QColor> chooseColor(const QColor& initial)
    {
        Q_UNUSED(initial)
        return std::nullopt;
    }
    // A line of text in an input box ("OK", "Annuller"); nothing when the user cancelled.
    virtual std::optional<QString> askText(
        const QString& caption, const QString& prompt, const QString& initial)
    {
        Q_UNUSED(caption)
        Q_UNUSED(prompt)
        Q_UNUSED(initial)
        return std::nullopt;
    }
};
