"""VBS.txt's object pages: one page for every node of the shipped object structure, made
from its one-line definition, the example setup of its object and the notes in
kilder/vbs-noter.txt (written per object or member; a note replaces the made example)."""
import html
import os
import re

SLAGS = {
    "0": "objekt", "1": "metode", "2": "egenskab", "3": "sætning", "4": "funktion",
    "5": "konstant", "6": "hændelse", "7": "gruppe", "8": "nøgleord",
}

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
    "lnk": ['Set shell = CreateObject("WScript.Shell")',
            'Set lnk = shell.CreateShortcut(shell.SpecialFolders("Desktop") & "\\Notesblok.lnk")'],
    "net": ['Set net = CreateObject("WScript.Network")'],
    "drev": ['Set net = CreateObject("WScript.Network")', "Set drev = net.EnumNetworkDrives"],
    "printere": ['Set net = CreateObject("WScript.Network")',
                 "Set printere = net.EnumPrinterConnections"],
    "ctl": ['Set ctl = CreateObject("WshController")'],
    "remote": ['Set ctl = CreateObject("WshController")',
               'Set remote = ctl.CreateScript("C:\\Scripts\\opgave.vbs", "server1")'],
    "fso": ['Set fso = CreateObject("Scripting.FileSystemObject")'],
    "drives": ['Set fso = CreateObject("Scripting.FileSystemObject")', "Set drives = fso.Drives"],
    "drv": ['Set fso = CreateObject("Scripting.FileSystemObject")', 'Set drv = fso.GetDrive("C:")'],
    "fld": ['Set fso = CreateObject("Scripting.FileSystemObject")',
            'Set fld = fso.GetFolder("C:\\Windows")'],
    "files": ['Set fso = CreateObject("Scripting.FileSystemObject")',
              'Set files = fso.GetFolder("C:\\Windows").Files'],
    "subs": ['Set fso = CreateObject("Scripting.FileSystemObject")',
             'Set subs = fso.GetFolder("C:\\Windows").SubFolders'],
    "fil": ['Set fso = CreateObject("Scripting.FileSystemObject")',
            'Set fil = fso.GetFile("C:\\Windows\\win.ini")'],
    "ts": ['Set fso = CreateObject("Scripting.FileSystemObject")',
           'Set ts = fso.OpenTextFile("C:\\Windows\\win.ini", 1)'],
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
}

# Writing members need a file opened for writing.
SKRIVE_TS = ['Set fso = CreateObject("Scripting.FileSystemObject")',
             'Set ts = fso.CreateTextFile(fso.GetSpecialFolder(2) & "\\eksempel.txt", True)']

# Sample values for the argument names the definitions use.
VAERDIER = {
    "tekst": '"Hej fra Ravnpen"', "udtryk": '"Hej fra Ravnpen"', "udtryk1": '"Hej"',
    "udtryk2 ...": '"verden"', "tal": "-7.25", "antal": "3", "start": "1", "dato": "Date",
    "tid": "Now", "indeks": "0", "værdi": "42", "vinkel": "1", "decimaler": "2",
    "millisekunder": "500", "sekunder": "5", "titel": '"Ravnpen"', "søgt": '"fra"',
    "ny": '"til"', "skilletegn": '" "', "interval": '"d"', "kode": "65", "unicode": "248",
    "tekst1": '"abc"', "tekst2": '"ABC"', "array": 'Array("a", "b", "c")',
    "variabel": "x", "måned": "3", "ugedag": "2", "år": "2024", "dag": "24", "time": "13",
    "minut": "45", "sekund": "0", "rød": "255", "grøn": "128", "blå": "0", "nummer": "1030",
    "spørgsmål": '"Hvad hedder du?"', "knapper": "vbYesNo", "procedurenavn": '"Klik"',
    "sti": '"C:\\Windows\\win.ini"', "filnavn": '"C:\\Windows\\win.ini"',
    "mappe": '"C:\\Windows"', "drev": '"C:"', "nøgle": '"se"', "navn": '"PATH"',
    "format": "2", "afslutningskode": "0", "progID": '"Scripting.Dictionary"',
    "dato1": "#1/1/2024#", "dato2": "Date", "type": '"Process"', "objekt": "WScript",
    "kommando": '"notepad.exe"', "vinduesstil": "1", "vent": "False", "taster": '"Hej"',
    "besked": '"Hej"', "beskrivelse": '"Egen fejl"', "mål": '"C:\\Temp\\"',
    "kilde": '"C:\\Temp\\a.txt"', "overskriv": "True", "tving": "False", "medtag": "True",
    "sammenligning": "vbTextCompare", "forkortet": "True", "førsteDag": "vbMonday",
    "standardsvar": '"Ravn"', "dimension": "1", "iomode": "1", "opret": "False",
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


OBJEKTRESULTAT = ("samling", "objekt", "TextStream", "som Folder", "som File", "som Drive",
                  "mappen som", "filen som", "drevet som")


def eksempel_linjer(syntaks, slags, titel, beskrivelse):
    """Lines that use the member with sample values; None when a value is unknown."""
    if not syntaks or " ... " in syntaks or "|" in syntaks:
        return None
    vaerdier = dict(VAERDIER)
    if "Folder" in titel or "mappe" in beskrivelse:
        vaerdier["sti"] = '"C:\\Windows"'
    fuld = syntaks.replace("[", "").replace("]", "")
    uden = re.sub(r"\[[^\[\]]*(\[[^\[\]]*\])?[^\[\]]*\]", "", syntaks).strip()

    def erstat(argumenter):
        navne = [a.strip() for a in argumenter.split(",") if a.strip()]
        if not all(n in vaerdier for n in navne):
            raise KeyError
        return ", ".join(vaerdier[n] for n in navne)

    def vis(udtryk):
        if "array" in beskrivelse.lower():
            return [f'WScript.Echo Join({udtryk}, ", ")']
        if any(o in beskrivelse for o in OBJEKTRESULTAT):
            return [f"Set resultat = {udtryk}", "WScript.Echo TypeName(resultat)"]
        return ["WScript.Echo " + udtryk]

    for brug in (fuld, uden):
        if "[" in brug or "]" in brug:
            continue
        try:
            m = re.match(r"^([\w.]+)\((.*)\)$", brug)
            if m:
                kald = f"{m.group(1)}({erstat(m.group(2))})"
                return vis(kald) if slags in ("funktion", "egenskab", "metode") else [kald]
            m = re.match(r"^([\w.]+) (.+)$", brug)
            if m and slags == "metode":
                return [f"{m.group(1)} {erstat(m.group(2))}"]
            if re.match(r"^[\w.]+$", brug):
                if slags in ("egenskab", "funktion"):
                    return vis(brug)
                return [brug]
        except KeyError:
            continue
    return None


def konstant_linjer(titel, gruppe):
    if gruppe.startswith("Tekst"):
        return [f'WScript.Echo "Før" & {titel} & "efter"']
    if "MsgBox" in gruppe or "Beskedboks" in gruppe:
        return [f'WScript.Echo "{titel} = " & {titel}']
    return [f'WScript.Echo "{titel} = " & {titel}']


def kodeblok(linjer):
    return "<pre><code>" + html.escape("\n".join(linjer)) + "</code></pre>"


def medlemsside(objekt, titel, definition, slags, noter, fil_for_objekt, gruppe=""):
    syntaks, beskrivelse = del_definition(definition)
    dele = []
    if objekt:
        dele.append(
            f'<p class="slags">{slags.capitalize()} i '
            f'<a href="{fil_for_objekt}.html">{html.escape(objekt)}</a></p>'
        )
    else:
        dele.append(f'<p class="slags">{slags.capitalize()}</p>')
    if syntaks and syntaks != titel:
        dele.append(f'<pre class="syntaks">{html.escape(syntaks)}</pre>')
    dele.append(f"<p>{html.escape(saetning(beskrivelse))}</p>")
    note = noter.get(f"{objekt}.{titel}" if objekt else titel)
    if note:
        dele.append(note)
        return "\n".join(dele)
    var = syntaks.split(".")[0] if "." in syntaks else ""
    if slags == "konstant" and re.match(r"^\w+$", titel):
        linjer = konstant_linjer(titel, gruppe)
    else:
        linjer = eksempel_linjer(syntaks, slags, titel, beskrivelse)
    if linjer and (var in OPSAET or not objekt or var == ""):
        opsaet = OPSAET.get(var, [])
        if var == "ts" and titel.startswith("Write"):
            opsaet = SKRIVE_TS
        luk = ["ts.Close"] if var in ("ts",) and titel != "Close" else []
        dele.append("<h2>Eksempel</h2>")
        dele.append(kodeblok(opsaet + linjer + luk))
    return "\n".join(dele)


def byg(toppe, objektmappe, kilder, Node, filnavn):
    noter = laes_noter(os.path.join(kilder, "vbs-noter.txt"))
    knuder = slaa_op(
        (os.path.join(objektmappe, "allestrukturer.txt"), os.path.join(objektmappe, "alledata.txt"))
    )
    brugt = set()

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
    dele = [f'<p class="slags">Objekt</p>']
    if syntaks and syntaks != titel:
        dele.append(f'<p class="alias">{html.escape(syntaks)}</p>')
    dele.append(f"<p>{html.escape(saetning(beskrivelse))}</p>")
    if titel in noter:
        dele.append(noter[titel])
    return "\n".join(dele)
