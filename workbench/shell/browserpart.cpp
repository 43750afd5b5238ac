#include "browserpart.h"

#include "documents.h"
#include "settingswindows.h"
#include "stier.h"
#include "workbench.h"
#include "workbench/browser/tbilledform.h"
#include "workbench/browser/topenfilform.h"
#include "workbench/filemanager/grundmetoder.h"

#include <QDesktopServices>
#include <QMainWindow>
#include <QUrl>

BrowserPart::BrowserPart(Workbench& workbench)
    : m_wb(workbench)
    , m_dialog(new Topenfilform(workbench.platform(), workbench.prompter(), *this,
          workbench.stier().optdir + QStringLiteral("/opentekstfil.txt"),
          workbench.frame().window()))
    , m_billede(new Tbilledform(workbench.frame().window()))
{
    m_dialog->fileManagerUi().showPictureFn
        = [this](const QString& path) { return m_billede->LoadPicture(path); };
    Documents& docs = m_wb.documents();
    docs.setOpenDialog([this] { m_dialog->visAaben(); });
    docs.setSaveAsDialog([this](TMDIChild*, const QString& name) { m_dialog->visGem(name); });
}

BrowserPart::~BrowserPart() = default;

void BrowserPart::registerSettings(SettingsWindows& windows)
{
    // The browser keeps its size, place and folder at every end of the program.
    windows.add(QStringLiteral("opentekstfil.txt"), SettingsWindows::When::Always, nullptr,
        [this] { m_dialog->GemOpt(); });
}

void BrowserPart::openDocument(const QString& path)
{
    m_wb.documents().openWin(path);
}

bool BrowserPart::isTextExtension(const QString& extension) const
{
    return Grundmetoder::erDetEnTekstfil(extension);
}

bool BrowserPart::hasDocument() const
{
    return m_wb.documents().active() != nullptr;
}

bool BrowserPart::saveAs(const QString& filnavnet)
{
    return m_wb.documents().GemSom(m_wb.documents().active(), filnavnet);
}

QString BrowserPart::filePanelFolder() const
{
    return m_wb.folderView().folder();
}

void BrowserPart::shellOpen(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void BrowserPart::showHelp(const QString& topic)
{
    Q_UNUSED(topic)
}
