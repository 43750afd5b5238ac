#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb into BUILD/package and checks its control fields and contents.
set -euo pipefail
build=$1
out=$build/package
rm -rf "$out"
mkdir -p "$out"
(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >cpack.log) \
    || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/ravnpen_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6core6 libqt6widgets6 libqscintilla2-qt6 qt6-qpa-plugins libqt6svg6; do
    grep -q "\b$lib" <<<"$depends" || { echo "Depends lacks $lib"; exit 1; }
done
[ "$(dpkg-deb -f "$deb" Recommends)" = "wine, xterm" ] || { echo "Recommends is wrong"; exit 1; }
# Who answers for the package and where it lives: the project's own, no placeholder.
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[ "$maintainer" = "Ravnpen-udviklerne <udviklere@ravnpen.dk>" ] \
    || { echo "Maintainer is wrong: $maintainer"; exit 1; }
[ "$(dpkg-deb -f "$deb" Homepage)" = "https://ravnpen.dk" ] || { echo "Homepage is wrong"; exit 1; }
# The licence in Debian's machine-readable copyright file, naming the GPL 3 or later.
dpkg-deb -x "$deb" "$out/root"
copyright=$out/root/usr/share/doc/ravnpen/copyright
[ -f "$copyright" ] || { echo "the package has no copyright file"; exit 1; }
python3 "$(dirname "$0")/check-copyright.py" "$copyright"
grep -qx "License: GPL-3+" "$copyright" || { echo "the copyright file does not name GPL-3+"; exit 1; }
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/ravnpen ./usr/bin/tavlebygger ./usr/share/ravnpen/workfolder/ \
    ./usr/share/applications/dk.ravnpen.Ravnpen.desktop ./usr/share/mime/packages/ravnpen.xml; do
    grep -q " $path" <<<"$contents" || { echo "the package lacks $path"; exit 1; }
done
# Every dependency exists in the archive the machine knows (what a clean machine would fetch).
apt-get install --simulate --no-install-recommends "$deb" >"$out/apt.log" 2>&1 \
    || { cat "$out/apt.log"; echo "apt cannot install the package"; exit 1; }
echo "built $deb"
