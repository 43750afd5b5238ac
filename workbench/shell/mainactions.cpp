// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainactions.h"

#include "shared/widgets/appicons.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// One row per action; an empty key or icon string means none, since the constructor tests only
// their first character.
struct ActionDef {
    // The object name, which is both get's key and the word the menus below use.
    const char* name;
    // UTF-8 text with & before the mnemonic letter; the tooltip is derived from it.
    const char* caption;
    // A shortcut in QKeySequence's text form, such as Ctrl+Alt+S.
    const char* key;
    // The status tip, which Qt shows in the status bar while the action is hovered in a menu.
    const char* hint;
    // A themed icon name passed to themedIcon.
    const char* icon;
    // The help actions marked so are enabled by InfoKobling and InfoPart when they connect them.
    bool pending; // its work arrives later: shown, disabled
};

// Every action of the main window. The menus below refer to them by name.
const ActionDef kActions[] = {
    { "FileNew1", "&Nyt dokument", "Ctrl+N", "Skaber en ny fil af satte type: Ctrl+N",
        "document-new", false },
    { "AnewFile", "Ny &fil...", "Ctrl+D",
        "Bestem dokumenttype eller åben nyt dokument ud fra kliche", "document-new-from-template",
        false },
    { "FileOpen1", "&Hent...", "Ctrl+O", "Henter en eksisterende fil: Ctrl+O", "document-open",
        false },
    { "AIndforAuto", "Indfør automatisk", "",
        "Indfører automatisk fil og mappe i seneste filer og mapper, når dokument lukkes", "",
        false },
    { "Bestemmapper1", "Bestem mapper...", "", "Bestem mapper for bestemte handlinger",
        "folder-new", false },
    { "AGem", "&Gem", "Ctrl+S", "Gemmer aktuelle fil: Ctrl+S", "document-save", false },
    { "FileSaveAs1", "Gem &som...", "Ctrl+Alt+S",
        "Gemmer aktuelle fil med et andet navn: Ctrl+Alt+S", "document-save-as", false },
    { "AgemAlle", "Gem &alle dokumenter", "", "Gemmer alle ændrede dokumenter", "document-save-all",
        false },
    { "FileExit1", "Luk &program", "Ctrl+Q", "Lukker hele programmet: Ctrl+Q", "application-exit",
        false },
    { "EditUndo1", "&Annuller", "Ctrl+Z", "Omvender sidste aktion (Ctrl+Z samt Ctrl+Y)",
        "edit-undo", false },
    { "EditCut1", "&Klip", "Ctrl+X", "Klipper det valgte og kopierer det til klipbordet (Ctrl+X)",
        "edit-cut", false },
    { "EditCopy1", "Ko&pier", "Ctrl+C", "Kopoierer det valgte til klipbordet (Ctrl+C)", "edit-copy",
        false },
    { "EditPaste1", "&Sæt ind", "Ctrl+V", "Indsætter klipbordets indhold (Ctrl+V)", "edit-paste",
        false },
    { "pasteFromInfo", "Indsæt fra hjemmeside", "Ctrl+W",
        "Indsætter tekst, der er kopieret fra hjemmeside: Ctrl+W", "edit-paste-as-text", false },
    { "EditDelete1", "Slet &valgte", "Del", "Sletter valgte", "edit-delete", false },
    { "EditSelectAll1", "Vælg &alt", "Ctrl+A", "Vælger hele dokumentet", "edit-select-all", false },
    { "AFind", "&Find...", "Ctrl+F", "Finder specificeret tekst", "edit-find", false },
    { "AErstat", "&Erstat...", "Ctrl+E", "Finder given tekst og erstatter den med anden tekst",
        "edit-find-replace", false },
    { "AFindNaeste", "Find &næste", "F3", "Finder næste forekomst af søgeteksten: F3",
        "go-down-search", false },
    { "AFindDok", "Find i &dokumenter...", "F10",
        "Find/erstat i åbne dokumenter, samt find i biblioteks dokumenter", "edit-find", false },
    { "ABMlist", "Bogmærke panel...", "F11", "Vis/skjul bogmærkepanel", "bookmarks", false },
    { "AObjektstruktur", "Objektstruktur...", "", "Vis/skjul objektstrukturen", "view-list-tree",
        false },
    { "AeksForm", "Beskrivelseboks...", "", "Vis/Skjul udskrift og forklaringsboks", "documentinfo",
        false },
    { "Afilelist", "Filpanel...", "F12", "Vis/skjul filpanelet", "view-sidetree", false },
    { "ABestemFiltyper", "Bestem filtyper...", "", "Bestem hvilke filtyper, der kan vælges",
        "document-properties", false },
    { "AKommandoboks", "Kørboks...", "F8", "Åbner kommandoboksen", "system-run", false },
    { "AProblemer", "Problemer...", "", "Vis/skjul listen over problemer i aktuelle script",
        "dialog-warning", false },
    { "AVbsMarker", "Fejlmarkeringer i scripts", "",
        "Marker fejl og mistænkelige steder i VBScript mens der skrives", "", false },
    { "AWmiBar", "WMI værktøjslinie...", "", "Vis/Skjul WMI panelet", "network-server", false },
    { "AUrlBar", "Url værktøjslinie...", "", "Vis/Skjul url panelet", "internet-web-browser",
        false },
    { "AStrukturprogram", "Strukturprogrammet...", "", "Program til redigering af objektstrukturen",
        "", false },
    { "AKonstruktor", "Struktur konstruktøren...", "",
        "Program til redigering af opgaver samt oprettelse af andre strukturer", "", false },
    { "AInfostrukturer", "Informationsstrukturer...", "",
        "Program til visning af strukturer med tekstredigerings mulighed", "", false },
    { "AOpgaver", "Opgaver...", "", "Opgaveprogrammet", "", false },
    { "AProgInfo", "Information...", "", "Information om programmerne", "", true },
    { "AInternBrowser", "Intern browser...", "", "Start den interne browser",
        "internet-web-browser", false },
    { "WindowCascade1", "&Kascade", "", "Dokumenterne lagt over hinanden", "", true },
    { "WindowTileVertical1", "&Vertikalt", "", "Dokumenterne side om side", "", true },
    { "WindowTileHorizontal1", "&Horisontalt", "", "Dokumenterne under hinanden", "", true },
    { "WindowMinimizeAll1", "&Minimer alt", "", "Minimer alle dokumenter", "", true },
    { "FileClose1", "&Luk dokument", "", "Lukker aktuelle dokument", "document-close", false },
    { "AlukAlle", "Luk alle &dokumenter", "", "Lukker alle dokumenter", "window-close", false },
    { "AUdseendeLys", "Lyst udseende", "", "Iceberg Classico i lyse farver (fra næste start)", "",
        false },
    { "AUdseendeMoerk", "Mørkt udseende", "", "Iceberg Classico i mørke farver (fra næste start)",
        "", false },
    { "AUdseendeSkrivebord", "Udseende som skrivebordet", "",
        "Lyst eller mørkt, som skrivebordet foretrækker (fra næste start)", "", false },
    { "AInformation", "Information...", "F1", "Program information", "help-contents", true },
    { "AGenveje", "Genvejstaster...", "", "Se programmets genvejstaster", "", true },
    { "AScriptInfo", "Script information...", "", "Wscript og vbScript information", "", true },
    { "AHjemmeside", "Hjemmeside...", "", "Programmets hjemmeside", "go-home", false },
    { "ASendKritik", "Send kritik...", "", "Send kritik og forslag", "mail-send", false },
    { "AVersion", "Version information...", "", "Version information", "help-about", true },
    { "AOm", "&Om programmet...", "", "Informationer om programmet", "help-about", true },
    { "Ago", "Kør scriptet", "F9", "F9: Kør scriptet", "media-playback-start", false },
    { "AKorOutput", "Kør i outputvindue", "Shift+F9",
        "Kør scriptet og vis dets output nederst i vinduet: Shift+F9", "system-run", false },
    { "AgoEdit", "Rediger i andet program", "",
        "Åbner dukumentet til redigering i andet program (hvis associeret)", "document-edit",
        false },
    { "Amusikvideo", "Aktiver script", "",
        "Kørknappen: Udfør script eller andet relevant. Opdater eventuelt fillisten bagefter.",
        "media-playback-start", false },
    { "Adosmode", "Kør som cscript", "", "Udfør script, der skal køres som cscript",
        "utilities-terminal", false },
    { "AKonsol", "Konsol...", "", "Kør kommandoboksens kommando i en konsol", "utilities-terminal",
        false },
    { "AWebbrowser", "Åben url i browser", "", "Åben adressen i den valgte browser",
        "internet-web-browser", false },
    { "AIndsaetBM", "Indsæt bogmærke", "F2",
        "F2: Indsæt valgte tekst (eller hele linien) i bogmærkelisten", "bookmark-new", false },
    { "APrint", "Udskriv dokument...", "Ctrl+P", "Udskriv aktuelle dokument", "document-print",
        false },
    { "RichEditBold1", "&Fed skrift", "Ctrl+B", "Fed skrift", "format-text-bold", false },
    { "RichEditItalic1", "&Kursiv", "Ctrl+I", "Kursiv", "format-text-italic", false },
    { "RichEditUnderline1", "&Understreg", "Ctrl+U", "Understreg", "format-text-underline", false },
    { "RichEditAlignLeft1", "&Venstrestillet", "", "Venstrestillet", "format-justify-left", false },
    { "RichEditAlignRight1", "&Højrestiller", "", "Højrestiller", "format-justify-right", false },
    { "RichEditAlignCenter1", "&Centreret", "", "Centreret", "format-justify-center", false },
    { "RichEditBullets1", "&Prik", "", "Punktopstilling", "format-list-unordered", false },
    { "AVaelgFont", "Vælg &Font...", "", "Fonte", "preferences-desktop-font", false },
    { "AVaelgFarve", "Vælg F&arve...", "", "Farver", "color-picker", false },
    { "AdokuInfo", "&Dokument information", "", "Oplysninger om aktuelle dokument...",
        "documentinfo", false },
    { "AopdelLinier", "Linier opdeles", "", "Opdeler linier der går ud over skrivefeltet", "",
        false },
    { "Asimpel", "&Simpel tekstformat", "", "Modsat RichText (rtf)", "", false },
    { "ADocScript", "Dokumentet er et script", "", "Dokumentet er et script", "", false },
    { "AIndsaetSeneste", "Indsæt i Seneste filer", "", "Indsæt dokumentet i menuen Seneste filer",
        "", false },
    { "Aprogdir", "Scriptmappe", "", "Skift til scriptmappen", "folder-script", false },
    { "Aopgavedir", "Opgavemappe", "", "Skift til opgavemappen", "folder-documents", false },
    { "Awmidir", "WMI mappe", "", "Skift til WMI mappen", "folder-network", false },
    { "AskiftDir", "Automatisk mappeskift", "",
        "Skift automatisk mappe når der fokuseres på nyt dokument", "", false },
    { "AinsertInBibliste", "Gem aktuelle bibliotek", "",
        "Gem aktuelle bibliotek i menuen Seneste mapper", "", false },
    { "ASaetFont", "Sæt font for nye dokumenter", "", "Sæt font for nye dokumenter", "", false },
};

// The main menu: a caption, then action names; "-" is a separator, ">" opens a submenu.
struct MenuDef {
    // The menu bar title, with & before its mnemonic letter.
    const char* caption;
    // Read in order; any entry that is neither a separator nor a submenu is an action name passed
    // to get.
    std::initializer_list<const char*> entries;
};

// The menus appear on the bar in this order. Actions of kActions that no entry names, such as the
// rich-text formatting ones, get no place in the menu bar from buildMenus and are reachable
// through get.
const MenuDef kMenus[] = {
    { "&Fil",
        { "FileNew1", "AnewFile", "FileOpen1", "-", ">Seneste filer", ">Seneste mapper",
            "AIndforAuto", "-", "Bestemmapper1", "-", "AGem", "FileSaveAs1", "AgemAlle", "-",
            "FileExit1" } },
    { "&Rediger",
        { "EditUndo1", "-", "EditCut1", "EditCopy1", "EditPaste1", "pasteFromInfo", "EditDelete1",
            "EditSelectAll1", "-", "AFind", "AFindNaeste", "AErstat", "AFindDok", "-",
            "ABMlist" } },
    { "&Bokse",
        { "AObjektstruktur", "AeksForm", "Afilelist", "ABestemFiltyper", "AKommandoboks", "-",
            "AWmiBar", "AUrlBar", "-", "AProblemer", "AVbsMarker" } },
    { "&Programmer",
        { "AStrukturprogram", "AKonstruktor", "AInfostrukturer", "-", "AOpgaver", "AProgInfo", "-",
            "AInternBrowser", "-", "Ago", "AKorOutput" } },
    { "&Vindue",
        { "WindowCascade1", "WindowTileVertical1", "WindowTileHorizontal1", "WindowMinimizeAll1",
            "-", "FileClose1", "AlukAlle", "-", "AUdseendeLys", "AUdseendeMoerk",
            "AUdseendeSkrivebord" } },
    { "&Information",
        { "AInformation", "AGenveje", "AScriptInfo", "-", "AHjemmeside", "ASendKritik", "-",
            "AVersion" } },
};

} // namespace

// Creates each action with owner as its QObject parent, so owner deletes them all; the hash holds
// plain pointers keyed by the object name. Were a name to occur twice, QHash::insert would keep
// only the later action under it.
MainActions::MainActions(QObject* owner)
{
    for (const ActionDef& d : kActions) {
        // The caption is read as UTF-8 because several contain Danish letters such as æ and ø.
        auto* a = new QAction(QString::fromUtf8(d.caption), owner);
        // The name is plain ASCII in every row and becomes both the object name and the hash key.
        a->setObjectName(QString::fromLatin1(d.name));
        if (*d.key)
            a->setShortcut(QKeySequence(QString::fromLatin1(d.key)));
        a->setStatusTip(QString::fromUtf8(d.hint));
        // The tooltip is the caption without mnemonics or ellipses: Ko&pier gives Kopier, and
        // Bestem filtyper... gives Bestem filtyper; every & and every ... is removed.
        a->setToolTip(QString::fromUtf8(d.caption).remove(u'&').remove(QStringLiteral("...")));
        if (*d.icon)
            a->setIcon(themedIcon(d.icon));
        // Pending actions start disabled but are still created and placed in their menus.
        if (d.pending)
            a->setEnabled(false);
        // Keyed by objectName, so the key always matches the name in the row.
        m_actions.insert(a->objectName(), a);
    }
    // These fourteen, all in the table above, become checkable so they toggle their own checked
    // state when triggered; get finds each of them.
    for (const char* name : { "AIndforAuto", "Afilelist", "AKommandoboks", "AUrlBar", "AWmiBar",
             "AopdelLinier", "Asimpel", "ADocScript", "RichEditBold1", "RichEditItalic1",
             "RichEditUnderline1", "RichEditBullets1", "AskiftDir", "AVbsMarker" })
        get(QString::fromLatin1(name))->setCheckable(true);
}

// A name not in the hash gives nullptr, QHash::value's default.
QAction* MainActions::get(const QString& name) const
{
    return m_actions.value(name);
}

// Adds one menu per kMenus row to bar and stores the two recent submenus and their disabled
// heading items in the members.
void MainActions::buildMenus(QMenuBar* bar) const
{
    // kMenus rows become menu bar menus in order; calling this twice would add a second set.
    for (const MenuDef& m : kMenus) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(m.caption));
        for (const char* entry : m.entries) {
            // Only the first character decides the kind: - a separator, > a submenu named by the
            // rest.
            if (entry[0] == '-') {
                menu->addSeparator();
            } else if (entry[0] == '>') {
                // entry + 1 skips the >, so the submenu is titled Seneste filer or Seneste mapper.
                QMenu* sub = menu->addMenu(QString::fromUtf8(entry + 1));
                // Seneste filer is the files submenu; any other submenu name counts as folders, so
                // with one more > entry the later one would replace m_recentFolders.
                const bool files = QLatin1String(entry + 1) == QLatin1String("Seneste filer");
                // The heading reads Filer or Mapper by the same test.
                QAction* header
                    = sub->addAction(files ? QStringLiteral("Filer") : QStringLiteral("Mapper"));
                header->setEnabled(false); // a heading over the list
                (files ? m_recentFiles : m_recentFolders) = sub;
                (files ? m_recentFilesHeader : m_recentFoldersHeader) = header;
            } else {
                // The action added is the same QAction object that get hands out, so its enabled
                // and checked state and its connections are shared with every other place it is
                // shown.
                menu->addAction(get(QString::fromLatin1(entry)));
            }
        }
    }
}
