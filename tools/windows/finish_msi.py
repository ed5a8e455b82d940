#!/usr/bin/python3
"""What wixl leaves undone in an MSI database, done in place:

- the code page of its strings: wixl writes them in the code page of the
  language it is told (WINDOWS_LANGUAGE) but marks the database as
  language-neutral, so Windows Installer would read them in the machine's
  own code page, and a Polish name would come out garbled on a Windows of
  another language;
- the same bytes from the same sources: wixl stamps the package with a
  random package code and the time of the build.

    finish_msi.py DATABASE CODEPAGE UPGRADE_CODE

The package code is made from the database's own contents (within the
product's upgrade code), so that it changes whenever they do and only
then; the time stamps become SOURCE_DATE_EPOCH (0 when unset). Every
stream keeps its size, so the compound file is rewritten in place.
"""

import hashlib
import os
import struct
import sys
import uuid

import olefile

ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz._"
SUMMARY = "\x05SummaryInformation"
VT_LPSTR, VT_FILETIME = 30, 64
PID_REVNUMBER, PID_CREATE_DTM, PID_LASTSAVE_DTM = 9, 12, 13


def encoded_table_name(name):
    """A table's stream name, packed two characters to one as Windows
    Installer stores it."""
    packed = [chr(0x4840)]
    for i in range(0, len(name), 2):
        pair = name[i:i + 2]
        if len(pair) == 2:
            packed.append(chr(0x3800 + ALPHABET.index(pair[0]) + (ALPHABET.index(pair[1]) << 6)))
        else:
            packed.append(chr(0x4800 + ALPHABET.index(pair)))
    return "".join(packed)


def with_codepage(pool, codepage):
    pool = bytearray(pool)
    # The top bit of the first word says whether string references are long.
    long_references = pool[3] & 0x80
    pool[0:4] = struct.pack("<I", codepage)
    pool[3] |= long_references
    return bytes(pool)


def summary_properties(stream):
    """Where each property of the summary's one section lies: id -> (type,
    offset of its value)."""
    (section,) = struct.unpack_from("<I", stream, 44)
    _, count = struct.unpack_from("<II", stream, section)
    properties = {}
    for index in range(count):
        ident, offset = struct.unpack_from("<II", stream, section + 8 + 8 * index)
        (kind,) = struct.unpack_from("<I", stream, section + offset)
        properties[ident] = (kind, section + offset + 4)
    return properties


def with_fixed_summary(stream, package_code, seconds):
    stream = bytearray(stream)
    properties = summary_properties(stream)
    kind, at = properties[PID_REVNUMBER]
    (length,) = struct.unpack_from("<I", stream, at)
    code = ("{%s}" % package_code.upper()).encode("ascii") + b"\0"
    if kind != VT_LPSTR or length != len(code):
        raise SystemExit("unexpected package code in the summary")
    stream[at + 4:at + 4 + length] = code
    # FILETIME: 100 ns steps since 1601.
    stamp = (seconds + 11644473600) * 10_000_000
    for ident in (PID_CREATE_DTM, PID_LASTSAVE_DTM):
        kind, at = properties[ident]
        if kind != VT_FILETIME:
            raise SystemExit("unexpected time stamp in the summary")
        struct.pack_into("<Q", stream, at, stamp)
    return bytes(stream)


def contents_code(database, upgrade_code):
    digest = hashlib.sha256()
    for name in sorted("/".join(entry) for entry in database.listdir()):
        if name != SUMMARY:
            digest.update(name.encode("utf-8") + b"\0" + database.openstream(name).read())
    return str(uuid.uuid5(uuid.UUID(upgrade_code), digest.hexdigest()))


def main(path, codepage, upgrade_code):
    seconds = int(os.environ.get("SOURCE_DATE_EPOCH", "0"))
    with olefile.OleFileIO(path, write_mode=True) as database:
        pool = encoded_table_name("_StringPool")
        database.write_stream(pool, with_codepage(database.openstream(pool).read(), codepage))
        package_code = contents_code(database, upgrade_code)
        database.write_stream(SUMMARY, with_fixed_summary(database.openstream(SUMMARY).read(), package_code, seconds))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(sys.argv[1], int(sys.argv[2]), sys.argv[3])
