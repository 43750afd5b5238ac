// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filemanagerui.h"
#include "fileoperations.h"

// The counters and texts of a running copy, move or delete, shown in the progress window.
// It hears the file operations and passes the user's wish to stop back to them.
class ProgressTracker : public OperationObserver {
public:
    explicit ProgressTracker(FileManagerUi& ui);

    qint64 totalSize = 0; // bytes to process
    qint64 posSize = 0; // bytes processed
    qint64 antalFiler = 0; // entries still to process
    qint64 antalMapper = 1; // folders: the one the entries come from, then every subfolder

    const ProgressState& state() const { return m_state; }

    // Resets counters and bars before a copy (true) or a delete.
    void forbered(bool copy);
    void nulstilBjaelker();
    // Shows the window for counting n folders.
    void visFremskridt(int n);
    void skjulFremskridt();
    void visSletInfo(bool on);
    // The counting is over: the folder panel and the counting bar are complete.
    void optaelt();
    // The summary line: "Der kopieres 3 filer fra 1 mappe: 1,50 KB".
    void visOpsummering(bool copy);
    // One entry of bytes is done; returns the overall percent.
    int fremskridt(qint64 bytes);

    void folderCounted(qint64 folders) override;
    void filePercent(int percent) override;
    void entryDone(qint64 bytes) override;
    bool cancelRequested() override;

private:
    void push();

    FileManagerUi& m_ui;
    ProgressState m_state;
};
