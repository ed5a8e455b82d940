"""The desktop entry and the AppStream metadata made for each registered
program, field by field, against what is written by hand: what every
program's files hold (desktop-files.json beside this script) and what is the
program's own ("desktop files", "start menu" and "product" in its
tests.json). The releases are debian/changelog's, read by
dpkg-parsechangelog rather than by the build's own reading of it.
Usage: generated_files.py DESKTOP_DIR CHANGELOG PROGRAM_FOLDER..."""

import configparser
import email.utils
import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

desktop_dir, changelog, *program_folders = sys.argv[1:]
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "desktop-files.json"), encoding="utf-8") as file:
    EVERY_PROGRAM = json.load(file)
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
faults = []


def differences(what, found, expected):
    """Each key whose value differs, is missing or is not expected."""
    for key in sorted(set(found) | set(expected)):
        if key not in found:
            faults.append(f"{what}: no {key}, expected {expected[key]!r}")
        elif key not in expected:
            faults.append(f"{what}: {key}={found[key]!r}, which is not expected")
        elif found[key] != expected[key]:
            faults.append(f"{what}: {key}={found[key]!r}, expected {expected[key]!r}")


def releases():
    """(version, date, items) of each entry of the changelog, newest first:
    the date as the entry writes it, the items each on one line."""
    output = subprocess.run(["dpkg-parsechangelog", "-l", changelog, "--all", "--format", "rfc822"],
                            check=True, capture_output=True, text=True).stdout
    found = []
    for stanza in output.strip().split("\n\n"):
        fields = dict(re.findall(r"^(\w+): ?(.*(?:\n .*)*)", stanza, re.MULTILINE))
        date = email.utils.parsedate_to_datetime(fields["Date"]).date().isoformat()
        # An item is "  * " and its lines below, each behind the field's own blank.
        items = [" ".join(item.split()) for item in re.findall(r"^   \* (.*(?:\n     \S.*)*)", fields["Changes"], re.MULTILINE)]
        found.append((fields["Version"], date, items))
    return found


def entry_of(path):
    parser = configparser.RawConfigParser(interpolation=None, delimiters=("=",))
    parser.optionxform = str
    with open(path, encoding="utf-8") as file:
        parser.read_file(file)
    if parser.sections() != ["Desktop Entry"]:
        faults.append(f"{path}: groups {parser.sections()}, expected only [Desktop Entry]")
    return dict(parser["Desktop Entry"]) if parser.has_section("Desktop Entry") else {}


def text_of(root, path, lang=None):
    """The text of the element at PATH in the given language (none: the
    untranslated one); None if there is none."""
    for element in root.findall(path):
        if element.get(LANG) == lang:
            return " ".join((element.text or "").split())
    return None


def check_metadata(path, program, entry):
    root = ElementTree.parse(path).getroot()
    what = os.path.basename(path)
    own = program["desktop files"]
    launchable = root.find("launchable")
    rating = root.find("content_rating")
    found = {
        "component type": root.get("type"),
        "id": text_of(root, "id"),
        "metadata_license": text_of(root, "metadata_license"),
        "project_license": text_of(root, "project_license"),
        "developer_name": text_of(root, "developer_name"),
        "name": text_of(root, "name"),
        "name[pl]": text_of(root, "name", "pl"),
        "summary": text_of(root, "summary"),
        "summary[pl]": text_of(root, "summary", "pl"),
        "launchable type": None if launchable is None else launchable.get("type"),
        "launchable": text_of(root, "launchable"),
        "binary": text_of(root, "provides/binary"),
        "categories": [" ".join((category.text or "").split()) for category in root.findall("categories/category")],
        "content_rating type": None if rating is None else rating.get("type"),
    }
    expected = dict(EVERY_PROGRAM["metadata"])
    expected.update({
        "id": own["desktop id"],
        "name": entry["Name"],
        "name[pl]": program["start menu"],
        "summary": entry["Comment"],
        "summary[pl]": entry["Comment[pl]"],
        "launchable": own["desktop id"] + ".desktop",
        "binary": entry["Exec"],
        "categories": [category for category in EVERY_PROGRAM["desktop entry"]["Categories"].split(";") if category],
    })
    differences(what, {key: value for key, value in found.items() if value is not None}, expected)

    # The description opens with the product's name and holds every
    # paragraph of the program's about.txt.
    paragraphs = [" ".join("".join(p.itertext()).split()) for p in root.findall("description/p")]
    if not paragraphs or not paragraphs[0].startswith(program["product"] + " "):
        faults.append(f"{what}: the description does not open with {program['product']!r}: {paragraphs[:1]}")
    with open(os.path.join(program["folder"], "about.txt"), encoding="utf-8") as file:
        for paragraph in re.split(r"\n\s*\n", file.read().strip()):
            if " ".join(paragraph.split()) not in paragraphs:
                faults.append(f"{what}: the description lacks the paragraph {paragraph[:40]!r}...")

    shown = [(release.get("version"), release.get("date"),
              [" ".join("".join(item.itertext()).split()) for item in release.findall("description/ul/li")])
             for release in root.findall("releases/release")]
    written = releases()
    for index in range(max(len(shown), len(written))):
        if index >= len(shown):
            faults.append(f"{what}: no release {written[index][0]} of {written[index][1]}")
        elif index >= len(written):
            faults.append(f"{what}: release {shown[index][0]} of {shown[index][1]}, which {changelog} lacks")
        else:
            (version, date, items), (written_version, written_date, written_items) = shown[index], written[index]
            if (version, date) != (written_version, written_date):
                faults.append(f"{what}: release {version} of {date}, the changelog's is {written_version} of {written_date}")
            for item in set(items) ^ set(written_items):
                faults.append(f"{what}: release {written_version}: {item!r} " + ("not in the changelog" if item in items else "missing"))


for folder in program_folders:
    with open(os.path.join(folder, "tests.json"), encoding="utf-8") as file:
        program = json.load(file)
    program["folder"] = folder
    own = program["desktop files"]
    path = os.path.join(desktop_dir, own["desktop id"] + ".desktop")
    entry = entry_of(path)
    expected = dict(EVERY_PROGRAM["desktop entry"], **own["desktop entry"])
    expected["Name[pl]"] = program["start menu"]
    differences(os.path.basename(path), entry, expected)
    check_metadata(os.path.join(desktop_dir, own["desktop id"] + ".metainfo.xml"), program, expected)

for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
