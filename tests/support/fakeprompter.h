// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/prompter.h"

#include <QList>
#include <QQueue>
#include <QStringList>

// A prompter for tests: it answers from queues filled by the test and records every text
// it was shown. An unexpected question answers "Nej"/"Annuller"/cancel and is recorded too.
class FakePrompter : public Prompter {
public:
    // A queue of answers that a test can also fill at once: answers = { a, b };
    template <typename T> struct Answers : QQueue<T> {
        // Replaces what the queue held with the listed items, so the first item listed is the
        // first one dequeued.
        Answers& operator=(std::initializer_list<T> items)
        {
            this->clear();
            for (const T& item : items)
                this->enqueue(item);
            return *this;
        }
    };

    // One prompt as the program showed it, kept in the order the prompts came.
    struct Asked {
        QString kind; // "information", "yesno", "yesnocancel", "save", "open", "folder"
        QString text;
        // The default lets most methods record a prompt from kind and text alone.
        QString caption = {}; // only for a box shown under a caption of its own
    };

    Answers<bool> yesNoAnswers;
    Answers<Answer> yesNoCancelAnswers;
    // One queue serves the save, open and folder choosers alike, so its answers must be queued in
    // the order those prompts come.
    Answers<QString> fileAnswers;
    Answers<std::optional<QFont>> fontAnswers;
    Answers<std::optional<QColor>> colorAnswers;
    Answers<std::optional<QString>> textAnswers;

    // Every prompt shown, answered or not, in call order.
    QList<Asked> asked;

    void information(const QString& text) override
    {
        asked.append({ QStringLiteral("information"), text });
    }
    void captionedInformation(const QString& caption, const QString& text) override
    {
        asked.append({ QStringLiteral("information"), text, caption });
    }
    bool askYesNo(const QStringList& lines) override
    {
        asked.append({ QStringLiteral("yesno"), lines.join(u'\n') });
        // With no answer queued the question is taken as "Nej" and false is returned.
        return yesNoAnswers.isEmpty() ? false : yesNoAnswers.dequeue();
    }
    Answer askYesNoCancel(const QString& text) override
    {
        asked.append({ QStringLiteral("yesnocancel"), text });
        // With no answer queued the box is cancelled.
        return yesNoCancelAnswers.isEmpty() ? Answer::Cancel : yesNoCancelAnswers.dequeue();
    }
    QString chooseSaveFile(const QString& caption, const QString& proposed, const QString&) override
    {
        // Caption and proposed name are joined by '|' into one text; the last argument is not
        // recorded.
        asked.append({ QStringLiteral("save"), caption + u'|' + proposed });
        return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
    }
    QString chooseOpenFile(const QString& caption, const QString& folder, const QString&) override
    {
        asked.append({ QStringLiteral("open"), caption + u'|' + folder });
        return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
    }
    QString chooseFolder(const QString& caption, const QString& folder) override
    {
        asked.append({ QStringLiteral("folder"), caption + u'|' + folder });
        return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
    }

    std::optional<QFont> chooseFont(const QFont& initial) override
    {
        // Only the initial font's family is recorded, not its size or style.
        asked.append({ QStringLiteral("font"), initial.family() });
        return fontAnswers.isEmpty() ? std::nullopt : fontAnswers.dequeue();
    }
    std::optional<QColor> chooseColor(const QColor& initial) override
    {
        asked.append({ QStringLiteral("color"), initial.name() });
        // The initial colour is recorded by QColor::name(), in "#rrggbb" form.
        return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.dequeue();
    }
    std::optional<QString> askText(
        const QString& caption, const QString& prompt, const QString& initial) override
    {
        // The caption is recorded too, and an empty queue means the box was cancelled.
        asked.append({ QStringLiteral("text"), prompt + u'|' + initial, caption });
        return textAnswers.isEmpty() ? std::nullopt : textAnswers.dequeue();
    }

    // Gives the texts of the prompts of one kind, in the order they were shown.
    QStringList texts(const QString& kind) const
    {
        QStringList out;
        for (const Asked& a : asked) {
            if (a.kind == kind)
                out.append(a.text);
        }
        return out;
    }
};
