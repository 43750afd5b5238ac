#include "medlemstabel.h"

#include <QStringList>

namespace {

struct Raekke {
    const char* type;
    const char* medlem;
    const char* resultat;
};

// Members that give an object, and the type each gives.
constexpr Raekke tabel[] = {
    { "wscript", "arguments", "arguments" },
    { "wscript", "stdout", "textstream" },
    { "wscript", "stdin", "textstream" },
    { "wscript", "stderr", "textstream" },
    { "arguments", "named", "named" },
    { "arguments", "unnamed", "unnamed" },
    { "shell", "environment", "environment" },
    { "shell", "exec", "exec" },
    { "shell", "specialfolders", "specialfolders" },
    { "shell", "createshortcut", "createshortcut" },
    { "exec", "stdout", "textstream" },
    { "exec", "stdin", "textstream" },
    { "exec", "stderr", "textstream" },
    { "network", "enumnetworkdrives", "enumnetworkdrives" },
    { "network", "enumprinterconnections", "enumprinterconnections" },
    { "filesystemobject", "createfolder", "folder" },
    { "filesystemobject", "getfolder", "folder" },
    { "filesystemobject", "getspecialfolder", "folder" },
    { "filesystemobject", "createtextfile", "textstream" },
    { "filesystemobject", "opentextfile", "textstream" },
    { "filesystemobject", "drives", "drives" },
    { "filesystemobject", "getdrive", "drive" },
    { "filesystemobject", "getfile", "file" },
    { "filesystemobject", "getstandardstream", "getstandardstream" },
    { "drive", "rootfolder", "folder" },
    { "file", "openastextstream", "textstream" },
    { "file", "parentfolder", "folder" },
    { "folder", "createtextfile", "textstream" },
    { "folder", "files", "files" },
    { "folder", "parentfolder", "folder" },
    { "folder", "subfolders", "subfolders" },
    { "wshcontroller", "createscript", "createscript" },
    // WMI. Members ending in "_" lose the underscore in the tokeniser: properties_ is
    // "properties".
    { "swbemlocator", "connectserver", "swbemservices" },
    { "swbemservices", "execquery", "swbemobjectset" },
    { "swbemservices", "instancesof", "swbemobjectset" },
    { "swbemservices", "subclassesof", "swbemobjectset" },
    { "swbemservices", "associatorsof", "swbemobjectset" },
    { "swbemservices", "referencesof", "swbemobjectset" },
    { "swbemservices", "get", "swbemobject" },
    { "swbemobjectset", "item", "swbemobject" },
    { "swbemobjectset", "itemindex", "swbemobject" },
    { "swbemobject", "properties", "swbempropertyset" },
    { "swbemobject", "path", "swbemobjectpath" },
    { "swbemobject", "instances", "swbemobjectset" },
    { "swbemobject", "subclasses", "swbemobjectset" },
    { "swbemobject", "associators", "swbemobjectset" },
    { "swbemobject", "references", "swbemobjectset" },
    { "swbempropertyset", "item", "swbemproperty" },
    // The shell's own folders (Shell.Application).
    { "application", "namespace", "shellfolder" },
    { "application", "browseforfolder", "shellfolder" },
    { "shellfolder", "items", "folderitems" },
    { "shellfolder", "parsename", "folderitem" },
    { "shellfolder", "self", "folderitem" },
    { "shellfolder", "parentfolder", "shellfolder" },
    { "folderitems", "item", "folderitem" },
    { "folderitem", "getfolder", "shellfolder" },
};

struct TypeRapport {
    const char* type;
    const char* rapport;
};

// What an unlisted member of each type is reported as.
constexpr TypeRapport rapporter[] = {
    { "wscript", ". WScript..." },
    { "arguments", ". Arguments..." },
    { "shell", ". Shell..." },
    { "exec", ". Exec..." },
    { "network", ". Network..." },
    { "filesystemobject", ". FileSystemObject..." },
    { "drive", ". Drive..." },
    { "file", ". File..." },
    { "folder", ". Folder..." },
    { "wshcontroller", ". WshController???" },
    { "swbemlocator", ". SWbemLocator..." },
    { "swbemservices", ". SWbemServices..." },
    { "swbemobjectset", ". SWbemObjectSet..." },
    { "swbemobject", ". SWbemObject..." },
    { "swbempropertyset", ". SWbemPropertySet..." },
    { "application", ". Application..." },
    { "shellfolder", ". ShellFolder..." },
    { "folderitems", ". FolderItems..." },
    { "folderitem", ". FolderItem..." },
};

struct Samling {
    const char* samling;
    const char* element;
};

constexpr Samling samlinger[] = {
    { "subfolders", "folder" },
    { "files", "file" },
    { "folders", "folder" },
    { "drives", "drive" },
    { "swbemobjectset", "swbemobject" },
    { "swbempropertyset", "swbemproperty" },
    { "folderitems", "folderitem" },
};

} // namespace

MedlemsOpslag slaaMedlemOp(QStringView type, QStringView medlem)
{
    MedlemsOpslag svar;
    for (const TypeRapport& r : rapporter) {
        if (type == QLatin1String(r.type)) {
            svar.kendtType = true;
            svar.rapport = QString::fromLatin1(r.rapport);
            break;
        }
    }
    if (!svar.kendtType)
        return svar;
    for (const Raekke& r : tabel) {
        if (type == QLatin1String(r.type) && medlem == QLatin1String(r.medlem)) {
            svar.resultat = QString::fromLatin1(r.resultat);
            break;
        }
    }
    return svar;
}

QString monikerType(QStringView moniker)
{
    return moniker == u"winmgmts" ? QStringLiteral("swbemservices") : QString();
}

QString elementTypeAf(QStringView samling)
{
    for (const Samling& s : samlinger) {
        if (samling == QLatin1String(s.samling))
            return QString::fromLatin1(s.element);
    }
    return {};
}

QStringList alleAfledteTyper()
{
    QStringList typer;
    for (const Raekke& r : tabel)
        typer.append(QString::fromLatin1(r.resultat));
    for (const Samling& s : samlinger)
        typer.append(QString::fromLatin1(s.element));
    typer.append(monikerType(u"winmgmts"));
    typer.removeDuplicates();
    return typer;
}
