#!/usr/bin/env bash
# The Windows agent on Qt's windows platform under Wine on a real X server,
# against the Windows simulator over a named pipe, in one Wine prefix: the
# LDAP form and the connect page filled by keys alone; the simulator must hold
# what was typed. A second agent exits under the single-instance rule, the
# log is written in the prefix's C:\ProgramData, and Escape ends the agent.
# lodestar-ctl.exe reads the same service's status meanwhile.
#
#   test-windows-agent.sh WINE_RUN WINE WINESERVER PREFIX AGENT SIMULATOR CTL   (under xvfb-run)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/agent-drive.sh"
wine_run=$1 wine=$2 wineserver=$3 prefix=$4 ctl=$7
drive_init "$5" "$6" 1.0
# The agent's own folders: the log goes to C:\ProgramData in the prefix.
unset LODESTAR_DATA_DIR XDG_RUNTIME_DIR
export LODESTAR_SERVICE_ENDPOINT="\\\\.\\pipe\\lodestar-wine-agent-test-$$"
export LC_ALL=C.UTF-8
unset LANGUAGE QT_QPA_PLATFORM
log=$prefix/drive_c/ProgramData/Velmora/AerumIdentityLdapSync/log/ui/ui.txt
rm -rf "$prefix/drive_c/ProgramData/Velmora"
password='Wine-Test-Pw-4e7b'

# Both programs run through the same Wine prefix as the suite's own tests.
wine_program() { sh "$wine_run" "$wine" "$wineserver" "$prefix" "$@"; }
# A server left running would hold Wine's desktop on another X server.
WINEPREFIX=$prefix "$wineserver" -k 2>/dev/null || true
trap 'drive_cleanup; WINEPREFIX=$prefix "$wineserver" -k 2>/dev/null || true' EXIT

rm -f "$work/console"
mkfifo "$work/console"
wine_program "$simulator_bin" --endpoint "$LODESTAR_SERVICE_ENDPOINT" --data-dir "$work/data" \
    <"$work/console" >"$work/sim.log" 2>&1 &
sim_pid=$!
exec 7>"$work/console"
wait_for "listening on" "$work/sim.log"

wine_program "$agent_bin" >"$work/agent.log" 2>&1 &
agent_pid=$!
window=$(wait_for_window "Aerum Identity LDAP Sync Agent") || fail "the agent's window did not appear"
wait_for "request: get_connection_status" "$work/sim.log"
# Wine's windows take the keyboard when asked; no window manager gives it here.
xdotool windowfocus --sync "$window"
# Where the window is on the screen, so that the design positions (at 96 DPI)
# of agent-drive.sh can be looked at there: a page that is up shows its
# green button (left of its caption).
eval "$(xdotool getwindowgeometry --shell "$window")"
wait_for_colour "$((X + next_x - 50))" "$((Y + next_y))" "$next_colour"

# The form takes the keyboard in its first box.
type_text "10.1.2.3"; key Tab
type_text "dc=example,dc=corp,dc=local"; key Tab
type_text "cn=administrator,dc=example,dc=corp,dc=local"; key Tab
type_text "$password"; key Tab Tab
type_text "389"; key Tab space
wait_for "request: set_ldap_info" "$work/sim.log"
simulator_ask status 'ldap: ldap://10.1.2.3:389 basedn "dc=example,dc=corp,dc=local" binddn "cn=administrator,dc=example,dc=corp,dc=local" password (set)'

# The connect page, with the keyboard in its first box.
wait_for_colour "$((X + connect_x - 52))" "$((Y + buttons_y))" "$next_colour"
type_text "dc01.example.corp.local"; key Tab
type_text "DEMO-CONNECT-KEY"; key Tab Tab space
wait_for "request: register" "$work/sim.log"

# The command-line companion over the same named pipe.
status=$(wine_program "$ctl" status --json </dev/null 2>"$work/ctl.log") || fail "lodestar-ctl status failed: $(cat "$work/ctl.log")"
grep -qF '"state":"approval_required"' <<<"${status// /}" || fail "lodestar-ctl status: $status"

# A second agent waits 5 s for the first, then gives up, showing nothing.
started=$SECONDS
wine_program "$agent_bin" >"$work/second.log" 2>&1 &
second=$!
timeout 60 tail --pid="$second" -f /dev/null || fail "the second agent did not end"
status=0
wait "$second" || status=$?
[ "$status" -eq 0 ] || fail "the second agent ended with status $status"
[ $((SECONDS - started)) -ge 5 ] || fail "the second agent ended before the 5 s wait"
[ "$(xdotool search --onlyvisible --name "Aerum Identity LDAP Sync Agent" | wc -l)" -eq 1 ] \
    || fail "the second agent showed a window"

xdotool windowfocus --sync "$window"
key Escape
wait_clean_exit "$agent_pid" agent
agent_pid=''
quit_simulator

[ -f "$log" ] || fail "no log at C:\\ProgramData\\Velmora\\AerumIdentityLdapSync\\log\\ui\\ui.txt"
grep -qF "Application start" "$log" || fail "no start line in $log"
if grep -qF "$password" "$work/agent.log" "$log"; then
    fail "the bind password reached the agent's output or log"
fi
echo "PASS: the Windows agent under Wine sent the forms as typed, kept one instance and logged in ProgramData"
