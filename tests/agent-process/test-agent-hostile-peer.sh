#!/usr/bin/env bash
# The real agent under a real X server against a service that misbehaves
# (hostile-peer): one that answers without end, one that trickles bytes, one
# that says nothing and then hangs up. The agent's peak memory stays far
# below what a reply without bound took (over 1 GB in 5 s), and it ends
# within a second of Escape while its exchange is still waiting. A second
# agent started meanwhile waits for the first without spinning a core, then
# shows its own window.
#
#   test-agent-hostile-peer.sh AGENT HOSTILE_PEER TIME_FACTOR PEAK_LIMIT_MIB     (under xvfb-run)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/agent-drive.sh"
drive_init "$1" "" 1.0
peer_bin=$2
# Sanitized builds run slower: their limits are stretched alike.
exit_limit_ms=$((1000 * $3))
peak_limit_kb=$(($4 * 1024))
title="Aerum Identity LDAP Sync Agent"
second_pid=''
trap 'for pid in "$second_pid" "$peer_pid"; do [ -z "$pid" ] || kill "$pid" 2>/dev/null || true; done; drive_cleanup' EXIT
peer_pid=''

now_ms() { date +%s%3N; }

# Starts the peer with BEHAVIOUR and INTERVAL on a socket of its own.
start_peer() {
    export LODESTAR_SERVICE_ENDPOINT=$work/$1.sock
    "$peer_bin" --endpoint "$LODESTAR_SERVICE_ENDPOINT" --behaviour "$1" --interval-ms "$2" >"$work/peer.log" 2>&1 &
    peer_pid=$!
    wait_for "listening on" "$work/peer.log"
}

stop_peer() {
    kill "$peer_pid"
    wait "$peer_pid" 2>/dev/null || true
    peer_pid=''
}

# How often TEXT occurs in the agents' log.
log_count() { grep -cF -- "$1" "$LODESTAR_DATA_DIR/log/ui/ui.txt" 2>/dev/null || true; }

# Waits up to 20 s until TEXT occurs COUNT times in the agents' log.
wait_for_count() {
    local text=$1 count=$2 deadline=$((SECONDS + 20))
    while [ "$SECONDS" -lt "$deadline" ]; do
        [ "$(log_count "$text")" -ge "$count" ] && return 0
        sleep 0.1
    done
    fail "\"$text\" not $count times in the agents' log"
}

# CPU time of process PID so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Presses Escape in the first agent's window and checks that the process is
# gone, cleanly, within the limit.
escape_and_time_exit() {
    xdotool search --sync --onlyvisible --pid "$agent_pid" --name "$title" windowfocus --sync >/dev/null
    key Escape
    local start status=0
    start=$(now_ms)
    while kill -0 "$agent_pid" 2>/dev/null && [ $(($(now_ms) - start)) -lt $((exit_limit_ms + 10000)) ]; do
        sleep 0.02
    done
    local took=$(($(now_ms) - start))
    [ "$took" -le "$exit_limit_ms" ] || fail "$1: the agent ended $took ms after Escape (limit $exit_limit_ms ms)"
    wait "$agent_pid" || status=$?
    [ "$status" -eq 0 ] || fail "$1: the agent ended with status $status"
    agent_pid=''
    echo "$1: the agent ended $took ms after Escape"
}

# Endless: every reply is given up at 4 MiB, retried, given up again.
start_peer endless 500
start_agent
wait_for_count "reply larger than 4194304 bytes, given up" 3
peak_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$agent_pid/status")
[ "$peak_kb" -le "$peak_limit_kb" ] || fail "endless: the agent's peak memory was $peak_kb kB (limit $peak_limit_kb kB)"
echo "endless: peak memory $peak_kb kB after three replies given up"
escape_and_time_exit endless
stop_peer

# Trickling: a byte every 200 ms, so the exchange is always waiting.
start_peer trickle 200
start_agent
wait_for "request on connection 1" "$work/peer.log"
sleep 1
escape_and_time_exit trickling
stop_peer

# Silent, then hanging up after a minute; a second agent waits meanwhile.
start_peer silent-then-close 60000
start_agent
wait_for "request on connection 1" "$work/peer.log"
languages=$(log_count "UI language ")
spawn_agent "$work/second.log"
second_pid=$!
# Its language line comes right before the wait for the first one's lock.
wait_for_count "UI language " $((languages + 1))
before=$(cpu_ticks "$second_pid")
sleep 2
waited=$(($(cpu_ticks "$second_pid") - before))
ticks=$(getconf CLK_TCK)
# Asking back to back would take the whole two seconds of a core.
[ "$waited" -le $((ticks / 2)) ] || fail "the waiting agent took $waited ticks of CPU in 2 s (of $ticks a second)"
echo "silent: the waiting agent took $waited of $((2 * ticks)) ticks"
escape_and_time_exit silent
timeout 20 xdotool search --sync --onlyvisible --pid "$second_pid" --name "$title" >/dev/null \
    || fail "the second agent never showed its window"
agent_pid=$second_pid second_pid=''
escape_and_time_exit "second agent"
stop_peer
echo "PASS: the agent stayed bounded and ended at once against every hostile peer"
