// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbench/editor/opendocuments.h"
#include "workbench/find/tekstsoegning.h"

// Open documents held as plain strings; every replace() call is one undo step, recorded.
class FakeDocuments : public OpenDocuments {
public:
    struct Doc {
        OpenDocument info;
        QString text;
        QStringList undo; // the texts before each replace() step
    };
    QList<Doc> docs;
    int active = -1;
    struct Valgt {
        int id, start, length;
    };
    QList<Valgt> valgt;

    int add(const QString& filnavn, const QString& capNavn, const QString& text)
    {
        OpenDocument d;
        d.id = int(docs.size()) + 1;
        d.filnavn = filnavn;
        d.capNavn = capNavn;
        docs.append({ d, text, {} });
        active = d.id;
        return d.id;
    }
    Doc* find(int id)
    {
        for (Doc& d : docs) {
            if (d.info.id == id)
                return &d;
        }
        return nullptr;
    }

    QList<OpenDocument> documents() const override
    {
        QList<OpenDocument> out;
        for (const Doc& d : docs)
            out.append(d.info);
        return out;
    }
    int activeId() const override { return active; }
    QString text(int id) const override
    {
        for (const Doc& d : docs) {
            if (d.info.id == id)
                return d.text;
        }
        return {};
    }
    bool select(int id, int start, int length) override
    {
        if (!find(id))
            return false;
        active = id;
        valgt.append({ id, start, length });
        return true;
    }
    bool replace(int id, const QList<TextEdit>& edits) override
    {
        Doc* d = find(id);
        if (!d)
            return false;
        d->undo.append(d->text);
        d->text = Soegning::anvend(d->text, edits);
        d->info.modified = true;
        return true;
    }
    void undo(int id)
    {
        Doc* d = find(id);
        d->text = d->undo.takeLast();
    }
};
