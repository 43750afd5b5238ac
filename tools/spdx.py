#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the licence's SPDX line at the top of every source file that lacks it.

    tools/spdx.py [ROOT]            adds the line where it is missing (safe to run again)
    tools/spdx.py --check [ROOT]    lists the source files without it; exits 1 when any

Source files are the repository's code: C++, Python, shell and CMake files, the style
sheet and every script that starts with "#!". The data the programs ship (data/) and the
inputs of the tests and fuzzers (corpus folders) are left as they are: a line added there
would change what users get in their documents. A "#!" line stays first."""
import os
import subprocess
import sys

LICENCE = "GPL-3.0-or-later"
MARK = "SPDX-License-Identifier: " + LICENCE
HASH = {".py", ".sh", ".cmake"}
SLASHES = {".cpp", ".h"}
BLOCK = {".qss"}
LEFT_OUT = ("data/",)


def listed(root):
    """The files git knows or would add; without git, every file outside build folders and dot folders."""
    try:
        command = ["git", "-C", root, "ls-files", "-z", "--cached", "--others",
                   "--exclude-standard"]
        out = subprocess.run(command, capture_output=True, check=True).stdout
        return [p for p in out.decode().split("\0") if p]
    except (OSError, subprocess.CalledProcessError):
        found = []
        for folder, subfolders, names in os.walk(root):
            subfolders[:] = [d for d in subfolders
                             if not d.startswith(".") and not d.startswith("build")]
            found += [os.path.relpath(os.path.join(folder, n), root) for n in names]
        return found


def comment_for(path, first_line):
    name = os.path.basename(path)
    ext = os.path.splitext(name)[1]
    if path.startswith(LEFT_OUT) or "/corpus/" in "/" + path:
        return None
    if ext in SLASHES:
        return "// " + MARK
    if ext in BLOCK:
        return "/* " + MARK + " */"
    if ext in HASH or name == "CMakeLists.txt" or first_line.startswith(b"#!"):
        return "# " + MARK
    return None


def fix(path, comment, data):
    """The file's bytes with the line added: after a "#!" line, else first."""
    newline = b"\r\n" if b"\r\n" in data.split(b"\n", 1)[0] + b"\n" else b"\n"
    line = comment.encode() + newline
    if data.startswith(b"#!"):
        end = data.find(b"\n") + 1 or len(data)
        head = data[:end] if data[:end].endswith(b"\n") else data[:end] + newline
        return head + line + data[end:]
    return line + data


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    root = args[0] if args else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    missing = []
    for rel in sorted(listed(root)):
        path = os.path.join(root, rel)
        if not os.path.isfile(path) or os.path.islink(path):
            continue
        with open(path, "rb") as f:
            data = f.read()
        comment = comment_for(rel.replace(os.sep, "/"), data.split(b"\n", 1)[0])
        if comment is None or MARK.encode() in b"\n".join(data.split(b"\n", 3)[:3]):
            continue
        missing.append(rel)
        if not check:
            with open(path, "wb") as f:
                f.write(fix(rel, comment, data))
    for rel in missing:
        print(("lacks the SPDX line: " if check else "added the SPDX line: ") + rel)
    return 1 if check and missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
