#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Figures for the generated help structures: per structure the number of pages, how many
show an example, how many have under 300 bytes of text, and the median text size.

"Text" is what a reader sees of the page body below the heading: the HTML with its tags,
the breadcrumb and the title taken out, in UTF-8 bytes.

Run from anywhere: python3 tools/infoindhold/maal.py
With a structure and a page pattern it lists those pages instead, the ones still short first:
    python3 tools/infoindhold/maal.py VBS 'Recordset*'
"""
import fnmatch
import html
import os
import re
import statistics
import sys

ROD = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
UD = os.path.join(ROD, "data", "workfolder", "strukturobjekter", "Struktur")


def tekst_af(side):
    krop = side.split("</h1>", 1)[-1].split("</body>", 1)[0]
    krop = re.sub(r'<nav class="under">.*?</nav>', "", krop, flags=re.S)
    krop = re.sub(r'srcdoc="[^"]*"', "", krop)
    return html.unescape(re.sub(r"<[^>]+>", "", krop)).strip()


def har_eksempel(side):
    return "<pre><code>" in side or 'class="levende"' in side


def maal(mappe):
    sider = []
    tekstfiler = os.path.join(mappe, "tekstfiler")
    for navn in sorted(os.listdir(tekstfiler)):
        with open(os.path.join(tekstfiler, navn), encoding="utf-8") as f:
            sider.append(f.read())
    stoerrelser = [len(tekst_af(s).encode("utf-8")) for s in sider]
    return {
        "sider": len(sider),
        "med eksempel": sum(har_eksempel(s) for s in sider),
        "under 300 byte": sum(s < 300 for s in stoerrelser),
        "median": int(statistics.median(stoerrelser)) if stoerrelser else 0,
    }


def sider(struktur, moenster):
    tekstfiler = os.path.join(UD, struktur, "tekstfiler")
    raekker = []
    for navn in sorted(fnmatch.filter(os.listdir(tekstfiler), moenster + ".html")):
        with open(os.path.join(tekstfiler, navn), encoding="utf-8") as f:
            s = f.read()
        raekker.append((len(tekst_af(s).encode("utf-8")), har_eksempel(s), navn[:-5]))
    for stoerrelse, eksempel, navn in sorted(raekker):
        print(f"{stoerrelse:6} {'eksempel' if eksempel else '-':8} {navn}")


def main():
    if len(sys.argv) == 3:
        sider(sys.argv[1], sys.argv[2])
        return
    print("| Struktur | Sider | Med eksempel | Under 300 byte tekst | Median, byte |")
    print("|---|---|---|---|---|")
    for navn in sorted(os.listdir(UD)):
        mappe = os.path.join(UD, navn)
        if not os.path.isdir(os.path.join(mappe, "tekstfiler")):
            continue
        m = maal(mappe)
        print(f"| {navn} | {m['sider']} | {m['med eksempel']} | {m['under 300 byte']} "
              f"| {m['median']} |")


if __name__ == "__main__":
    main()
