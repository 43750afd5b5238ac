#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the viewer's six information structures under
data/workfolder/strukturobjekter/Struktur from the hand-written sources in kilder/.

A source file holds topics: a heading line '= Title | file | icon' (one '=' per level)
followed by the page body in HTML. VBS.txt also takes every node of the shipped object
structure, with its one-line definition and the notes in kilder/vbs-noter/.

Run from anywhere: python3 tools/infoindhold/byg.py
"""
import fnmatch
import html
import os
import re
import shutil
import sys

ROD = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
KILDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "kilder")
OBJEKTER = os.path.join(ROD, "data", "workfolder", "strukturobjekter")
UD = os.path.join(OBJEKTER, "Struktur")

STRUKTURER = [
    # registration name, source file, title of the front page
    ("Ravnpen.txt", "ravnpen.txt"),
    ("VBS.txt", "vbs.txt"),
    ("information.txt", "html.txt"),
    ("CSS.txt", "css.txt"),
    ("JavaScript.txt", "javascript.txt"),
    ("Eksempler.txt", "eksempler.txt"),
]


class Node:
    def __init__(self, titel, fil, ikon, niveau):
        self.titel, self.fil, self.ikon, self.niveau = titel, fil, ikon, niveau
        self.krop = []
        self.boern = []
        self.forfader = None


def laes_kilde(sti):
    """Topics of a source file as a list of top-level nodes."""
    toppe, stak = [], []
    with open(sti, encoding="utf-8") as f:
        for linje in f:
            m = re.match(r"^(=+) (.+?) \| (.+?) \| (\d)\s*$", linje)
            if not m:
                if stak:
                    stak[-1].krop.append(linje)
                continue
            niveau = len(m.group(1)) - 1
            n = Node(m.group(2), m.group(3), m.group(4), niveau)
            while stak and stak[-1].niveau >= niveau:
                stak.pop()
            if stak:
                n.forfader = stak[-1]
                stak[-1].boern.append(n)
            else:
                toppe.append(n)
            stak.append(n)
    return toppe


def filnavn(tekst):
    """A file base name from a title: ASCII letters and digits, Danish letters spelled out."""
    t = tekst.replace("æ", "ae").replace("ø", "oe").replace("å", "aa")
    t = t.replace("Æ", "Ae").replace("Ø", "Oe").replace("Å", "Aa")
    return re.sub(r"[^A-Za-z0-9_-]+", "_", t).strip("_") or "side"


def side(titel, krop, sti_til_stil, struktur):
    return (
        "<!DOCTYPE html>\n<html lang=\"da\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        f"<title>{html.escape(titel)}</title>\n"
        f"<link rel=\"stylesheet\" href=\"{sti_til_stil}\">\n</head>\n<body>\n"
        f"<p class=\"spor\">{html.escape(struktur)}</p>\n"
        f"<h1>{html.escape(titel)}</h1>\n{krop.strip()}\n</body>\n</html>\n"
    )


def eksempler(krop):
    """An example between '<!--eksempel H-->' and '<!--/eksempel-->' is shown twice: live in
    a frame H pixels high, and as its code."""

    def vis(m):
        hoejde, kode = m.group(1) or "200", m.group(2).strip("\n")
        kilde = html.escape(kode, quote=True)
        return (
            '<p class="levende-titel">Sådan ser det ud:</p>\n'
            f'<iframe class="levende" style="width:100%;height:{hoejde}px" '
            f'srcdoc="{kilde}"></iframe>\n'
            '<p class="levende-titel">Koden:</p>\n'
            f"<pre><code>{html.escape(kode)}</code></pre>"
        )

    return re.sub(r"<!--eksempel ?(\d*)-->(.*?)<!--/eksempel-->", vis, krop, flags=re.S)


def wine_undtagelser():
    """The rules of kilder/wine-undtagelser.txt as (is a page pattern, pattern, reason)."""
    regler = []
    with open(os.path.join(KILDER, "wine-undtagelser.txt"), encoding="utf-8") as f:
        for linje in f:
            linje = linje.rstrip("\n")
            if not linje.strip() or linje.startswith("#"):
                continue
            art, rest = linje.split(":", 1)
            moenster, grund = rest.split(" | ", 1)
            regler.append((art == "side", moenster.strip(), grund.strip()))
    return regler


def marker_wine(fil, krop, regler):
    """A page whose example Wine cannot run says so below the example, with the reason."""
    koder = [html.unescape(k) for k in re.findall(r"<pre><code>(.*?)</code></pre>", krop, re.S)]
    if not koder:
        return krop
    for er_side, moenster, grund in regler:
        if (fnmatch.fnmatchcase(fil, moenster) if er_side
                else any(moenster in k for k in koder)):
            i = krop.rfind("</code></pre>") + len("</code></pre>")
            note = f'\n<p class="wine">Under Wine på Linux: {html.escape(grund)}</p>'
            return krop[:i] + note + krop[i:]
    return krop


def boernliste(n):
    if not n.boern:
        return ""
    punkter = "".join(
        f'<li><a href="{b.fil}.html">{html.escape(b.titel)}</a></li>' for b in n.boern
    )
    return f'\n<nav class="under"><h2>Se også</h2><ul>{punkter}</ul></nav>'


def skriv_struktur(navn, toppe):
    base = navn[: navn.rfind(".")]
    mappe = os.path.join(UD, base)
    tekst = os.path.join(mappe, "tekstfiler")
    if os.path.isdir(mappe):
        shutil.rmtree(mappe)
    os.makedirs(tekst)
    linjer, data, brugt = [], [], set()
    regler = wine_undtagelser()

    def gaa(n):
        nonlocal linjer
        if n.fil in brugt:
            sys.exit(f"{navn}: filnavnet {n.fil} findes to gange")
        brugt.add(n.fil)
        linjer.append("\t" * n.niveau + n.titel)
        data.append(n.ikon + n.fil)
        krop = eksempler("".join(n.krop))
        if base == "VBS":
            krop = marker_wine(n.fil, krop, regler)
        krop += boernliste(n)
        with open(os.path.join(tekst, n.fil + ".html"), "w", encoding="utf-8", newline="\n") as f:
            f.write(side(n.titel, krop, "../../stil.css", base))
        for b in n.boern:
            gaa(b)

    for t in toppe:
        gaa(t)
    with open(os.path.join(mappe, "struktur.txt"), "wb") as f:
        f.write(b"\xef\xbb\xbf" + "".join(l + "\r\n" for l in linjer).encode("utf-8"))
    with open(os.path.join(mappe, "data.txt"), "wb") as f:
        f.write("".join(d + "\r\n" for d in data).encode("cp1252"))
    rel = f"strukturobjekter/Struktur/{base}/"
    registrering = f"{rel}struktur.txt\r\n{rel}data.txt\r\n{rel}tekstfiler/\r\n"
    for mappe in (UD, os.path.join(ROD, "data", "workfolder", "Opgavestruktur")):
        with open(os.path.join(mappe, navn), "wb") as f:
            f.write(registrering.encode("cp1252"))
    return len(linjer)


def main():
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import vbsobjekter

    os.makedirs(UD, exist_ok=True)
    shutil.copy(os.path.join(KILDER, "stil.css"), os.path.join(UD, "stil.css"))
    for navn, kilde in STRUKTURER:
        toppe = laes_kilde(os.path.join(KILDER, kilde))
        if navn == "VBS.txt":
            toppe = vbsobjekter.byg(toppe, OBJEKTER, KILDER, Node, filnavn)
        antal = skriv_struktur(navn, toppe)
        print(f"{navn}: {antal} sider")


if __name__ == "__main__":
    main()
