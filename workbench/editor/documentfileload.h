#pragma once

#include "documentfile.h"

class DocumentEditor;
class QWidget;

// Reads a plain document into the editor piece by piece. A load that takes more than a
// moment shows its progress in a small window over `window`; the program keeps being drawn
// meanwhile, and what the user does waits until the text is in.
Result<PlainLoad> loadIntoEditor(const QString& path, DocumentEditor& editor, QWidget* window);
