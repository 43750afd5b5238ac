// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fakedocuments.h"
#include "support/fakeprompter.h"
#include "workbench/editor/scintillaeditor.h"
#include "workbench/find/findhost.h"

#include <QFileInfo>

// One real plain-text editor as the active document, plus any number of documents held
// as strings. The editor's document is id 1.
class EditorDocuments : public FakeDocuments {
public:
    ScintillaEditor* editor = nullptr;

    QString text(int id) const override
    {
        return id == 1 && editor ? editor->text() : FakeDocuments::text(id);
    }
    bool replace(int id, const QList<TextEdit>& edits) override
    {
        if (id == 1 && editor) {
            editor->setPlainText(Soegning::anvend(editor->text(), edits));
            return true;
        }
        return FakeDocuments::replace(id, edits);
    }
    bool select(int id, int start, int length) override
    {
        if (id == 1 && editor)
            editor->select(start, length);
        return FakeDocuments::select(id, start, length);
    }
};

class FakeHost : public FindHost {
public:
    EditorDocuments docs;
    FakePrompter prompter_;
    int caretOpdateringer = 0;
    QStringList aabnet;
    QStringList info;
    QString mappe;
    bool medEditor = true;

    OpenDocuments& dokumenter() override { return docs; }
    DocumentEditor* aktivEditor() override
    {
        return medEditor && docs.active == 1 ? docs.editor : nullptr;
    }
    void caretOpdatering() override { ++caretOpdateringer; }
    void aabnFil(const QString& sti) override
    {
        aabnet << sti;
        docs.add(sti, QFileInfo(sti).fileName(), QStringLiteral("åbnet fra disk"));
    }
    Prompter& prompter() override { return prompter_; }
    void programInfo(const QString& emne) override { info << emne; }
    QString filpanelMappe() const override { return mappe; }
    QStringList filtre() const override
    {
        return { QStringLiteral("Alle filer (*.*)"), QStringLiteral("VBScript (*.vbs)") };
    }
    int valgtFilter() const override { return 1; }

    // The editor as document 1, with its text.
    void medTekst(const QString& tekst)
    {
        docs.editor = new ScintillaEditor;
        docs.add(QString(), QStringLiteral("Nyt1"), QString());
        docs.editor->loadText(tekst);
    }
    ~FakeHost() override { delete docs.editor; }
};
