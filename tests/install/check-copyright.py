#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks a Debian copyright file in the machine-readable format (version 1.0): the header
names the format, every Files paragraph has its Copyright and License, and every licence
named there has a stand-alone License paragraph with its text. Prints what is wrong and
exits 1; prints nothing and exits 0 when the file holds."""
import sys

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"


def paragraphs(text):
    """The paragraphs as lists of (field, [lines]); a continuation line starts with a blank."""
    out, current = [], []
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip():
            if current:
                out.append(current)
            current = []
        elif line[0] in " \t":
            if not current:
                raise ValueError(f"line {number}: continuation outside a field")
            current[-1][1].append(line.strip())
        elif ":" in line:
            field, value = line.split(":", 1)
            current.append((field.strip(), [value.strip()]))
        else:
            raise ValueError(f"line {number}: neither a field nor a continuation")
    if current:
        out.append(current)
    return out


def problems(text):
    try:
        paras = paragraphs(text)
    except ValueError as e:
        return [str(e)]
    if not paras:
        return ["the file is empty"]
    found = []
    header = dict((f.lower(), v) for f, v in paras[0])
    if header.get("format", [""])[0] != FORMAT:
        found.append("the header does not name the 1.0 format")
    named, texts = set(), set()
    files_seen = False
    for para in paras[1:]:
        fields = dict((f.lower(), v) for f, v in para)
        if "license" not in fields or not fields["license"][0]:
            found.append(f"a paragraph without a licence: {para[0][0]}")
            continue
        short = fields["license"][0]
        has_text = any(line for line in fields["license"][1:])
        if "files" in fields:
            files_seen = True
            if not fields.get("copyright", [""])[0]:
                found.append(f"Files: {fields['files'][0]} has no Copyright")
            named.add(short)
            if has_text:
                texts.add(short)
        elif has_text:
            texts.add(short)
        else:
            found.append(f"the License paragraph {short} has no text")
    if not files_seen:
        found.append("no Files paragraph")
    found += [f"the licence {name} has no text" for name in sorted(named - texts)]
    return found


if __name__ == "__main__":
    with open(sys.argv[1], encoding="utf-8") as f:
        issues = problems(f.read())
    for issue in issues:
        print(f"{sys.argv[1]}: {issue}")
    sys.exit(1 if issues else 0)
