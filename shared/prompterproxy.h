#pragma once

#include "prompter.h"

// Hands every question on to a prompter chosen later: windows made before the real
// prompter exists (it needs the main window as parent) can hold this one.
class PrompterProxy : public Prompter {
public:
    void setTarget(Prompter* target) { m_target = target; }
    Prompter* target() const { return m_target; }

    void information(const QString& text) override
    {
        if (m_target)
            m_target->information(text);
    }
    void captionedInformation(const QString& caption, const QString& text) override
    {
        if (m_target)
            m_target->captionedInformation(caption, text);
    }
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
    Prompter* m_target = nullptr;
};
