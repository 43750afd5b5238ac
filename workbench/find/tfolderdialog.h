#pragma once

#include <QString>

class Prompter;

// Asks for a folder through the prompter's folder chooser, starting at `Directory`. On a
// choice `Directory` holds the chosen folder, without a trailing separator.
class TFolderDialog {
public:
    explicit TFolderDialog(Prompter& prompter)
        : m_prompter(prompter)
    { }

    QString Directory;
    QString Caption;

    bool Execute();

private:
    Prompter& m_prompter;
};
