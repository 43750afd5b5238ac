#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the generated help pages for what must never ship: placeholder text left from a
template, and examples that would change the reader's system (work on C:\\Windows, the
system's registry hives, or files named by an absolute path).

Examples are the <pre><code> blocks of a page. A reader copies them into a script and runs
it, so the rules are strict: an example works in a folder under the temporary folder that it
makes itself, and writes to the registry only under HKCU\\Software\\Ravnpen\\Eksempel.

Run from anywhere: python3 tools/infoindhold/kontrol.py [structure folder]
It prints one line per fault and exits with 1 when there is any.
"""
import html
import os
import re
import sys

ROD = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
UD = os.path.join(ROD, "data", "workfolder", "strukturobjekter", "Struktur")

EKSEMPELNOEGLE = "HKCU\\Software\\Ravnpen\\Eksempel"

# Text a template leaves behind: markers and dummy words anywhere on a page, and in the
# examples the filled-in sample lines the old generator wrote in place of code that does
# something (a value named "PATH", a result shown only by its type name, a constant echoed
# beside its own name).
PLADSHOLDERE = [
    (re.compile(r"\b(TODO|FIXME|TBD)\b"), "en huskeseddel"),
    (re.compile(r"\bXXX+\b"), "XXX"),
    (re.compile(r"lorem ipsum", re.I), "blindtekst"),
]
SKABELONKODE = [
    (re.compile(r"TypeName\(resultat\)"), "TypeName(resultat) i stedet for et eksempel"),
    (re.compile(r'"PATH"'), '"PATH" som stedfortræder for en værdi'),
    (re.compile(r"\b(foo|bar|baz)\b"), "foo/bar"),
    (re.compile(r'^\s*WScript\.Echo "(\w+) = " & (\w+)\s*$'), "en konstant vist ved sit navn"),
]

# Places an example must leave alone, whatever it does there.
SYSTEMSTIER = re.compile(
    r"C:\\+Windows|\\System32|\bwin\.ini\b|\bsystem\.ini\b|Program Files|%WINDIR%|"
    r"%SystemRoot%|%ProgramFiles%|GetSpecialFolder\(\s*[01]\s*\)",
    re.I,
)

# Members that create, change or remove what they are given.
AENDRER = re.compile(
    r"\.(Delete\w*|Move\w*|Copy\w*|CreateTextFile|CreateFolder|OpenTextFile|"
    r"OpenAsTextStream|SaveToFile|Save|Put_|SetInfo)\b|\.(Attributes|Name)\s*=",
    re.I,
)
ABSOLUT_STI = re.compile(r'"(?:[A-Za-z]:\\|\\\\)[^"]*"')
REGISTRERING = re.compile(r"\.Reg(Write|Delete)\b", re.I)


def eksempler(side):
    """The code of every example block of a page, unescaped."""
    return [html.unescape(k) for k in re.findall(r"<pre><code>(.*?)</code></pre>", side, re.S)]


def tekst(side):
    krop = side.split("</h1>", 1)[-1]
    return html.unescape(re.sub(r"<[^>]+>", " ", krop))


def fejl_i_eksempel(kode):
    """What is wrong with one example, as Danish phrases; empty when it is sound."""
    fejl = []
    for linje in kode.splitlines():
        kodedel = linje.split("'", 1)[0] if "'" in linje and '"' not in linje else linje
        m = SYSTEMSTIER.search(kodedel)
        if m:
            fejl.append(f"rører en systemmappe ({m.group(0)}): {linje.strip()}")
        if AENDRER.search(kodedel) and ABSOLUT_STI.search(kodedel):
            fejl.append(f"ændrer en fast sti uden for den midlertidige mappe: {linje.strip()}")
        if REGISTRERING.search(kodedel):
            noegler = re.findall(r'"(HK[^"]*)"', kodedel)
            if any(not n.startswith(EKSEMPELNOEGLE) for n in noegler) or (
                not noegler and EKSEMPELNOEGLE not in kode
            ):
                fejl.append(
                    f"skriver i registreringsdatabasen uden for {EKSEMPELNOEGLE}: "
                    f"{linje.strip()}"
                )
    return fejl


def fejl_paa_side(side):
    fejl = []
    synlig = tekst(side)
    for monster, navn in PLADSHOLDERE:
        if monster.search(synlig):
            fejl.append(f"pladsholder: {navn}")
    for kode in eksempler(side):
        for monster, navn in SKABELONKODE:
            if monster.search(kode):
                fejl.append(f"pladsholder i eksemplet: {navn}")
        fejl += fejl_i_eksempel(kode)
    return fejl


def kontroller(rod):
    fund = []
    for struktur in sorted(os.listdir(rod)):
        mappe = os.path.join(rod, struktur, "tekstfiler")
        if not os.path.isdir(mappe):
            continue
        for navn in sorted(os.listdir(mappe)):
            if not navn.endswith(".html"):
                continue
            with open(os.path.join(mappe, navn), encoding="utf-8") as f:
                for fejl in fejl_paa_side(f.read()):
                    fund.append(f"{struktur}/{navn}: {fejl}")
    return fund


def main():
    fund = kontroller(sys.argv[1] if len(sys.argv) > 1 else UD)
    for linje in fund:
        print(linje)
    print(f"{len(fund)} fejl", file=sys.stderr)
    return 1 if fund else 0


if __name__ == "__main__":
    sys.exit(main())
