// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbench/filemanager/filemanagerui.h"

#include <QList>

// Answers the file manager's windows as a test tells it and records what they showed.
class FakeFileManagerUi : public FileManagerUi {
public:
    // The answers the fake gives, set by a test before the file manager asks.
    bool confirmAnswer = true;
    std::optional<ExistingChoice> existingAnswer;
    // With -1 cancelRequested never turns true. With 2 it turns true once the second progress
    // state has been shown, and stays true.
    int cancelAfterStates = -1; // cancel once this many progress states were shown
    bool folderWindowOpen = true;

    // Every request is recorded in the order it came, for the test to inspect afterwards.
    QList<Confirmation> confirmations;
    QList<QStringList> existingAsked;
    QList<ProgressState> states;
    QList<int> edited;
    QStringList opened;
    QList<FilePage> filePages;
    QList<FolderPage> folderPages;
    QList<DrivePage> drivePages;

    bool confirm(const Confirmation& c) override
    {
        confirmations.append(c);
        return confirmAnswer;
    }
    std::optional<ExistingChoice> askExisting(const QStringList& names) override
    {
        existingAsked.append(names);
        return existingAnswer;
    }
    void showProgress(const ProgressState& state) override { states.append(state); }
    bool cancelRequested() override
    {
        return cancelAfterStates >= 0 && states.size() >= cancelAfterStates;
    }
    void startEditing(int row) override { edited.append(row); }
    void openDocument(const QString& path) override { opened.append(path); }
    void showFileInfo(const FilePage& page) override { filePages.append(page); }
    int infoClosed = 0;
    void closeInfo() override { ++infoClosed; }
    // Returns folderWindowOpen, so a test can act as if the folder window was or was not shown.
    bool showFolderInfo(const FolderPage& page) override
    {
        folderPages.append(page);
        return folderWindowOpen;
    }
    void showDriveInfo(const DrivePage& page) override { drivePages.append(page); }

    // Every summary line the progress window showed.
    QStringList infos() const
    {
        // Drops only repeats in a row, so states A, A, B, A give A, B, A: a line that returns
        // after another is listed again.
        QStringList out;
        for (const ProgressState& s : states) {
            if (out.isEmpty() || out.back() != s.info)
                out.append(s.info);
        }
        return out;
    }
};
