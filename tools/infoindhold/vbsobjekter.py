# SPDX-License-Identifier: GPL-3.0-or-later
"""VBS.txt's object pages: one page for every node of the shipped object structure, made
from its one-line definition, the example setup of its object and the notes in
kilder/vbs-noter/*.txt (written per object or member, and per statement, function, keyword,
operator or constant of the language; a note replaces the made example)."""
import html
import os
import re

SLAGS = {
    "0": "objekt", "1": "metode", "2": "egenskab", "3": "sætning", "4": "funktion",
    "5": "konstant", "6": "hændelse", "7": "gruppe", "8": "nøgleord",
}

# File system examples work in a folder of their own under the temporary folder, with a
# text file and a subfolder in it, and remove it again at the end.
ARBEJDE = [
    'Set fso = CreateObject("Scripting.FileSystemObject")',
    'arbejde = fso.BuildPath(fso.GetSpecialFolder(2), "Ravnpen eksempel")',
    "If fso.FolderExists(arbejde) Then fso.DeleteFolder arbejde, True",
    "fso.CreateFolder arbejde",
    'fso.CreateFolder arbejde & "\\Mappe"',
    'Set ny = fso.CreateTextFile(arbejde & "\\notat.txt", True)',
    'ny.WriteLine "Første linje"',
    'ny.WriteLine "Anden linje"',
    "ny.Close",
]
RYD_OP = ["fso.DeleteFolder arbejde, True"]

# An in-memory table with two rows, and a small XML document, for the ADO and MSXML pages.
RECORDSET = [
    'Set rs = CreateObject("ADODB.Recordset")', "rs.CursorLocation = 3",
    'rs.Fields.Append "Navn", 200, 40', 'rs.Fields.Append "Alder", 3', "rs.Open",
    'rs.AddNew Array("Navn", "Alder"), Array("Jens", 41)',
    'rs.AddNew Array("Navn", "Alder"), Array("Mette", 29)', "rs.Update", "rs.MoveFirst",
]
XML = [
    'Set xml = CreateObject("MSXML2.DOMDocument.6.0")', "xml.async = False",
    "xml.loadXML \"<kunder><kunde by='Aarhus'>Jens</kunde><kunde by='Odense'>Mette</kunde>"
    "</kunder>\"",
]

# How an example gets hold of each object, by the variable name its definitions use.
OPSAET = {
    "WScript": [],
    "args": ["Set args = WScript.Arguments"],
    "named": ["Set named = WScript.Arguments.Named"],
    "unnamed": ["Set unnamed = WScript.Arguments.Unnamed"],
    "shell": ['Set shell = CreateObject("WScript.Shell")'],
    "env": ['Set shell = CreateObject("WScript.Shell")', 'Set env = shell.Environment("Process")'],
    "exec": ['Set shell = CreateObject("WScript.Shell")', 'Set exec = shell.Exec("cmd /c ver")'],
    "sf": ['Set shell = CreateObject("WScript.Shell")', "Set sf = shell.SpecialFolders"],
    "lnk": ARBEJDE + ['Set shell = CreateObject("WScript.Shell")',
                      'Set lnk = shell.CreateShortcut(arbejde & "\\Notesblok.lnk")'],
    "net": ['Set net = CreateObject("WScript.Network")'],
    "drev": ['Set net = CreateObject("WScript.Network")', "Set drev = net.EnumNetworkDrives"],
    "printere": ['Set net = CreateObject("WScript.Network")',
                 "Set printere = net.EnumPrinterConnections"],
    "ctl": ['Set ctl = CreateObject("WshController")'],
    "remote": ['Set ctl = CreateObject("WshController")',
               'Set remote = ctl.CreateScript("opgave.vbs", "server1")'],
    "fso": ARBEJDE,
    "drives": ['Set fso = CreateObject("Scripting.FileSystemObject")', "Set drives = fso.Drives"],
    "drv": ['Set fso = CreateObject("Scripting.FileSystemObject")',
            'Set drv = fso.GetDrive("C:")'],
    "fld": ARBEJDE + ['Set fld = fso.GetFolder(arbejde & "\\Mappe")'],
    "files": ARBEJDE + ["Set files = fso.GetFolder(arbejde).Files"],
    "subs": ARBEJDE + ["Set subs = fso.GetFolder(arbejde).SubFolders"],
    "fil": ARBEJDE + ['Set fil = fso.GetFile(arbejde & "\\notat.txt")'],
    "ts": ARBEJDE + ['Set ts = fso.OpenTextFile(arbejde & "\\notat.txt", 1)'],
    "std": ['Set fso = CreateObject("Scripting.FileSystemObject")',
            "Set std = fso.GetStandardStream(1)"],
    "dic": ['Set dic = CreateObject("Scripting.Dictionary")', 'dic.Add "dk", "Danmark"',
            'dic.Add "no", "Norge"'],
    "re": ['Set re = New RegExp', 're.Pattern = "(\\d+)-(\\d+)"', "re.Global = True"],
    "fund": ['Set re = New RegExp', 're.Pattern = "(\\d+)-(\\d+)"', "re.Global = True",
             'Set fund = re.Execute("Bus 5-12 og 7-30")'],
    "m": ['Set re = New RegExp', 're.Pattern = "(\\d+)-(\\d+)"',
          'Set m = re.Execute("Bus 5-12")(0)'],
    "grp": ['Set re = New RegExp', 're.Pattern = "(\\d+)-(\\d+)"',
            'Set grp = re.Execute("Bus 5-12")(0).SubMatches'],
    "Err": ["On Error Resume Next", "x = 1 / 0"],
    "rs": RECORDSET,
    "felter": RECORDSET + ["Set felter = rs.Fields"],
    "felt": RECORDSET + ['Set felt = rs.Fields("Navn")'],
    "strm": ['Set strm = CreateObject("ADODB.Stream")', "strm.Type = 2",
             'strm.Charset = "utf-8"', "strm.Open", 'strm.WriteText "Første linje", 1',
             'strm.WriteText "Anden linje", 1', "strm.Position = 0"],
    "xml": XML,
    "knude": XML + ['Set knude = xml.selectSingleNode("/kunder/kunde")'],
    "knuder": XML + ['Set knuder = xml.selectNodes("/kunder/kunde")'],
    "elem": XML + ["Set elem = xml.documentElement"],
    "parsefejl": ['Set xml = CreateObject("MSXML2.DOMDocument.6.0")', "xml.async = False",
                  'xml.loadXML "<a><b></a>"', "Set parsefejl = xml.parseError"],
    "liste": ['Set liste = CreateObject("System.Collections.ArrayList")', 'liste.Add "Mette"',
              'liste.Add "Anders"', 'liste.Add "Jens"'],
    "dt": ['Set dt = CreateObject("WbemScripting.SWbemDateTime")',
           'dt.Value = "20240324134500.000000+060"'],
    "inst": ['Set inst = CreateObject("WindowsInstaller.Installer")'],
    "post": ['Set inst = CreateObject("WindowsInstaller.Installer")',
             "Set post = inst.CreateRecord(2)", 'post.StringData(1) = "Ravnpen"',
             "post.IntegerData(2) = 42"],
}

# The objects below only read in their made examples: a member that acts (opens a dialog,
# deletes, sends, changes a service or the firewall) gets no example it could run by
# accident, nor one whose arguments a sample value cannot give.
WMI = ['Set svc = GetObject("winmgmts:{impersonationLevel=impersonate}!\\\\.\\root\\cimv2")']
SKAL = ARBEJDE + ['Set app = CreateObject("Shell.Application")', "Set mappe = app.NameSpace(arbejde)"]
FIREWALL = ['Set fw = CreateObject("HNetCfg.FwMgr")', "Set politik = fw.LocalPolicy"]
KUN_LAESNING = {
    "loc": ['Set loc = CreateObject("WbemScripting.SWbemLocator")'],
    "svc": WMI,
    "obj": WMI + ['For Each obj In svc.ExecQuery("SELECT * FROM Win32_OperatingSystem")',
                  "    Exit For", "Next"],
    "app": ['Set app = CreateObject("Shell.Application")'],
    "mappe": SKAL,
    "elementer": SKAL + ["Set elementer = mappe.Items"],
    "element": SKAL + ['Set element = mappe.ParseName("notat.txt")'],
    "fw": FIREWALL[:1], "politik": FIREWALL,
    "profil": FIREWALL + ["Set profil = politik.CurrentProfile"],
    "session": ['Set session = CreateObject("Microsoft.Update.Session")',
                'session.ClientApplicationID = "Ravnpen eksempel"'],
    "sysinfo": ['Set sysinfo = CreateObject("ADSystemInfo")'],
    "mail": ['Set mail = CreateObject("CDO.Message")',
             'mail.From = "Ravnpen <ravnpen@example.com>"', 'mail.To = "mette@example.com"',
             'mail.Subject = "Ugens rapport"', 'mail.TextBody = "Rapporten er vedhæftet."'],
    "refr": ['Set refr = CreateObject("WbemScripting.SWbemRefresher")'],
    "nv": ['Set nv = CreateObject("WbemScripting.SWbemNamedValueSet")', 'nv.Add "Sprog", "da"'],
}
OPSAET.update(KUN_LAESNING)
UDEN_EKSEMPEL = {"obj.Clone_", "obj.SpawnInstance_", "svc.AssociatorsOf", "svc.ReferencesOf",
                 "svc.ExecNotificationQuery", "svc.Get", "app.BrowseForFolder",
                 "profil.AuthorizedApplications", "profil.GloballyOpenPorts", "element.Verbs",
                 "element.GetLink", "app.Windows", "app.ServiceStart", "app.ServiceStop",
                 "element.Parent", "mail.AddAttachment", "mail.Attachments", "loc.Security_",
                 "svc.Security_", "nv.Add", "obj.Qualifiers_", "refr.Item"}


def kun_laesning_udelukker(var, titel, slags, syntaks, beskrivelse):
    """Whether a read-only object's member must go without a made example."""
    if var not in KUN_LAESNING:
        return False
    return (f"{var}.{titel}" in UDEN_EKSEMPEL or "FwPolicy2" in beskrivelse
            or (slags == "metode" and "(" not in syntaks))

# Writing members need the file opened for appending.
SKRIVE_TS = ARBEJDE + ['Set ts = fso.OpenTextFile(arbejde & "\\notat.txt", 8)']

# Sample values for the argument names the definitions use.
VAERDIER = {
    "tekst": '"Hej fra Ravnpen"', "udtryk": '"Hej fra Ravnpen"', "udtryk1": '"Hej"',
    "udtryk2 ...": '"verden"', "tal": "-7.25", "antal": "3", "start": "1", "dato": "Date",
    "tid": "Now", "indeks": "0", "værdi": "42", "vinkel": "1", "decimaler": "2",
    "millisekunder": "500", "sekunder": "5", "titel": '"Ravnpen"', "søgt": '"fra"',
    "ny": '"til"', "skilletegn": '" "', "interval": '"d"', "kode": "65", "unicode": "False",
    "tekst1": '"abc"', "tekst2": '"ABC"', "array": 'Array("a", "b", "c")',
    "variabel": "x", "måned": "3", "ugedag": "2", "år": "2024", "dag": "24", "time": "13",
    "minut": "45", "sekund": "0", "rød": "255", "grøn": "128", "blå": "0", "nummer": "2",
    "spørgsmål": '"Hvad hedder du?"', "knapper": "vbYesNo", "procedurenavn": '"Klik"',
    "sti": 'arbejde & "\\notat.txt"', "filnavn": 'arbejde & "\\notat.txt"',
    "mappe": 'arbejde & "\\Mappe"', "drev": '"C:"', "nøgle": '"dk"',
    "navn": '"Mappe"', "format": "2", "afslutningskode": "0",
    "progID": '"Scripting.Dictionary"', "dato1": "#1/1/2024#", "dato2": "Date",
    "type": '"Process"', "objekt": "WScript", "kommando": '"cmd /c echo Hej"',
    "vinduesstil": "0", "vent": "True", "taster": '"Hej"', "besked": '"Hej"',
    "beskrivelse": '"Egen fejl"', "mål": 'arbejde & "\\kopi.txt"',
    "kilde": 'arbejde & "\\notat.txt"', "overskriv": "True", "tving": "False",
    "medtag": "True", "sammenligning": "vbTextCompare", "forkortet": "True",
    "førsteDag": "vbMonday", "standardsvar": '"Ravn"', "dimension": "1", "iomode": "1",
    "opret": "False", "xpath": '"/kunder/kunde"', "felt": "1", "sql": '"SELECT * FROM Property"',
    "kriterium": '"Navn = \'Mette\'"', "produktkode": '"{00000000-0000-0000-0000-000000000000}"',
}

# Values that depend on the object: the name an environment, the named arguments or a
# folder's collections look up.
VAERDIER_FOR = {
    "env": {"navn": '"TEMP"'},
    "named": {"navn": '"fil"'},
    "sf": {"navn": '"Desktop"'},
    "files": {"navn": '"notat.txt"'},
    "subs": {"navn": '"Mappe"'},
    "drives": {"drev": '"C"'},
    "app": {"navn": '"PhysicalMemoryInstalled"'},
    "element": {"navn": '"System.Size"'},
}
# Members that make something new need a name that is not taken yet.
VAERDIER_FOR_MEDLEM = {
    "fso.CreateFolder": {"sti": 'arbejde & "\\Ny mappe"'},
    # Conversions and the arithmetic functions need a value they accept.
    "CBool": {"udtryk": "1"}, "CByte": {"udtryk": '"200"'}, "CCur": {"udtryk": "19.95"},
    "CDate": {"udtryk": '"2024-03-24"'}, "CDbl": {"udtryk": '"3"'}, "CInt": {"udtryk": "2.5"},
    "CLng": {"udtryk": "123456.5"}, "CSng": {"udtryk": "1.25"}, "Sqr": {"tal": "16"},
    "Log": {"tal": "100"}, "SetLocale": {"nummer": "1030"}, "IsArray": {"variabel": "Array(1, 2)"},
    "IsEmpty": {"variabel": "Empty"}, "IsObject": {"udtryk": "Nothing"},
    "subs.Add": {"navn": '"Ny mappe"'},
    "dic.Add": {"nøgle": '"se"'},
    "xml.setProperty": {"navn": '"SelectionLanguage"', "værdi": '"XPath"'},
}
# Arguments that stand for an object of the same family (a node to insert, a package file),
# which a sample value cannot give: such members get no made example.
UDEN_VAERDI = {"knude": ("ny", "før", "barn", "gammel"), "elem": ("ny",),
               "xml": ("knude",), "inst": ("filnavn", "pakke")}
MAPPEVAERDIER = {"sti": 'arbejde & "\\Mappe"', "kilde": 'arbejde & "\\Mappe"',
                 "mål": 'arbejde & "\\Kopi"'}

# How an example shows an object a member gives: by its type, as the definition names it.
VIS_OBJEKT = {
    "Folder": ["WScript.Echo resultat.Path"],
    "File": ["WScript.Echo resultat.Path & \" (\" & resultat.Size & \" byte)\""],
    "Drive": ["WScript.Echo \"Drev \" & resultat.DriveLetter"],
    "TextStream": ["WScript.Echo resultat.ReadLine", "resultat.Close"],
    "samling": ["WScript.Echo \"Antal: \" & resultat.Count"],
}


def slaa_op(filer):
    """The object structure's nodes as (level, title, data) in pre-order."""
    with open(filer[0], "rb") as f:
        linjer = f.read().decode("cp1252").replace("\r\n", "\n").split("\n")
    with open(filer[1], "rb") as f:
        data = f.read().decode("cp1252").replace("\r\n", "\n").split("\n")
    ud = []
    for i, l in enumerate(linjer):
        if not l:
            continue
        niveau = len(l) - len(l.lstrip("\t"))
        ud.append((niveau, l.strip("\t"), data[i]))
    return ud


def laes_noter(sti):
    noter, noegle = {}, None
    with open(sti, encoding="utf-8") as f:
        for linje in f:
            m = re.match(r"^@ (.+?)\s*$", linje)
            if m:
                noegle = m.group(1)
                noter[noegle] = ""
            elif noegle:
                noter[noegle] += linje
    return noter


def del_definition(definition):
    """'syntax: description' into its two parts; a definition without ': ' is all text."""
    i = definition.find(": ")
    if i < 0:
        return "", definition
    return definition[:i], definition[i + 2 :]


def saetning(tekst):
    tekst = tekst.strip()
    if not tekst:
        return tekst
    tekst = tekst[0].upper() + tekst[1:]
    return tekst if tekst.endswith((".", "!", "?", '"')) else tekst + "."


# The object nodes' names, filled when the pages are built.
OBJEKTNAVNE = set()


def resultattype(beskrivelse):
    """The kind of object a member gives, as VIS_OBJEKT knows it; None for a plain value."""
    m = re.search(r"(?:\bsom |\()(Folder|File|Drive|TextStream)\b", beskrivelse)
    if m:
        return m.group(1)
    if re.search(r"TextStream", beskrivelse):
        return "TextStream"
    if re.search(r"^(?:samlingen|samling) \(|^samlingen af|som en samling \(Matches\)",
                 beskrivelse):
        return "samling"
    return None


def vis_resultat(udtryk, beskrivelse):
    # "(skrivebeskyttet)" says how a property is used, not that it gives an object.
    beskrivelse = beskrivelse.replace(" (skrivebeskyttet)", "")
    if re.search(r"\bsom (?:et )?array\b|^et array\b", beskrivelse):
        return [f"liste = {udtryk}", "For Each element In liste", "    WScript.Echo element",
                "Next"]
    type_ = resultattype(beskrivelse)
    if type_ == "TextStream" and "skrivning" in beskrivelse:
        return [f"Set resultat = {udtryk}", 'resultat.WriteLine "Skrevet af eksemplet"',
                "resultat.Close"]
    if type_:
        return [f"Set resultat = {udtryk}"] + VIS_OBJEKT[type_]
    m = re.search(r"\(([A-Z]\w+)\)", beskrivelse)
    if m and m.group(1) in OBJEKTNAVNE:
        return None  # an object of its own, shown on its page
    if re.search(r"\bsamling|^en ny [\w-]*knude|^et nyt element", beskrivelse):
        return None  # a collection or node without a Count to show
    if re.search(r"\bobjekt\b|\(\w+\)$", beskrivelse) and "navnet på" not in beskrivelse:
        return None  # an object this generator cannot show; the page gets a note instead
    return ["WScript.Echo " + udtryk]


def eksempel_linjer(syntaks, slags, titel, beskrivelse):
    """Lines that use the member with sample values; None when a value is unknown."""
    if not syntaks or " ... " in syntaks or "|" in syntaks:
        return None
    var = syntaks.split(".")[0] if "." in syntaks else ""
    vaerdier = dict(VAERDIER)
    vaerdier.update(VAERDIER_FOR.get(var, {}))
    if "Folder" in titel:
        vaerdier.update(MAPPEVAERDIER)
    vaerdier.update(VAERDIER_FOR_MEDLEM.get(f"{var}.{titel}" if var else titel, {}))
    for navn in UDEN_VAERDI.get(var, ()):
        vaerdier.pop(navn, None)
    fuld = syntaks.replace("[", "").replace("]", "")
    uden = re.sub(r"\[[^\[\]]*(\[[^\[\]]*\])?[^\[\]]*\]", "", syntaks).strip()

    def erstat(argumenter):
        navne = [a.strip() for a in argumenter.split(",") if a.strip()]
        if not all(n in vaerdier for n in navne):
            raise KeyError
        return ", ".join(vaerdier[n] for n in navne)

    for brug in (fuld, uden):
        if "[" in brug or "]" in brug:
            continue
        try:
            m = re.match(r"^([\w.]+)\((.*)\)$", brug)
            if m:
                kald = f"{m.group(1)}({erstat(m.group(2))})"
                if slags in ("funktion", "egenskab", "metode"):
                    return vis_resultat(kald, beskrivelse)
                return [kald]
            m = re.match(r"^([\w.]+) (.+)$", brug)
            if m and slags == "metode":
                return [f"{m.group(1)} {erstat(m.group(2))}"]
            if re.match(r"^[\w.]+$", brug):
                if slags in ("egenskab", "funktion"):
                    return vis_resultat(brug, beskrivelse)
                return [brug]
        except KeyError:
            continue
    return None


TEKSTKONSTANTER = {
    "vbCr": ['tekst = "Linje 1" & vbCr & "Linje 2"', 'WScript.Echo Replace(tekst, vbCr, " / ")'],
    "vbCrLf": ['tekst = "Navn: Ravnpen" & vbCrLf & "By: Aarhus"', "WScript.Echo tekst",
               'WScript.Echo "Linjer: " & (UBound(Split(tekst, vbCrLf)) + 1)'],
    "vbFormFeed": ['tekst = "Side 1" & vbFormFeed & "Side 2"',
                   'WScript.Echo "Sider: " & (UBound(Split(tekst, vbFormFeed)) + 1)'],
    "vbLf": ['tekst = "a" & vbLf & "b" & vbLf & "c"',
             'WScript.Echo "Unix-linjer: " & (UBound(Split(tekst, vbLf)) + 1)'],
    "vbNewLine": ['WScript.Echo "Første linje" & vbNewLine & "Anden linje"'],
    "vbNullChar": ['tekst = "navn" & vbNullChar', 'WScript.Echo Len(tekst) & " tegn"',
                   'WScript.Echo "Uden nultegnet: " & Replace(tekst, vbNullChar, "")'],
    "vbNullString": ["tekst = vbNullString", 'If tekst = "" Then WScript.Echo "tom tekst"',
                     'WScript.Echo "Længde: " & Len(tekst)'],
    "vbTab": ['WScript.Echo "Navn" & vbTab & "By"', 'WScript.Echo "Jens" & vbTab & "Aarhus"'],
    "vbVerticalTab": ['tekst = "a" & vbVerticalTab & "b"',
                      'WScript.Echo "Tegnkode " & Asc(Mid(tekst, 2, 1))'],
}

TYPEVAERDIER = {
    "vbEmpty": ["Dim x"], "vbNull": ["x = Null"], "vbInteger": ["x = 42"],
    "vbLong": ["x = 100000"], "vbSingle": ["x = CSng(1.5)"], "vbDouble": ["x = 1.5"],
    "vbCurrency": ["x = CCur(9.95)"], "vbDate": ["x = Date"], "vbString": ['x = "tekst"'],
    "vbObject": ["Set x = Nothing"], "vbBoolean": ["x = True"], "vbByte": ["x = CByte(200)"],
    "vbVariant": ["Dim x(2)"], "vbArray": ["Dim x(2)"],
}

FILKONSTANTER = {
    "ForReading": ["Set ts = fso.OpenTextFile(fil, 2, True)", 'ts.WriteLine "Hej"',
                   "ts.Close", "Set ts = fso.OpenTextFile(fil, ForReading)",
                   "WScript.Echo ts.ReadLine"],
    "ForWriting": ["Set ts = fso.OpenTextFile(fil, ForWriting, True)",
                   'ts.WriteLine "Filens nye indhold"'],
    "ForAppending": ["Set ts = fso.OpenTextFile(fil, ForAppending, True)", "ts.WriteLine Now",
                     "ts.Close", "Set ts = fso.OpenTextFile(fil, ForAppending, True)",
                     "ts.WriteLine Now"],
    "TristateUseDefault": ["Set ts = fso.OpenTextFile(fil, 2, True, TristateUseDefault)",
                           'ts.Write "abc"'],
    "TristateTrue": ["Set ts = fso.OpenTextFile(fil, 2, True, TristateTrue)", 'ts.Write "abc"'],
    "TristateFalse": ["Set ts = fso.OpenTextFile(fil, 2, True, TristateFalse)", 'ts.Write "abc"'],
}


def konstant_linjer(titel, gruppe, syntaks):
    """An example that uses the constant where it belongs; None for one with no use a
    script can show."""
    if titel in TEKSTKONSTANTER:
        return TEKSTKONSTANTER[titel]
    if gruppe.startswith("Beskedboks"):
        knapper = {"vbOK": "vbOKCancel", "vbCancel": "vbOKCancel", "vbAbort": "vbAbortRetryIgnore",
                   "vbRetry": "vbRetryCancel", "vbIgnore": "vbAbortRetryIgnore",
                   "vbYes": "vbYesNo", "vbNo": "vbYesNo"}
        if titel in knapper:
            return [f'svar = MsgBox("Vælg en knap", {knapper[titel]} + vbQuestion, "Ravnpen")',
                    f'If svar = {titel} Then WScript.Echo "Svaret var {titel}"']
        return [f'svar = MsgBox("Fortsætter scriptet?", vbOKCancel + {titel}, "Ravnpen")'
                if titel not in ("vbOKCancel",) and not titel.startswith(("vbYes", "vbAbort",
                                                                          "vbRetry", "vbOK"))
                else f'svar = MsgBox("Fortsætter scriptet?", {titel} + vbQuestion, "Ravnpen")',
                'WScript.Echo "Svar nummer " & svar']
    if gruppe.startswith("Sammenligning"):
        if titel in ("vbBinaryCompare", "vbTextCompare"):
            return [f'WScript.Echo InStr(1, "Ravnpen", "PEN", {titel})',
                    f'WScript.Echo StrComp("abc", "ABC", {titel})']
        return [f"WScript.Echo FormatNumber(0.5, 2, {titel})"]
    if gruppe.startswith("Dato"):
        if titel.startswith("vbFirst"):
            return [f'WScript.Echo "Uge " & DatePart("ww", Date, vbMonday, {titel})']
        if titel.endswith("Date") or titel.endswith("Time"):
            return [f"WScript.Echo FormatDateTime(Now, {titel})"]
        if titel == "vbUseSystemDayOfWeek":
            return [f'WScript.Echo "Ugedag nummer " & Weekday(Date, {titel})']
        return [f'WScript.Echo "Når ugen begynder " & WeekdayName({titel}) & ", er i dag dag " '
                f"& Weekday(Date, {titel})"]
    if gruppe.startswith("Farve"):
        return [f"farve = {titel}",
                'WScript.Echo "Rød " & (farve And &HFF) & ", grøn " & ((farve \\ &H100) And &HFF) '
                '& ", blå " & ((farve \\ &H10000) And &HFF)']
    if gruppe.startswith("Type") and titel in TYPEVAERDIER:
        tjek = "vbArray + vbVariant" if titel in ("vbVariant", "vbArray") else titel
        return TYPEVAERDIER[titel] + [
            f'If VarType(x) = {tjek} Then WScript.Echo TypeName(x) & " har typenummeret " '
            f"& VarType(x)"]
    if titel == "vbObjectError":
        return ["On Error Resume Next", 'Err.Raise vbObjectError + 1, "Eksempel", "Egen fejl"',
                'WScript.Echo "Egen fejl nummer " & (Err.Number - vbObjectError) & ": " '
                "& Err.Description"]
    if titel in FILKONSTANTER:
        return [syntaks, 'Set fso = CreateObject("Scripting.FileSystemObject")',
                'fil = fso.BuildPath(fso.GetSpecialFolder(2), "ravnpen-konstant.txt")'
                ] + FILKONSTANTER[titel] + [
                "ts.Close", 'WScript.Echo fso.GetFile(fil).Size & " byte"', "fso.DeleteFile fil"]
    return None


def kodeblok(linjer):
    return "<pre><code>" + html.escape("\n".join(linjer)) + "</code></pre>"


def _typer(tekst, navne):
    return {n: tekst for n in navne.split()}


# What kind of value each argument name the definitions use stands for.
PARAMETERTYPER = {
    **_typer("tekst", "adgangskode adresse besked beskrivelse bruger computer drev fil filer "
             "filnavn fjernnavn forbindelsestekst forespørgsel kilde klasse kommando "
             "kommandolinje kommandotekst komponent kodeord kriterier kriterium lokalnavn mappe "
             "mapper metode mål mønster navn navnerum nyt gammelt nytNavn pakke printernavn "
             "printersti procedurenavn produkt produktkode progID program præfiks server "
             "skilletegn sql standardsvar sti stinavn søgt tabel taster tegn tekst tekst1 "
             "tekst2 titel tjeneste verbum xpath opgraderingskode erstatning spørgsmål ny "
             "undtagelser egenskab interval"),
    **_typer("tal", "afslutningskode antal blå grøn rød dag decimaler dimension format iomode "
             "indeks knapper kode kolonne millisekunder minut måned nr nummer sekund sekunder "
             "start time tilstand ugedag vinduesstil vinkel år port protokol retning størrelse "
             "styring flag markørtype låsetype længde profiltype ipversion cimtype sammenligning "
             "førsteDag linjeskift indstillinger indstilling rækker visning trin tal skema"),
    **_typer("True eller False", "asynkron dyb fast forkortet lokal medtag opret overskriv "
             "tving unicode vent erArray gemIProfil kanOverskrives tilForekomster "
             "tilUnderklasser"),
    **_typer("dato", "dato dato1 dato2 tid"),
    **_typer("objekt", "objekt element barn knude før gammel forbindelse parameter post "
             "opdatering"),
    **_typer("array", "array"),
    **_typer("en værdi af enhver type", "værdi værdier udtryk udtryk1 data variabel"),
}


def parametre(syntaks):
    """The arguments of a syntax line as (name, optional) in order; [] when it has none."""
    m = re.match(r"^[\w.]+\s*(?:\((.*)\)|\s(.+))?$", syntaks)
    if not m or not (m.group(1) or m.group(2)):
        return []
    ud, dybde, navn = [], 0, ""
    for tegn in (m.group(1) or m.group(2)) + ",":
        if tegn in "[]," and navn.strip():
            ud.append((navn.strip(), dybde > 0))
            navn = ""
        if tegn == "[":
            dybde += 1
        elif tegn == "]":
            dybde -= 1
        elif tegn != ",":
            navn += tegn
    if any(not re.match(r"^[\wæøåÆØÅ]+$", n) for n, _ in ud):
        return []
    return ud


def parameterafsnit(syntaks):
    dele = parametre(syntaks)
    if not dele:
        return ""
    punkter = []
    for navn, valgfri in dele:
        art = [PARAMETERTYPER[navn]] if navn in PARAMETERTYPER else []
        if valgfri:
            art.append("valgfri")
        tillaeg = f" ({', '.join(art)})" if art else ""
        punkter.append(f"<li><code>{html.escape(navn)}</code>{html.escape(tillaeg)}</li>")
    return "<h2>Argumenter</h2>\n<ul>" + "".join(punkter) + "</ul>"


def medlemsside(objekt, titel, definition, slags, noter, fil_for_objekt, gruppe=""):
    syntaks, beskrivelse = del_definition(definition)
    # The definition comes first, so the page's opening line stands alone where it is
    # shown without the rest (the member pop-up, hover texts).
    dele = [f'<p class="definition">{html.escape(saetning(beskrivelse))}</p>']
    if objekt:
        dele.append(
            f'<p class="slags">{slags.capitalize()} i '
            f'<a href="{fil_for_objekt}.html">{html.escape(objekt)}</a></p>'
        )
    else:
        dele.append(f'<p class="slags">{slags.capitalize()}</p>')
    if syntaks and syntaks != titel:
        dele.append(f'<pre class="syntaks">{html.escape(syntaks)}</pre>')
    note = noter.get(f"{objekt}.{titel}" if objekt else titel)
    if slags in ("metode", "egenskab", "funktion") and not (note and "<h2>Argumenter" in note):
        afsnit = parameterafsnit(syntaks)
        if afsnit:
            dele.append(afsnit)
    # A note with an example of its own replaces the made one; a note of remarks alone
    # follows it.
    if note and "<pre><code>" in note:
        dele.append(note)
        return "\n".join(dele)
    var = syntaks.split(".")[0] if "." in syntaks else ""
    if slags not in ("metode", "egenskab", "funktion", "konstant") or "Hændelse" in beskrivelse:
        linjer = None
    elif slags == "konstant" and re.match(r"^\w+$", titel):
        linjer = konstant_linjer(titel, gruppe, syntaks)
    elif kun_laesning_udelukker(var, titel, slags, syntaks, beskrivelse):
        linjer = None
    else:
        linjer = eksempel_linjer(syntaks, slags, titel, beskrivelse)
    if linjer and (var in OPSAET or not objekt or var == ""):
        opsaet = OPSAET.get(var, [])
        if var == "ts" and titel.startswith("Write"):
            opsaet = SKRIVE_TS
        luk = ["ts.Close"] if var in ("ts",) and titel != "Close" else []
        if opsaet[: len(ARBEJDE)] == ARBEJDE:
            luk += RYD_OP
        dele.append("<h2>Eksempel</h2>")
        dele.append(kodeblok(opsaet + linjer + luk))
    if note:
        dele.append(note)
    return "\n".join(dele)


def byg(toppe, objektmappe, kilder, Node, filnavn):
    # One file per group of objects or of the language, so groups can be written side by side.
    noter = {}
    mappe = os.path.join(kilder, "vbs-noter")
    for navn in sorted(os.listdir(mappe)):
        if navn.endswith(".txt"):
            noter.update(laes_noter(os.path.join(mappe, navn)))
    knuder = slaa_op(
        (os.path.join(objektmappe, "allestrukturer.txt"), os.path.join(objektmappe, "alledata.txt"))
    )
    brugt = set()
    OBJEKTNAVNE.update(t for n, t, d in knuder if n == 0 and d[:1] == "0")

    def unik(navn):
        n, i = navn, 2
        while n.lower() in brugt:
            n, i = f"{navn}_{i}", i + 1
        brugt.add(n.lower())
        return n

    def laeg_noder(node):
        brugt.add(node.fil.lower())
        for b in node.boern:
            laeg_noder(b)

    for t in toppe:
        laeg_noder(t)

    stak, nye = [], []
    for niveau, titel, data in knuder:
        ikon, definition = data[:1], data[1:]
        slags = SLAGS.get(ikon, "emne")
        while stak and stak[-1].niveau >= niveau:
            stak.pop()
        forfader = stak[-1] if stak else None
        fil = unik(filnavn((forfader.titel + "_" if forfader else "") + titel))
        n = Node(titel, fil, ikon if ikon in "0123456789" and ikon else "0", niveau)
        # Members of the script objects name their object; the language's items stand alone.
        objekt = forfader.titel if niveau == 1 and forfader.titel != "VBScript" else None
        if niveau == 0:
            krop = objektside(titel, definition, noter)
        else:
            krop = medlemsside(objekt, titel, definition, slags, noter,
                               forfader.fil if forfader else "",
                               forfader.titel if forfader else "")
        n.krop = [krop + "\n"]
        if forfader:
            n.forfader = forfader
            forfader.boern.append(n)
        else:
            nye.append(n)
        stak.append(n)
    # The language and the object reference follow the hand-written front pages.
    return toppe[:1] + nye + toppe[1:]


def objektside(titel, definition, noter):
    syntaks, beskrivelse = del_definition(definition)
    dele = [f'<p class="definition">{html.escape(saetning(beskrivelse))}</p>',
            '<p class="slags">Objekt</p>']
    if syntaks and syntaks != titel:
        dele.append(f'<p class="alias">{html.escape(syntaks)}</p>')
    if titel in noter:
        dele.append(noter[titel])
    return "\n".join(dele)
