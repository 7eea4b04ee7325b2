#!/usr/bin/python3
"""A secret typed at the Windows console of lodestar-ctl.exe, under Wine.

Wine gives a program started on a terminal a console of that terminal, so
a pseudo-terminal here is the console a person types at: lodestar-ctl.exe
asks for the connect key there, the key does not show while it is typed,
and what reaches sync-service-sim.exe over the named pipe is the key as
typed, without the Enter. A key piped into standard input sets up the LDAP
settings first, through the other way a secret comes in.

  test-windows-typed-secret.py WINE_RUN WINE WINESERVER PREFIX CTL SIMULATOR
"""
import os
import pty
import re
import select
import subprocess
import sys
import tempfile
import time

wine_run, wine, wineserver, prefix, ctl, simulator = sys.argv[1:7]
endpoint = "\\\\.\\pipe\\lodestar-typed-secret-%d" % os.getpid()
connect_key = "Typed-Key-7c1e"
password = "Piped-Pw-93af"
patience = 60


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def wine_command(program, *arguments):
    return ["sh", wine_run, wine, wineserver, prefix, program, *arguments]


def environment():
    env = dict(os.environ, LODESTAR_SERVICE_ENDPOINT=endpoint)
    env.pop("LODESTAR_DATA_DIR", None)
    return env


def visible(output):
    """What a terminal shows of `output`: its control sequences taken out
    (Wine's console moves the cursor over a space rather than write one)."""
    return re.sub(rb"\x1b\[[0-9;?]*[A-Za-z]", b"", output).decode("utf-8", "replace")


def wait_for(path, text):
    deadline = time.monotonic() + patience
    while time.monotonic() < deadline:
        with open(path, encoding="utf-8", errors="replace") as log:
            if text in log.read():
                return
        time.sleep(0.1)
    fail("%r did not appear in %s" % (text, path))


def run_at_console(arguments, typed, prompt):
    """Runs lodestar-ctl.exe on a pseudo-terminal, types `typed` once
    `prompt` shows, and returns its exit status and everything it showed."""
    child, terminal = pty.fork()
    if child == 0:
        os.execvpe("sh", wine_command(ctl, *arguments), environment())
    shown = b""
    typed_yet = False
    status = None
    deadline = time.monotonic() + patience
    # Wine's own processes may keep the terminal open after the program has
    # ended: the program's end, not the terminal's, ends the reading.
    while status is None:
        if time.monotonic() > deadline:
            os.kill(child, 9)
            fail("lodestar-ctl.exe did not end; it showed: %r" % visible(shown))
        ready, _, _ = select.select([terminal], [], [], 0.2)
        if ready:
            try:
                shown += os.read(terminal, 4096)
            except OSError:  # the terminal's other side has closed
                pass
        if not typed_yet and prompt in visible(shown):
            time.sleep(0.5)
            os.write(terminal, typed)
            typed_yet = True
        ended, code = os.waitpid(child, os.WNOHANG)
        if ended:
            status = code
    while select.select([terminal], [], [], 0.2)[0]:
        try:
            shown += os.read(terminal, 4096)
        except OSError:
            break
    os.close(terminal)
    if not typed_yet:
        fail("no prompt %r; lodestar-ctl.exe showed: %r" % (prompt, visible(shown)))
    return os.waitstatus_to_exitcode(status), visible(shown)


with tempfile.TemporaryDirectory() as work:
    sim_log = os.path.join(work, "sim.log")
    with open(sim_log, "w") as log_file:
        sim = subprocess.Popen(
            wine_command(simulator, "--endpoint", endpoint, "--data-dir", os.path.join(work, "data"),
                         "--connect-key", connect_key),
            stdin=subprocess.PIPE, stdout=log_file, stderr=subprocess.STDOUT, env=environment())
    try:
        wait_for(sim_log, "listening on")

        piped = subprocess.run(
            wine_command(ctl, "ldap", "set", "--host", "10.1.2.3", "--base-dn", "dc=example,dc=local",
                         "--bind-dn", "cn=admin,dc=example,dc=local", "--port", "389", "--password-stdin"),
            input=(password + "\r\n").encode(), capture_output=True, env=environment(), timeout=patience)
        if piped.returncode != 0:
            fail("ldap set with a piped password ended with %d: %s" % (piped.returncode, piped.stderr))

        status, shown = run_at_console(["register", "--name", "dc01.example.local", "--key-stdin"],
                                       (connect_key + "\r").encode(), "(itisnotshown):")
        if connect_key in shown:
            fail("the typed key was shown: %r" % shown)
        if status != 0:
            fail("register with a typed key ended with %d; it showed: %r" % (status, shown))

        state = subprocess.run(wine_command(ctl, "status", "--json"), stdin=subprocess.DEVNULL,
                               capture_output=True, env=environment(), timeout=patience)
        if b'"state":"approval_required"' not in state.stdout.replace(b" ", b""):
            fail("the service did not take the typed key: %r" % state.stdout)
        for secret in (password, connect_key):
            for output in (piped.stdout, piped.stderr, state.stdout, state.stderr):
                if secret.encode() in output:
                    fail("a secret reached lodestar-ctl's output")
    finally:
        sim.stdin.write(b"quit\n")
        sim.stdin.close()
        try:
            sim.wait(timeout=patience)
        except subprocess.TimeoutExpired:
            sim.kill()

print("PASS: a connect key typed at the Windows console was not shown and reached the service as typed")
