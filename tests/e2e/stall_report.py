"""What the virtual desktop was doing when a wait of the end-to-end harness
gave up: the test's steps so far and how long each took, the state of the
program, the X server and the window manager as the kernel sees them
(running, or sleeping on what), whether the server and the window manager
still answer, the windows on the screen, and where the program's threads
are. Gathering it must not hang on what hangs: every command is bounded."""

import os
import re
import shutil
import signal
import subprocess
import time

ANSWER_WITHIN = 10  # seconds for the server or the window manager to answer a probe
STEPS_SHOWN = 40


def ended(process):
    """How PROCESS ended, or None while it runs."""
    code = process.poll()
    if code is None:
        return None
    if code < 0:
        return f"was killed by {signal.Signals(-code).name}"
    return f"ended with exit code {code}"


def read(path):
    try:
        with open(path, errors="replace") as file:
            return file.read().strip()
    except OSError:
        return None


def thread_state(folder):
    """One thread's name, state and the kernel function it sleeps in."""
    stat = read(os.path.join(folder, "stat")) or ""
    # The name in parentheses may hold blanks; the state follows it.
    state = stat[stat.rfind(")") + 2:].split(" ", 1)[0] if ")" in stat else "?"
    wchan = read(os.path.join(folder, "wchan"))
    where = f" in {wchan}" if wchan and wchan != "0" else ""
    return f"{read(os.path.join(folder, 'comm'))} {state}{where}"


def process_state(name, process):
    """NAME's process as /proc shows it: its status, each thread's state and
    what it sleeps on, and the processor time it has had."""
    if process is None:
        return f"{name}: not started"
    how = ended(process)
    if how:
        return f"{name} (pid {process.pid}) {how}"
    folder = f"/proc/{process.pid}"
    status = dict(line.split(":\t", 1) for line in (read(folder + "/status") or "").splitlines() if ":\t" in line)
    fields = (read(folder + "/stat") or "").rsplit(")", 1)[-1].split()
    ticks = os.sysconf("SC_CLK_TCK")
    cpu = f"{(int(fields[11]) + int(fields[12])) / ticks:.2f} s" if len(fields) > 12 else "?"
    lines = [f"{name} (pid {process.pid}): {status.get('State', '?')}, {cpu} of processor time, "
             f"{status.get('voluntary_ctxt_switches', '?')} voluntary and "
             f"{status.get('nonvoluntary_ctxt_switches', '?')} forced switches, resident {status.get('VmRSS', '?').strip()}"]
    tasks = os.path.join(folder, "task")
    for thread in sorted(os.listdir(tasks), key=int) if os.path.isdir(tasks) else []:
        lines.append(f"    thread {thread}: {thread_state(os.path.join(tasks, thread))}")
    return "\n".join(lines)


def bounded(command, env, timeout=ANSWER_WITHIN, found_nothing=()):
    """(output, seconds taken), or (None, reason) when COMMAND could not
    run, failed or did not answer in time. An exit code in FOUND_NOTHING
    with nothing on the error output means an empty answer."""
    begun = time.monotonic()
    try:
        result = subprocess.run(command, env=env, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None, f"no answer within {timeout} s"
    except OSError as error:
        return None, str(error)
    if result.returncode in found_nothing and not result.stderr.strip():
        return "", time.monotonic() - begun
    if result.returncode != 0:
        return None, f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}"
    return result.stdout.decode(errors="replace"), time.monotonic() - begun


def server_answers(env):
    output, taken = bounded(["xprop", "-root", "-len", "0", "_NET_SUPPORTING_WM_CHECK"], env)
    return f"the X server answers: {'yes, in %.2f s' % taken if output is not None else 'no, ' + taken}"


def window_manager_answers(desktop):
    """Whether the window manager takes a request from its event loop."""
    try:
        taken = desktop.window_manager_answers(within=ANSWER_WITHIN)
    except Exception as error:  # the report goes on whatever a probe meets
        return f"the window manager answers: unknown ({error})"
    if taken is None:
        return f"the window manager answers: no, a request for another desktop went unanswered for {ANSWER_WITHIN} s"
    return f"the window manager answers: yes, a request for another desktop and back in {taken:.2f} s"


def program_windows(env, program):
    """Every window of the program, mapped or not, with its title."""
    if program is None or ended(program):
        return "the program's windows: none, it is not running"
    output, failed = bounded(["xdotool", "search", "--pid", str(program.pid)], env, found_nothing=(1,))
    if not output:
        return f"the program's windows: {'none' if output is not None else failed}"
    lines = ["the program's windows:"]
    for window in output.split():
        info, _ = bounded(["xwininfo", "-id", window], env)
        state = re.search(r"Map State:\s*(\S+)", info or "")
        title, _ = bounded(["xprop", "-id", window, "-notype", "_NET_WM_NAME", "WM_TRANSIENT_FOR"], env)
        lines.append(f"    {int(window):#x} {state.group(1) if state else '?'} {' '.join((title or '').split())}")
    return "\n".join(lines)


def listing(title, command, env):
    output, failed = bounded(command, env)
    if output is None:
        return f"{title}: {failed}"
    return f"{title}:\n{output.rstrip()}" if output.strip() else f"{title}: none"


def backtraces(program):
    """Where each of the program's threads is, when gdb is there to say."""
    if program is None or ended(program) or not shutil.which("gdb"):
        return None
    output, failed = bounded(["gdb", "-p", str(program.pid), "-batch", "-nx", "-ex", "set pagination off",
                              "-ex", "thread apply all bt 25"], dict(os.environ), timeout=120)
    if output is None:
        return f"the program's threads: gdb gave nothing ({failed})"
    frames = [line for line in output.splitlines() if line.startswith(("Thread ", "#"))]
    return "the program's threads (gdb):\n" + "\n".join(frames)


def steps(taken):
    """The steps so far, each with the seconds it took; the last ones only
    when there were many."""
    lines = [f"steps before it ({len(taken)}, {sum(seconds for _, seconds in taken):.1f} s in all):"]
    if len(taken) > STEPS_SHOWN:
        lines.append(f"    ... {len(taken) - STEPS_SHOWN} earlier steps")
    lines += [f"    {seconds:7.2f} s  {what}" for what, seconds in taken[-STEPS_SHOWN:]]
    return "\n".join(lines)


def report(headline, desktop):
    """The whole report on DESKTOP, headed by HEADLINE."""
    parts = [headline, steps(desktop.steps), f"load average: {read('/proc/loadavg')}",
             process_state("the program", desktop.program),
             process_state("the X server", desktop.server),
             process_state("the window manager", desktop.window_manager)]
    if desktop.display is not None and not ended(desktop.server):
        # The windows first: the window manager's answer may change them.
        parts += [server_answers(desktop.env), program_windows(desktop.env, desktop.program),
                  listing("the windows the window manager manages", ["wmctrl", "-lp"], desktop.env),
                  listing("every window", ["xwininfo", "-root", "-tree"], desktop.env)]
        if desktop.window_manager is not None and not ended(desktop.window_manager):
            parts += [window_manager_answers(desktop)]
    parts.append(backtraces(desktop.program))
    return "\n".join(part for part in parts if part)
