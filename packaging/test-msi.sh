#!/usr/bin/env bash
# Builds the Windows installer and checks it under Wine, as an administrator
# deploys it: a silent install puts the program folder and the Start-menu
# shortcut in place; the installed lodestar-ctl.exe prints the version; the
# installed agent starts against sync-service-sim.exe and finds its resources;
# a newer installer replaces the older one, leaving only its own files; a
# silent removal leaves nothing behind.
#
#   packaging/test-msi.sh [WINDOWS_BUILD]   (default build-windows/)
#
# Wine stands in for Windows: it keeps the shortcut in the user's Start menu
# although the package is per machine, and its msiexec is Wine's own.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$root/build-windows}")
out=$root/build-msi
version=$(sed -n 's/^project(lodestar VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
# The "newer build": the next patch version, without one of the older files.
newer=${version%.*}.$((${version##*.} + 1))
dropped=bin/imageformats/qico.dll

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$root/packaging/build-msi.sh" "$build" "$out" > /dev/null
rm -rf "$out/newer"
mkdir "$out/newer"
cp -r "$out/stage" "$out/newer/stage"
rm "$out/newer/stage/$dropped"
"$root/packaging/windows/make-msi.sh" "$out/newer" "$newer" > /dev/null
[ "$(msiinfo export "$out/lodestar-$version.msi" Property | sed -n 's/^ProductVersion\t//p' | tr -d '\r')" = "$version" ] \
    || fail "the installer's ProductVersion is not $version"

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'kill $(jobs -p) 2> /dev/null || true; wineserver -k 2> /dev/null || true; rm -rf "$work"' EXIT
wineboot --init < /dev/null > /dev/null 2>&1
wineserver -w
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Velmora/Aerum Identity LDAP Sync Agent"
shortcuts() { find "$drive_c" -iname "Aerum Identity LDAP Sync Agent.lnk"; }
# Every file of a staged installer, and nothing else, is in the install folder.
same_files() {
    diff <(cd "$1" && find . -type f | sort) <(cd "$folder" && find . -type f | sort) > "$work/diff" \
        || fail "the install folder differs from $1: $(cat "$work/diff")"
}

wine msiexec /i "$(winepath -w "$out/lodestar-$version.msi")" /qn || fail "the silent install failed"
same_files "$out/stage"
[ -n "$(shortcuts)" ] || fail "no Start-menu shortcut"
[ "$(wine "$folder/bin/lodestar-ctl.exe" --version | tr -d '\r')" = "lodestar-ctl $version" ] \
    || fail "the installed lodestar-ctl.exe does not print $version"
# Their file properties carry the version too (UTF-16 texts of the version resource).
for file in bin/lodestar.exe bin/lodestar-ctl.exe bin/orvakit.dll; do
    texts=$(strings -el "$folder/$file")
    grep -A1 -x "ProductVersion" <<< "$texts" | grep -x "$version" > /dev/null \
        || fail "$file has no version resource of $version"
done

# The installed agent against the simulator, offscreen, in folders of its own.
export LODESTAR_SERVICE_ENDPOINT='\\.\pipe\lodestar-msi-test' LODESTAR_DATA_DIR='C:\lodestar-msi-test'
mkfifo "$work/console"
wine "$build/bin/sync-service-sim.exe" < "$work/console" > "$work/sim.log" 2>&1 &
exec 7> "$work/console"
QT_QPA_PLATFORM=offscreen wine "$folder/bin/lodestar.exe" > "$work/agent.log" 2>&1 &
log="$drive_c/lodestar-msi-test/log/ui/ui.txt"
for _ in $(seq 600); do
    grep -qF "window icon set" "$log" 2> /dev/null && grep -qF "get_connection_status" "$work/sim.log" && break
    sleep 0.1
done
grep -qF "get_connection_status" "$work/sim.log" || fail "the installed agent never asked the simulator: $(cat "$work/agent.log")"
# Its images came from the installed resource folder, beside bin\.
grep -qF "window icon set" "$log" || fail "the installed agent found no images: $(cat "$log")"
kill $(jobs -p)
exec 7>&-
wineserver -w

wine msiexec /i "$(winepath -w "$out/newer/lodestar-$newer.msi")" /qn || fail "the upgrade failed"
same_files "$out/newer/stage"
[ "$(wine "$folder/bin/lodestar-ctl.exe" --version | tr -d '\r')" = "lodestar-ctl $version" ] \
    || fail "the upgraded lodestar-ctl.exe does not run"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s | tr -d '\r' > "$work/products"
products=$(grep -c "DisplayName.*Aerum Identity LDAP Sync Agent" "$work/products" || true)
[ "$products" -eq 1 ] || fail "$products products are registered after the upgrade: $(cat "$work/products")"
# As before the upgrade: nothing of the steps before is still ending when
# msiexec starts, which Wine's launcher failed on now and then ("ShellExecuteEx
# failed: Internal error").
wineserver -w

wine msiexec /x "$(winepath -w "$out/newer/lodestar-$newer.msi")" /qn || fail "the silent removal failed"
[ ! -e "$drive_c/Program Files/Velmora" ] || fail "the removal left: $(find "$drive_c/Program Files/Velmora")"
[ -z "$(shortcuts)" ] || fail "the removal left the shortcut"
echo "PASS: the installer installs silently, runs, upgrades and removes cleanly under Wine"
