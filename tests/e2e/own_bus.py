"""A test script run again inside a session bus of its own, where the
accessibility bus, its registry and a screen reader are started on demand
and reach nothing of the user's desktop."""

import os
import signal
import subprocess
import sys
import tempfile

OWN_BUS = "E2E_OWN_SESSION_BUS"


def run_in_own_session_bus():
    """This script again under dbus-run-session, with a runtime directory of
    its own, where the accessibility bus puts its socket, and in a process
    group of its own, so that a stop reaches everything on the bus. Without a
    display the accessibility library takes the bus from the session bus
    rather than from some desktop's root window. Returns its exit status."""
    with tempfile.TemporaryDirectory(prefix="e2e-bus-") as runtime:
        environment = {key: value for key, value in os.environ.items()
                       if key not in ("DISPLAY", "AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS", "SPEECHD_ADDRESS")}
        environment.update(XDG_RUNTIME_DIR=runtime, **{OWN_BUS: "1"})
        session = subprocess.Popen(["dbus-run-session", "--", sys.executable, "-B", *sys.argv],
                                   env=environment, start_new_session=True)
        signal.signal(signal.SIGTERM, lambda *_: os.killpg(session.pid, signal.SIGTERM))
        return session.wait()


def rerun_inside():
    """For a script's start: runs the script again in its own bus and exits
    with its status, unless this is that run already."""
    if OWN_BUS not in os.environ:
        sys.exit(run_in_own_session_bus())
