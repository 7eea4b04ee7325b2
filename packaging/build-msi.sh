#!/usr/bin/env bash
# Builds the Windows installer from the Windows build with wixl (msitools):
# installs the build into a staging folder, keeps what the product needs
# (bin/ and resource/, without debug information), and writes
# build-msi/lodestar-<version>.msi.
#
#   packaging/build-msi.sh [WINDOWS_BUILD [OUTPUT_FOLDER]]
#
# WINDOWS_BUILD defaults to build-windows/ (scripts/windows-test.sh makes it).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$root/build-windows}")
out=$(realpath -m "${2:-$root/build-msi}")
version=$(sed -n 's/^project(lodestar VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

source "$root/scripts/setup.sh"
lodestar_install_missing --msi

stage=$out/stage
rm -rf "$stage"
mkdir -p "$out"
cmake --install "$build" --prefix "$stage" --strip > "$out/install.log"
# Only the program folder and its resources are the product; MinGW's runtime
# libraries come with their debug information, which no user needs.
find "$stage" -mindepth 1 -maxdepth 1 -not -name bin -not -name resource -exec rm -rf {} +
find "$stage/bin" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-debug {} +

"$root/packaging/windows/make-msi.sh" "$out" "$version"
