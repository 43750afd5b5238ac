// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

// A folder picker: Qt's folder dialog with a start folder selected on opening, a place of
// our choosing and an optional caption. Only a folder with a path is a result.
class TFolderDialog {
public:
    enum TDialogPosition { fdpDefault, fdpScreenCenter, fdpXY, fdpParentFormCenter };

    explicit TFolderDialog(QWidget* owner = nullptr);

    QString Title; // shown above the folders
    QString Directory; // the start folder; after a successful Execute the chosen one
    QString Caption; // the window's caption; Qt's own when empty
    TDialogPosition DialogPosition = fdpDefault;
    int DialogX = 0;
    int DialogY = 0;

    // Shows the dialog and waits; true when a folder was chosen (then in Directory, without a
    // trailing separator). A cancel, or a choice that is no folder, leaves Directory as it was.
    bool Execute();

    // Takes the dialog's place where no one can answer it (tests): gets the start folder and
    // returns the folder chosen, empty for a cancel.
    std::function<QString(const QString& start)> chooser;

    // The folder the dialog starts in: Directory when it is a folder, else the current one.
    QString startFolder() const;
    // Where a dialog of `size` goes, given the owner's frame and the screen's work area.
    QPoint placement(const QSize& size, const QRect& owner, const QRect& workArea) const;

private:
    QString runDialog(const QString& start) const;

    QWidget* m_owner;
};
