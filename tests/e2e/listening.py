"""A real screen reader listening to a program on the virtual desktop:
Debian's Orca with a Polish voice, every utterance written to a file instead
of a loudspeaker. Everything runs inside a session bus of the script's own
(dbus-run-session) with the desktop's private HOME, XDG_CONFIG_HOME and
XDG_RUNTIME_DIR:
  - speech-dispatcher, started by us on a socket of ours, with one output
    module that appends each text it is to say to a file, after its own
    handling of punctuation: what a voice would say, symbol names included;
  - Orca from its own Python package under another process name, so that no
    one looking for "orca" by name finds it, its debug output line-buffered.
Nothing here looks for or ends a process by name: what is started is
stopped by its process id when the desktop closes."""

import os
import re
import shutil
import subprocess

from desktop import PATIENCE, Failure
from spoken import NAMED

READER_NAME = "e2e-reader"  # Orca's process name here
LOCALE = "pl_PL.UTF-8"
DICTIONARIES = "/usr/share/speech-dispatcher/locale/pl"


# The speech-dispatcher output module: each text it is given, on a line of
# its own, appended to the speech file. The module quotes $DATA itself.
MODULE = """GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> {speech}"
GenericLanguage "pl" "pl" "utf-8"
AddVoice "pl" "MALE1" "pl"
"""

# The server as Debian sets it up, with that module alone, Polish, sound
# to ALSA's null device (the module opens one, though it plays nothing), and
# no starting of another server behind our back.
SERVER = """LogLevel 3
LogDir "{logs}"
AudioOutputMethod "alsa"
AudioALSADevice "null"
DefaultLanguage "pl"
DefaultModule tofile
AddModule "tofile" "sd_generic" "tofile.conf"
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
DisableAutoSpawn
"""

# Orca started from its package: its debug output to a line-buffered file,
# the settings read from the folder given, keys not named as they are
# pressed (what is said after a key is all the program's doing), and no
# check for other Orcas (those of other people on the machine are not ours
# to look at).
ENTRY = """import sys
from ctypes import cdll
cdll.LoadLibrary("libc.so.6").prctl(15, b"{name}", 0, 0, 0)
sys.argv[0] = "{name}"
from orca import debug
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)
from orca import orca
orca.getSettingsManager().activate(sys.argv[2], {{"enableKeyEcho": False}})
sys.exit(orca.main())
"""


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)


class Listener:
    """Orca on DESKTOP, and what it has said so far, step by step: a step
    is the speech taken in by one wait. Unchecked, it only records."""

    def __init__(self, desktop, checked=True):
        self.desktop, self.checked = desktop, checked
        self.speech_path = os.path.join(desktop.work, "speech.txt")
        self.debug_path = os.path.join(desktop.work, "orca-debug.txt")
        self.said_up_to = 0  # lines of speech taken in so far
        self.steps = []  # (what was awaited, its first line, whether it may say symbols)
        self.expected = []  # every text waited for

    def start(self):
        desktop, work, env = self.desktop, self.desktop.work, self.desktop.env
        # A Polish locale of our own, made where the desktop's files are.
        locales = os.path.join(work, "locale")
        os.makedirs(locales)
        made = subprocess.run(["localedef", "-i", "pl_PL", "-f", "UTF-8", os.path.join(locales, LOCALE)],
                              capture_output=True, text=True, timeout=120)
        if made.returncode != 0:
            raise Failure(f"no Polish locale: {made.stderr.strip()}")
        write(self.speech_path, "")
        config = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
        logs = os.path.join(work, "speechd-logs")
        os.makedirs(logs)
        write(os.path.join(config, "speechd.conf"), SERVER.format(logs=logs))
        write(os.path.join(config, "modules", "tofile.conf"), MODULE.format(speech=self.speech_path))
        socket = os.path.join(env["XDG_RUNTIME_DIR"], "speechd.sock")
        env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        server = desktop.spawn(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
                                "--communication-method", "unix_socket", "--socket-path", socket,
                                "--pid-file", os.path.join(work, "speechd.pid")], "speechd.log", env=env)
        desktop.wait_until("the speech server", lambda: running(server, "the speech server") and os.path.exists(socket))

        settings = os.path.join(work, "orca")  # empty: Orca's own defaults
        os.makedirs(settings)
        entry = os.path.join(work, "reader.py")
        write(entry, ENTRY.format(name=READER_NAME))
        reader = desktop.spawn(["/usr/bin/python3", "-B", entry, self.debug_path, settings], "reader.log",
                               env=dict(env, LOCPATH=locales, LANG=LOCALE, LC_ALL=LOCALE, LANGUAGE="pl"))

        def listening():  # once it takes events from the bus
            running(reader, "Orca")
            return os.path.exists(self.debug_path) and "ORCA: Starting registry" in read(self.debug_path)
        desktop.wait_until("Orca to listen", listening)

    def lines(self):
        return read(self.speech_path).splitlines() if os.path.exists(self.speech_path) else []

    def said_since(self, start):
        """What was said from line START on, blanks run together."""
        return " ".join(" ".join(self.lines()[start:]).split())

    def hear(self, what, *texts, patterns=(), as_written=False, timeout=PATIENCE, in_order=None):
        """Waits until all of TEXTS were said since the last wait and every
        regular expression of PATTERNS matches what was (and IN_ORDER, if
        given, holds of it), then takes that speech in as a step. AS_WRITTEN
        speech may say symbols (a text box's line read as it stands).
        Unchecked, it waits for anything said at all, and goes on without."""
        wanted = [" ".join(text.split()) for text in texts]
        self.expected += wanted
        start = self.said_up_to
        self.steps.append((what, start, as_written))
        missing = lambda said: [text for text in wanted if phrase_at(said, text) is None] + \
            [pattern for pattern in patterns if not re.search(pattern, said)] + \
            (["all in its order"] if in_order and not in_order(said) else [])

        def all_said():
            lines = self.lines()
            if not missing(self.said_since(start)) if self.checked else len(lines) > start:
                self.said_up_to = len(lines)
                return True
            return False
        try:
            self.desktop.wait_until(what, all_said, timeout)
        except Failure:
            if self.checked:
                said = self.said_since(start)
                raise Failure(f"{what}: not heard {missing(said)}; heard: {said!r}") from None

    def step_speech(self):
        """(what was awaited, what was said, whether it may say symbols) of
        each step, up to the next step's first line."""
        lines = self.lines()
        ends = [start for _, start, _ in self.steps[1:]] + [len(lines)]
        return [(what, lines[start:end], as_written) for (what, start, as_written), end in zip(self.steps, ends)]

    def spoken_lines(self, start=0):
        """The lines of the steps from line START on, but those of a text
        box read as it stands."""
        return [line for (_, first, as_written), (_, lines, _) in zip(self.steps, self.step_speech())
                if not as_written and first >= start for line in lines]

    def check_no_symbol_names(self):
        """No character a voice names and no name it gives one was said. A
        name that is also a word the pupil is meant to hear is left out."""
        meant = set(" ".join(self.expected).split())
        names = [name for name in symbol_names() if name not in meant]
        said = " ".join(" ".join(lines) for _, lines, as_written in self.step_speech() if not as_written)
        heard = sorted({character for character in NAMED if character in said} |
                       {name for name in names if re.search(rf"\b{re.escape(name)}\b", said)})
        if heard and self.checked:
            raise Failure(f"symbols said as such: {heard}")

    def save(self, path, debug_path):
        """The transcript, each step headed by what was awaited, and Orca's
        debug output beside it."""
        with open(path, "w", encoding="utf-8") as file:
            for what, lines, _ in self.step_speech():
                file.write("\n".join([f"[{what}]", *lines]) + "\n")
        if os.path.exists(self.debug_path):
            shutil.copyfile(self.debug_path, debug_path)


def phrase(text):
    """TEXT as a pattern that matches it as whole words only: where it begins
    or ends with a letter or digit, no letter or digit may stand beside it,
    so that "dwa" is not found in "dwadzieścia"."""
    before = r"(?<!\w)" if re.match(r"\w", text) else ""
    after = r"(?!\w)" if re.search(r"\w$", text) else ""
    return re.compile(before + re.escape(text) + after)


def phrase_at(said, text, start=0):
    """The end of the first whole-word TEXT in SAID from START on, or None."""
    match = phrase(text).search(said, start)
    return match.end() if match else None


def phrase_count(said, text):
    """How many times SAID says TEXT as whole words."""
    return len(phrase(text).findall(said))


def running(process, what):
    if process.poll() is not None:
        raise Failure(f"{what} ended with exit code {process.returncode}")
    return True


def read(path):
    with open(path, encoding="utf-8", errors="replace") as file:
        return file.read()


def symbol_names():
    """The names speech-dispatcher's Polish dictionaries give the characters
    a voice would name."""
    names = set()
    for dictionary in ("symbols.dic", "orca-chars.dic", "orca.dic"):
        with open(os.path.join(DICTIONARIES, dictionary), encoding="utf-8") as file:
            for line in file:
                fields = line.rstrip("\n").split("\t")
                if len(fields) >= 2 and fields[0] in NAMED and fields[1].strip():
                    names.add(fields[1].strip())
    return names
