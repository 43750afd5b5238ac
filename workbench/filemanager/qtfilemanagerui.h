// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filemanagerui.h"

#include <functional>
#include <QElapsedTimer>

class QWidget;
class Tkopieringsform;
class Tprogressform;
class TfileExistsForm;
class Tfilinfoform;

// The file manager's windows for real: the four windows live as long as this object and
// are centred on the parent given. What only the document browser can do (edit a row of its
// list, open a document, show a picture) is handed in as functions.
class QtFileManagerUi : public FileManagerUi {
public:
    explicit QtFileManagerUi(QWidget* parent);
    ~QtFileManagerUi() override;

    std::function<void(int row)> editRow;
    std::function<void(const QString& path)> openDocumentFn;
    std::function<bool(const QString& path)> showPictureFn;
    // "Anvend" in the properties window; THandlinger::anvendAttributter.
    void setAttributeApplier(
        std::function<std::optional<QString>(const QString&, bool, bool)> apply);

    bool confirm(const Confirmation& c) override;
    std::optional<ExistingChoice> askExisting(const QStringList& names) override;
    void showProgress(const ProgressState& state) override;
    bool cancelRequested() override;
    void startEditing(int row) override;
    void openDocument(const QString& path) override;
    bool showPicture(const QString& path) override;
    void showFileInfo(const FilePage& page) override;
    void closeInfo() override;
    bool showFolderInfo(const FolderPage& page) override;
    void showDriveInfo(const DrivePage& page) override;

    Tkopieringsform* kopieringsform() const { return m_kopiering; }
    Tprogressform* progressform() const { return m_progress; }
    TfileExistsForm* fileExistsForm() const { return m_exists; }
    Tfilinfoform* filinfoform() const { return m_info; }

private:
    void letWindowsRepaint(bool always);

    bool m_ownsWindows;
    Tkopieringsform* m_kopiering;
    Tprogressform* m_progress;
    TfileExistsForm* m_exists;
    Tfilinfoform* m_info;
    QElapsedTimer m_sinceRepaint;
    bool m_busy = false;
};
