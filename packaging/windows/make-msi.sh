#!/usr/bin/env bash
# Writes FOLDER/lodestar-VERSION.msi from the staged program folder FOLDER/stage
# (bin/ and resource/) with wixl.
#   make-msi.sh FOLDER VERSION
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$1"
python3 "$here/msi-files.py" stage files.wxs
# wixl finds the sources relative to the folder it runs in.
wixl -a x64 -D SourceDir=stage -D Version="$2" -o "lodestar-$2.msi" "$here/lodestar.wxs" files.wxs
echo "$1/lodestar-$2.msi"
