#include "tfolderdialog.h"

#include "shared/prompter.h"

#include <QDir>
#include <QFileInfo>

bool TFolderDialog::Execute()
{
    // A start folder that is gone (or is a file) gives way to the current folder.
    if (!QFileInfo(Directory).isDir())
        Directory = QDir::currentPath();
    const QString valgt = m_prompter.chooseFolder(Caption, Directory);
    if (valgt.isEmpty() || !QFileInfo(valgt).isDir())
        return false;
    Directory = QDir::cleanPath(valgt);
    return true;
}
