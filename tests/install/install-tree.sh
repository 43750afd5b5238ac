#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "cmake --install" into a DESTDIR lays out the FHS tree; the installed programs start and,
# after the tree is moved elsewhere, still find their program folder.
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
DESTDIR=$tmp/dest cmake --install "$build" --prefix /usr >"$tmp/install.log"
root=$tmp/dest/usr

for path in bin/ravnpen bin/tavlebygger share/ravnpen/programfiler/scriptvaert.js \
    share/ravnpen/workfolder/options share/ravnpen/ikoner share/ravnpen/tavlebygger \
    share/applications/dk.ravnpen.Ravnpen.desktop share/applications/dk.ravnpen.Tavlebygger.desktop \
    share/mime/packages/ravnpen.xml share/metainfo/dk.ravnpen.Ravnpen.metainfo.xml \
    share/icons/hicolor/scalable/apps/dk.ravnpen.Ravnpen.svg \
    share/icons/hicolor/48x48/apps/dk.ravnpen.Tavlebygger.png \
    share/icons/hicolor/256x256/apps/dk.ravnpen.Ravnpen.png; do
    [ -e "$root/$path" ] || { echo "missing: $path"; exit 1; }
done
# Nothing of the build tree may be needed: no absolute run path into it.
if readelf -d "$root/bin/ravnpen" | grep -q "$build"; then
    echo "the installed ravnpen still points into the build tree"; exit 1
fi

# Move the tree, then start both programs without a display.
mv "$tmp/dest/usr" "$tmp/moved"
root=$tmp/moved
export RAVNPEN_HOME=$tmp/home
unset DISPLAY WAYLAND_DISPLAY
"$root/bin/ravnpen" --version | grep -qx "Ravnpen version [0-9.]*"
"$root/bin/tavlebygger" --version | grep -qx "Tavlebygger version [0-9.]*"
# The checker reads the object structure from the seed in share/ravnpen.
printf 'Set fso = CreateObject("Scripting.FileSystemObject")\r\n' >"$tmp/a.vbs"
"$root/bin/ravnpen" --check "$tmp/a.vbs" | grep -q "filesystemobject" \
    || { echo "the moved ravnpen did not find its program folder"; exit 1; }
# Ravnpen starts Tavlebygger from the program folder.
"$root/share/ravnpen/tavlebygger" --version >/dev/null
echo "installed tree works"
