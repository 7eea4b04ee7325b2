#!/usr/bin/env bash
# Cross-builds the whole project for Windows into build-windows/ with MinGW-w64
# against Qt for Windows (scripts/windows-toolchain), then runs its tests under
# Wine. Needs the MinGW-w64 cross compiler, Wine and Debian's Qt tools, which
# scripts/test installs; ctest arguments are passed on.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-windows

prefix=$("$root/scripts/windows-toolchain" | tail -n 1)
# A build folder configured otherwise (another prefix, or the Qt-free
# project that was here before) is configured anew.
if [ ! -f "$build/CMakeCache.txt" ] || ! grep -qx "LODESTAR_WINDOWS_PREFIX:PATH=$prefix" "$build/CMakeCache.txt"; then
    rm -rf "$build"
    # lrelease runs on this machine: Debian's, of the same Qt version.
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
        -DLODESTAR_WINDOWS_PREFIX="$prefix" \
        -DQt5LinguistTools_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt5LinguistTools \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
status=0
ctest --output-on-failure "$@" || status=$?
# Nothing of Wine outlives the run.
WINEPREFIX=$build/wine-prefix wineserver -k 2>/dev/null || true
exit $status
