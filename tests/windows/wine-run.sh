#!/bin/sh
# Runs a Windows program under Wine for CTest, in the Wine prefix given,
# creating the prefix first if it is not there. Wine's own messages stay off,
# and it offers to install neither Mono nor Gecko, which nothing here needs.
#   wine-run.sh <wine> <wineserver> <prefix> <program> [arguments...]
set -eu
wine=$1
wineserver=$2
export WINEPREFIX=$3
shift 3
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine hands no QT_ variable to a Windows program; the tests' own start-up
# passes this one on to Qt as QT_QPA_FONTDIR (tests/support/test-main.h).
export LODESTAR_TEST_FONT_DIR='C:\windows\Fonts'
mkdir -p "$(dirname "$WINEPREFIX")"
(
    # One test creates the prefix and starts the server; the others wait.
    # What is started here outlives the lock and must not hold it: it gets
    # neither the lock's descriptor nor CTest's output, so that CTest does
    # not wait for it at the end of a test.
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        # (Its note that the 32-bit half cannot be set up is expected: the
        # programs are 64-bit.) wineboot returns before its services settle.
        "$wine" wineboot --init </dev/null >/dev/null 2>&1 9>&-
        "$wineserver" -w 9>&-
        test -f "$WINEPREFIX/system.reg"
        # Debian's fonts, in Windows' font folder: Qt's offscreen platform
        # reads its fonts from a folder, this one (LODESTAR_TEST_FONT_DIR below).
        find /usr/share/fonts -type f \( -name '*.ttf' -o -name '*.ttc' -o -name '*.otf' \) \
            -exec ln -sf {} "$WINEPREFIX/drive_c/windows/Fonts/" \;
    fi
    # One server and one set of Wine's services for the whole run, kept for
    # a minute after the last program, instead of anew for each test. The
    # server only starts when none is running.
    if "$wineserver" -p60 </dev/null >/dev/null 2>&1 9>&-; then
        "$wine" cmd /c exit </dev/null >/dev/null 2>&1 9>&-
    fi
) 9>"$WINEPREFIX.lock"
exec "$wine" "$@"
