#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entries, AppStream metainfo and MIME package pass the freedesktop validators,
# and the MIME package gives the script files their types.
set -euo pipefail
desktop=$1/data/desktop
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

desktop-file-validate "$desktop"/*.desktop
for f in "$desktop"/*.metainfo.xml; do
    appstreamcli validate --no-net --explain "$f"
    grep -q "<project_license>GPL-3.0-or-later</project_license>" "$f" \
        || { echo "$f does not give the licence as GPL-3.0-or-later"; exit 1; }
    ! grep -q "localhost" "$f" || { echo "$f points to localhost"; exit 1; }
done

# A private MIME database of the shared one plus ours: each extension gets our type.
mkdir -p "$tmp/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$tmp/mime/packages/"
cp "$desktop/ravnpen-mime.xml" "$tmp/mime/packages/ravnpen.xml"
update-mime-database "$tmp/mime"
for pair in vbs:text/vbscript wsf:application/x-wsf ps1:text/x-powershell \
    asp:application/x-asp inc:text/x-asp-include; do
    ext=${pair%%:*} type=${pair#*:}
    grep -q ":$type:\*\.$ext$" "$tmp/mime/globs2" || { echo "*.$ext is not $type"; exit 1; }
    grep -q "MimeType=.*$type;" "$desktop/dk.ravnpen.Ravnpen.desktop" \
        || { echo "Ravnpen does not open $type"; exit 1; }
done
echo "desktop files valid"
