// SPDX-License-Identifier: GPL-3.0-or-later
#include "medlemstabel.h"

#include <QStringList>

namespace {

// One row of tabel: the member `medlem` of an object of type `type` gives an object of type
// `resultat`. All three are lower-case words, and lookups compare them exactly.
struct Raekke {
    const char* type;
    const char* medlem;
    // May name a type that has no row in rapporter, such as "textstream"; slaaMedlemOp then treats
    // an object of that type as unknown, so a chain of derived types stops there.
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
    { "application", "windows", "shellwindows" },
    { "shellwindows", "item", "shellwindow" },
    { "createscript", "error", "wshremoteerror" },
    // WMI's helpers. Methods_ and Qualifiers_ lose their underscore as Properties_ does.
    { "swbemobject", "methods", "swbemmethodset" },
    { "swbemobject", "qualifiers", "swbemqualifierset" },
    { "swbemproperty", "qualifiers", "swbemqualifierset" },
    { "swbemmethodset", "item", "swbemmethod" },
    { "swbemmethod", "inparameters", "swbemobject" },
    { "swbemmethod", "outparameters", "swbemobject" },
    { "swbemmethod", "qualifiers", "swbemqualifierset" },
    { "swbemqualifierset", "item", "swbemqualifier" },
    { "swbemnamedvalueset", "add", "swbemnamedvalue" },
    { "swbemnamedvalueset", "item", "swbemnamedvalue" },
    // ADO.
    { "connection", "execute", "recordset" },
    { "connection", "openschema", "recordset" },
    { "connection", "errors", "errors" },
    { "command", "activeconnection", "connection" },
    { "command", "execute", "recordset" },
    { "command", "parameters", "parameters" },
    { "command", "createparameter", "parameter" },
    { "recordset", "fields", "fields" },
    { "recordset", "nextrecordset", "recordset" },
    { "fields", "item", "field" },
    { "parameters", "item", "parameter" },
    { "errors", "item", "error" },
    // MSXML: requests and the document tree.
    { "xmlhttp", "responsexml", "domdocument" },
    { "serverxmlhttp", "responsexml", "domdocument" },
    { "domdocument", "documentelement", "ixmldomelement" },
    { "domdocument", "createelement", "ixmldomelement" },
    { "domdocument", "createtextnode", "ixmldomnode" },
    { "domdocument", "createcomment", "ixmldomnode" },
    { "domdocument", "createattribute", "ixmldomnode" },
    { "domdocument", "createcdatasection", "ixmldomnode" },
    { "domdocument", "createprocessinginstruction", "ixmldomnode" },
    { "domdocument", "appendchild", "ixmldomnode" },
    { "domdocument", "selectsinglenode", "ixmldomnode" },
    { "domdocument", "selectnodes", "ixmldomnodelist" },
    { "domdocument", "getelementsbytagname", "ixmldomnodelist" },
    { "domdocument", "parseerror", "ixmldomparseerror" },
    { "domdocument", "validate", "ixmldomparseerror" },
    { "ixmldomnode", "appendchild", "ixmldomnode" },
    { "ixmldomnode", "childnodes", "ixmldomnodelist" },
    { "ixmldomnode", "clonenode", "ixmldomnode" },
    { "ixmldomnode", "firstchild", "ixmldomnode" },
    { "ixmldomnode", "insertbefore", "ixmldomnode" },
    { "ixmldomnode", "lastchild", "ixmldomnode" },
    { "ixmldomnode", "nextsibling", "ixmldomnode" },
    { "ixmldomnode", "ownerdocument", "domdocument" },
    { "ixmldomnode", "parentnode", "ixmldomnode" },
    { "ixmldomnode", "previoussibling", "ixmldomnode" },
    { "ixmldomnode", "removechild", "ixmldomnode" },
    { "ixmldomnode", "replacechild", "ixmldomnode" },
    { "ixmldomnode", "selectnodes", "ixmldomnodelist" },
    { "ixmldomnode", "selectsinglenode", "ixmldomnode" },
    { "ixmldomnodelist", "item", "ixmldomnode" },
    { "ixmldomnodelist", "nextnode", "ixmldomnode" },
    { "ixmldomelement", "appendchild", "ixmldomnode" },
    { "ixmldomelement", "childnodes", "ixmldomnodelist" },
    { "ixmldomelement", "getelementsbytagname", "ixmldomnodelist" },
    { "ixmldomelement", "selectnodes", "ixmldomnodelist" },
    { "ixmldomelement", "selectsinglenode", "ixmldomnode" },
    // Windows Installer.
    { "installer", "opendatabase", "database" },
    { "installer", "createrecord", "record" },
    { "installer", "lasterrorrecord", "record" },
    { "database", "openview", "view" },
    { "database", "primarykeys", "record" },
    { "view", "fetch", "record" },
    { "view", "columninfo", "record" },
    // Windows Update.
    { "session", "createupdatesearcher", "updatesearcher" },
    { "session", "createupdatedownloader", "updatedownloader" },
    { "session", "createupdateinstaller", "updateinstaller" },
    { "updatesearcher", "search", "searchresult" },
    { "searchresult", "updates", "updatecoll" },
    { "updatecoll", "item", "update" },
    { "updatedownloader", "updates", "updatecoll" },
    { "updatedownloader", "download", "installationresult" },
    { "updateinstaller", "updates", "updatecoll" },
    { "updateinstaller", "install", "installationresult" },
    { "updateinstaller", "uninstall", "installationresult" },
    // Directory objects: a container hands out the objects in it.
    { "iads", "create", "iads" },
    { "iads", "getobject", "iads" },
    { "iads", "movehere", "iads" },
    // The firewall and mail.
    { "fwmgr", "localpolicy", "fwpolicy" },
    { "fwpolicy", "currentprofile", "fwprofile" },
    { "fwpolicy", "getprofilebytype", "fwprofile" },
    { "message", "configuration", "configuration" },
    { "message", "fields", "fields" },
    { "configuration", "fields", "fields" },
    { "arraylist", "clone", "arraylist" },
};

// Pairs an object type with the text reported for a member that tabel does not list; a type's row
// here is what makes slaaMedlemOp treat it as known at all.
struct TypeRapport {
    const char* type;
    // Returned as stored, leading ". " included; slaaMedlemOp adds nothing to it.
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
    { "shellwindows", ". ShellWindows..." },
    { "swbemproperty", ". SWbemProperty..." },
    { "swbemmethodset", ". SWbemMethodSet..." },
    { "swbemmethod", ". SWbemMethod..." },
    { "swbemqualifierset", ". SWbemQualifierSet..." },
    { "swbemnamedvalueset", ". SWbemNamedValueSet..." },
    { "connection", ". Connection..." },
    { "command", ". Command..." },
    { "recordset", ". Recordset..." },
    { "fields", ". Fields..." },
    { "parameters", ". Parameters..." },
    { "errors", ". Errors..." },
    { "xmlhttp", ". XMLHTTP..." },
    { "serverxmlhttp", ". ServerXMLHTTP..." },
    { "domdocument", ". DOMDocument..." },
    { "ixmldomnode", ". IXMLDOMNode..." },
    { "ixmldomnodelist", ". IXMLDOMNodeList..." },
    { "ixmldomelement", ". IXMLDOMElement..." },
    { "installer", ". Installer..." },
    { "database", ". Database..." },
    { "view", ". View..." },
    { "session", ". Session..." },
    { "updatesearcher", ". UpdateSearcher..." },
    { "searchresult", ". SearchResult..." },
    { "updatecoll", ". UpdateColl..." },
    { "updatedownloader", ". UpdateDownloader..." },
    { "updateinstaller", ". UpdateInstaller..." },
    { "iads", ". IADs..." },
    { "fwmgr", ". FwMgr..." },
    { "fwpolicy", ". FwPolicy..." },
    { "message", ". Message..." },
    { "configuration", ". Configuration..." },
    { "arraylist", ". ArrayList..." },
};

// A collection type and the type of each element a For Each over it yields; elementTypeAf reads
// these.
struct Samling {
    const char* samling;
    // An element type may itself have rows in tabel: "swbemobjectset" yields "swbemobject", whose
    // members slaaMedlemOp can resolve further.
    const char* element;
};

// Matched on the whole collection name. "iads" maps to itself because a directory container yields
// further directory objects. A name missing here makes elementTypeAf return an empty string.
constexpr Samling samlinger[] = {
    { "subfolders", "folder" },
    { "files", "file" },
    { "folders", "folder" },
    { "drives", "drive" },
    { "swbemobjectset", "swbemobject" },
    { "swbempropertyset", "swbemproperty" },
    { "folderitems", "folderitem" },
    { "shellwindows", "shellwindow" },
    { "swbemmethodset", "swbemmethod" },
    { "swbemqualifierset", "swbemqualifier" },
    { "swbemnamedvalueset", "swbemnamedvalue" },
    { "fields", "field" },
    { "parameters", "parameter" },
    { "errors", "error" },
    { "ixmldomnodelist", "ixmldomnode" },
    { "updatecoll", "update" },
    { "iads", "iads" },
};

// Maps the first word of a GetObject path, stored in lower case and without its colon, to the type
// that path gives.
struct Moniker {
    // Compared whole against the caller's word; no row is a prefix match.
    const char* moniker;
    const char* type;
};

// The first word of a GetObject path: WMI, and the directory's LDAP, global catalogue and
// local accounts (WinNT).
constexpr Moniker monikere[] = {
    { "winmgmts", "swbemservices" },
    { "ldap", "iads" },
    { "gc", "iads" },
    { "winnt", "iads" },
};

} // namespace

// Two linear scans: rapporter decides whether the type is known, then tabel gives the member's
// type. ("filesystemobject", "getfile") gives kendtType true, resultat "file" and rapport ".
// FileSystemObject...". ("filesystemobject", "buildpath") gives kendtType true, an empty resultat
// and the same rapport. ("textstream", "write") gives kendtType false with both strings empty.
MedlemsOpslag slaaMedlemOp(QStringView type, QStringView medlem)
{
    MedlemsOpslag svar;
    // The comparison is exact and case-sensitive, so the caller must pass the tokeniser's
    // lower-case words; "FileSystemObject" would not match.
    for (const TypeRapport& r : rapporter) {
        if (type == QLatin1String(r.type)) {
            svar.kendtType = true;
            svar.rapport = QString::fromLatin1(r.rapport);
            // Each type occurs once in rapporter, so stopping at the first hit loses nothing.
            break;
        }
    }
    // An unknown type returns at once: tabel is not searched and rapport stays empty.
    if (!svar.kendtType)
        return svar;
    // The same member name gives different types on different objects; "item" gives a different
    // type for each collection. The row must therefore match type and member together, and the
    // first matching row wins.
    for (const Raekke& r : tabel) {
        if (type == QLatin1String(r.type) && medlem == QLatin1String(r.medlem)) {
            svar.resultat = QString::fromLatin1(r.resultat);
            break;
        }
    }
    // rapport is set for every known type, including when the member was found, so resultat and
    // not rapport tells whether the member is listed.
    return svar;
}

// "winmgmts" gives "swbemservices", while "WinMgmts", "winmgmts:" or any unlisted word gives an
// empty string.
QString monikerType(QStringView moniker)
{
    for (const Moniker& m : monikere) {
        if (moniker == QLatin1String(m.moniker))
            return QString::fromLatin1(m.type);
    }
    return {};
}

// Linear scan of samlinger: "subfolders" and "folders" both give "folder" and "updatecoll" gives
// "update". A non-collection type such as "folder" gives an empty string.
QString elementTypeAf(QStringView samling)
{
    for (const Samling& s : samlinger) {
        if (samling == QLatin1String(s.samling))
            return QString::fromLatin1(s.element);
    }
    return {};
}

// Gathers every type that derivation can reach: member results, then collection elements, then
// moniker types. A type that only ever starts a chain is absent: "wscript" never appears as a
// result, element or moniker type, so it is not listed.
QStringList alleAfledteTyper()
{
    QStringList typer;
    for (const Raekke& r : tabel)
        typer.append(QString::fromLatin1(r.resultat));
    for (const Samling& s : samlinger)
        typer.append(QString::fromLatin1(s.element));
    for (const Moniker& m : monikere)
        typer.append(QString::fromLatin1(m.type));
    // Many rows share a type ("folder" comes from several members and from two collections);
    // removeDuplicates keeps each first occurrence, so tabel's order leads.
    typer.removeDuplicates();
    return typer;
}
