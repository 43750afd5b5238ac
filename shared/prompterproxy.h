// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prompter.h"

#include <QList>
#include <utility>

// Hands every question on to a prompter chosen later: windows made before the real
// prompter exists (it needs the main window as parent) can hold this one. Messages given
// before then are kept and shown when the prompter comes, so none is lost at start-up.
class PrompterProxy : public Prompter {
public:
    // Replays the held messages in the order they came, each through the same call it was given
    // with. Passing null makes later messages wait again. Each held message is shown once.
    void setTarget(Prompter* target)
    {
        m_target = target;
        if (!m_target)
            return;
        // The list is emptied before any call. A message the target passes back to this proxy
        // during the replay then goes straight to the target, and the loop keeps working on its
        // own copy.
        const QList<Held> held = std::exchange(m_held, {});
        for (const Held& h : held) {
            if (h.caption)
                m_target->captionedInformation(*h.caption, h.text);
            else
                m_target->information(h.text);
        }
    }
    Prompter* target() const { return m_target; }

    void information(const QString& text) override
    {
        if (m_target)
            m_target->information(text);
        else
            m_held.append({ std::nullopt, text });
    }
    void captionedInformation(const QString& caption, const QString& text) override
    {
        if (m_target)
            m_target->captionedInformation(caption, text);
        else
            m_held.append({ caption, text });
    }
    // Questions are never held, because the caller waits for an answer. Without a target each one
    // gets the answer of a closed box: false, Cancel, an empty string or no value.
    bool askYesNo(const QStringList& lines) override
    {
        return m_target && m_target->askYesNo(lines);
    }
    Answer askYesNoCancel(const QString& text) override
    {
        return m_target ? m_target->askYesNoCancel(text) : Answer::Cancel;
    }
    QString chooseSaveFile(
        const QString& caption, const QString& proposedPath, const QString& filter) override
    {
        return m_target ? m_target->chooseSaveFile(caption, proposedPath, filter) : QString();
    }
    QString chooseOpenFile(
        const QString& caption, const QString& folder, const QString& filter) override
    {
        return m_target ? m_target->chooseOpenFile(caption, folder, filter) : QString();
    }
    QString chooseFolder(const QString& caption, const QString& folder) override
    {
        return m_target ? m_target->chooseFolder(caption, folder) : QString();
    }

    std::optional<QFont> chooseFont(const QFont& initial) override
    {
        return m_target ? m_target->chooseFont(initial) : std::nullopt;
    }
    std::optional<QColor> chooseColor(const QColor& initial) override
    {
        return m_target ? m_target->chooseColor(initial) : std::nullopt;
    }
    std::optional<QString> askText(
        const QString& caption, const QString& prompt, const QString& initial) override
    {
        return m_target ? m_target->askText(caption, prompt, initial) : std::nullopt;
    }

private:
    struct Held {
        // Set only for messages given through captionedInformation, so even an empty caption is
        // replayed with a caption.
        std::optional<QString> caption;
        QString text;
    };
    Prompter* m_target = nullptr;
    QList<Held> m_held;
};
