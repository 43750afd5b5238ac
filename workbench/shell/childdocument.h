// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documents.h"
#include "workbench/editor/documenteditor.h"
#include "workbench/editor/tmdichild.h"
#include "workbench/runner/scriptrunner.h"

// A document window as the runner sees it; saving goes through the documents service.
class ChildDocument : public RunnableDocument {
public:
    ChildDocument(Documents& documents, TMDIChild* child)
        : m_documents(documents)
        , m_child(child)
    { }
    QString fileName() const override { return m_child->filnavn(); }
    bool isModified() const override { return m_child->document().isModified(); }
    bool save() override { return m_documents.Gem(m_child); }

private:
    Documents& m_documents;
    TMDIChild* m_child;
};
