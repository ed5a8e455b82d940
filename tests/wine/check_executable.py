"""A Windows executable of ours is one self-contained file: it imports
only Windows' own libraries, runs in the GUI subsystem, carries no time
stamp, names its product and version, declares per-monitor DPI awareness
and holds the program icon at every size.
Usage: check_executable.py FOLDER EXECUTABLE VERSION"""

import os
import re
import sys

import pefile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from definitions import expected  # noqa: E402  (tests/e2e/definitions.py)

# Part of every Windows that Qt 6 runs on (10 and 11): what a self-contained
# program may import.
SYSTEM_LIBRARIES = {
    "advapi32.dll", "comdlg32.dll", "d3d11.dll", "dwmapi.dll", "dwrite.dll", "dxgi.dll", "gdi32.dll", "imm32.dll",
    "kernel32.dll", "msvcrt.dll", "netapi32.dll", "ole32.dll", "oleaut32.dll", "setupapi.dll", "shell32.dll",
    "shlwapi.dll", "user32.dll", "userenv.dll", "uxtheme.dll", "version.dll", "winmm.dll", "ws2_32.dll",
    "d3d9.dll", "shcore.dll", "api-ms-win-core-synch-l1-2-0.dll", "api-ms-win-core-winrt-l1-1-0.dll",
    "api-ms-win-core-winrt-string-l1-1-0.dll", "authz.dll", "mpr.dll", "rpcrt4.dll", "wtsapi32.dll", "dnsapi.dll", "iphlpapi.dll", "crypt32.dll",
}
# 16 colours, 256 colours and 32 bits at the classic sizes; the larger ones in 32 bits.
ICON_IMAGES = 16


class Fault(Exception):
    pass


def string_table(executable):
    strings = {}
    for info in getattr(executable, "FileInfo", []):
        for entry in info:
            for table in getattr(entry, "StringTable", []):
                strings.update({key.decode(): value.decode() for key, value in table.entries.items()})
    return strings


def resource(executable, kind, name=None):
    """The data of the first resource of KIND (and NAME), or None."""
    for kind_entry in executable.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind_entry.id != kind:
            continue
        for name_entry in kind_entry.directory.entries:
            if name is not None and str(name_entry.name) != name:
                continue
            data = name_entry.directory.entries[0].data.struct
            return executable.get_data(data.OffsetToData, data.Size)
    return None


def check(folder, path, version):
    executable = pefile.PE(path)
    faults = []
    imported = {entry.dll.decode().lower() for entry in executable.DIRECTORY_ENTRY_IMPORT}
    if imported - SYSTEM_LIBRARIES:
        faults.append(f"imports libraries Windows does not have: {sorted(imported - SYSTEM_LIBRARIES)}")
    if executable.OPTIONAL_HEADER.Subsystem != pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"]:
        faults.append(f"subsystem {executable.OPTIONAL_HEADER.Subsystem}, not the GUI's")
    if executable.FILE_HEADER.TimeDateStamp != 0:
        faults.append(f"link time stamp {executable.FILE_HEADER.TimeDateStamp}")

    strings = string_table(executable)
    wanted = {
        "ProductName": expected(folder)["product"],
        "ProductVersion": version,
        "FileVersion": version,
        "OriginalFilename": os.path.basename(path),
    }
    for key, value in wanted.items():
        if strings.get(key) != value:
            faults.append(f"version resource {key} is {strings.get(key)!r}, not {value!r}")
    if not re.fullmatch(r"Copyright © \d{4} \S.*", strings.get("LegalCopyright", "")):
        faults.append(f"version resource LegalCopyright is {strings.get('LegalCopyright')!r}")

    manifest = resource(executable, pefile.RESOURCE_TYPE["RT_MANIFEST"])
    if manifest is None or b"PerMonitorV2" not in manifest or b"true/pm" not in manifest:
        faults.append("no manifest declaring per-monitor DPI awareness")
    icon = resource(executable, pefile.RESOURCE_TYPE["RT_GROUP_ICON"], "MAINICON")
    if icon is None:
        faults.append("no icon group MAINICON")
    elif int.from_bytes(icon[4:6], "little") != ICON_IMAGES:
        faults.append(f"MAINICON holds {int.from_bytes(icon[4:6], 'little')} images, not {ICON_IMAGES}")
    # Narrator and NVDA reach the windows through UI Automation, whose
    # library Qt's bridge loads by name when a screen reader asks: a Qt
    # built without accessibility has neither the name nor the call.
    with open(path, "rb") as image:
        whole = image.read()
    if "UIAutomationCore".encode("utf-16-le") not in whole or b"UiaReturnRawElementProvider" not in whole:
        faults.append("no UI Automation bridge: screen readers would find no controls")
    if faults:
        raise Fault(f"{path}:\n  " + "\n  ".join(faults))


if __name__ == "__main__":
    try:
        check(*sys.argv[1:])
    except Fault as fault:
        sys.exit(f"FAIL: {fault}")
