#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The RTF figures for bench/run: a 1 MB file, which LibreOffice finishes in a minute or two
# (the 10 MB default of bench_rtf it does not finish at all), LibreOffice stopped after 300 s.
set -euo pipefail
build=${1:-$(cd "$(dirname "$0")/../.." && pwd)/build}
"$build/bin/bench_rtf" 1 300
