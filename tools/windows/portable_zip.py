#!/usr/bin/python3
"""Packs FILES (paths relative to the current folder) into the zip ZIP with
nothing of the machine in it: every entry dated SOURCE_DATE_EPOCH (in
UTC, as zip has no time zone), with the same permissions, in the order
given, and no extra fields.
    portable_zip.py ZIP FILE..."""

import os
import sys
import time
import zipfile


def main(archive, *files):
    stamp = time.gmtime(int(os.environ.get("SOURCE_DATE_EPOCH", "315532800")))[:6]
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as out:
        for name in files:
            entry = zipfile.ZipInfo(name, date_time=stamp)
            entry.external_attr = 0o644 << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(name, "rb") as data:
                out.writestr(entry, data.read())


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
