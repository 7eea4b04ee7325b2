#!/usr/bin/env bash
# Builds the Debian packages and checks them as an administrator would meet
# them: lintian finds no error or warning; installed with dpkg into a
# throwaway root, lodestar-ctl prints the version, the agent starts offscreen
# against the simulator and finds its resources through the packages' links,
# and a program builds against liborvakit-dev alone; purged, nothing is left.
#
#   packaging/test-deb.sh [BUILD]   BUILD: a built tree with the simulator (default build/)
#
# Why a throwaway root and not the machine itself: the test runs on
# developers' machines too, where installing into /usr would touch the
# system. dpkg --root installs the real packages, links and all, into an empty
# folder with its own package database; as root, or as root of a user
# namespace (unshare -r) otherwise. That root holds no Qt and no C library,
# so dependencies are not resolved there (--force-depends): the installed
# programs run from outside it, on this machine's libraries, with the root's
# own library folder first on the search path.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$root/build}")
out=$root/build-deb

source "$root/scripts/agent-drive.sh"

"$root/packaging/build-deb.sh" "$out"
version=$(sed -n 's/^project(lodestar VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
packages=("$out/lodestar_${version}_amd64.deb" "$out/liborvakit1_${version}_amd64.deb"
    "$out/liborvakit-dev_${version}_amd64.deb")

# Info tags (such as the missing symbols file) are advice; errors and warnings fail.
if ! lintian --fail-on error,warning "${packages[@]}" > "$out/lintian.txt" 2>&1; then
    cat "$out/lintian.txt" >&2
    echo "FAIL: lintian reports errors or warnings" >&2
    exit 1
fi

drive_init "" "$build/bin/sync-service-sim" 1.0

# The agent's dependencies are dpkg-shlibdeps' findings, the library included.
depends=$(dpkg-deb -f "${packages[0]}" Depends)
for library in liborvakit1 libqt5widgets5 libjsoncpp25; do
    [[ $depends == *"$library"* ]] || fail "lodestar does not depend on $library: $depends"
done

target=$work/root
mkdir -p "$target/var/lib/dpkg/info" "$target/var/lib/dpkg/updates"
touch "$target/var/lib/dpkg/status"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(unshare -r)
"${as_root[@]}" dpkg --root="$target" --force-depends --log=/dev/null -i "${packages[@]}" > /dev/null

libdir=$target/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
export LD_LIBRARY_PATH=$libdir
[ "$("$target/usr/bin/lodestar-ctl" --version)" = "lodestar-ctl $version" ] \
    || fail "lodestar-ctl --version does not print $version"
# Read whole before it is searched: grep -q stopping early would fail ldd's
# write, and with it the pipeline.
libraries=$(ldd "$target/usr/lib/lodestar/bin/lodestar")
[[ $libraries == *"liborvakit.so.1 => $libdir/"* ]] \
    || fail "the installed agent does not load the installed library: $libraries"

# The agent against the simulator, in drive_init's private folders.
start_simulator
QT_QPA_PLATFORM=offscreen "$target/usr/bin/lodestar" > "$work/agent.log" 2>&1 &
agent_pid=$!
wait_for "request: get_connection_status" "$work/sim.log"
# Its images came through lib/lodestar/resource, the link into share/.
wait_for "window icon set" "$LODESTAR_DATA_DIR/log/ui/ui.txt"
stop_agent

# A program built against the installed development package alone.
cmake -S "$root/tests/install/consumer" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$target/usr" > /dev/null
cmake --build "$work/consumer" > /dev/null
QT_QPA_PLATFORM=offscreen "$work/consumer/orvakit-consumer" > /dev/null || fail "the consumer of liborvakit-dev failed"

"${as_root[@]}" dpkg --root="$target" --log=/dev/null --purge lodestar liborvakit-dev liborvakit1 > /dev/null
left=$(find "$target" -mindepth 1 -not -path "$target/var" -not -path "$target/var/lib" -not -path "$target/var/lib/dpkg*")
[ -z "$left" ] || fail "removing the packages left: $left"
echo "PASS: the Debian packages build, pass lintian, install, run and remove cleanly"
