#!/usr/bin/env python3
"""Makes the data package of the browser's Vexlore: the list files and the picture folder of a
program folder, in one file that the page (index.html) writes into the program's folder of its
in-memory file system before the program starts.

    make_data_package.py SOURCE OUTPUT [--add NAME=FILE]...

From SOURCE it takes what the program reads there: Provinces.txt, Provinces_fr.txt, the flag
descriptions (Descriptions.txt, Descriptions_fr.txt) and Pennox/
(whatever their letter case, as the program matches them), with everything Pennox/ holds, as
they are: the program checks them itself, as it does on the desktop. --add puts FILE in the
package as NAME (Qt's own French texts, translations/qtbase_fr.qm).

The package: the 8 bytes "VXDATA1\\n", the length of the index as 4 bytes (little-endian), the
index (UTF-8 JSON: a list of {"path": ..., "size": ...} for a file, {"path": ..., "folder": true}
for a folder, paths relative to the program's folder, parts separated by "/"), then the files'
bytes in the order of the index.
"""
import json
import os
import stat
import struct
import sys

MAGIC = b"VXDATA1\n"
READ_NAMES = ("provinces.txt", "provinces_fr.txt", "descriptions.txt", "descriptions_fr.txt", "pennox")


def collect(source):
    """The folders and files to pack, as (relative path, absolute path or None for a folder)."""
    entries = []

    def add(relative, absolute):
        try:
            mode = os.stat(absolute).st_mode
        except OSError as error:
            sys.exit(f"cannot read {absolute}: {error.strerror}")
        if stat.S_ISDIR(mode):
            entries.append((relative, None))
            for name in sorted(os.listdir(absolute)):
                add(f"{relative}/{name}", os.path.join(absolute, name))
        elif stat.S_ISREG(mode):
            entries.append((relative, absolute))
        else:
            print(f"warning: {absolute} is neither a file nor a folder: left out", file=sys.stderr)

    for name in sorted(os.listdir(source)):
        if name.lower() in READ_NAMES:
            add(name, os.path.join(source, name))
    return entries


def main(arguments):
    if len(arguments) < 2:
        sys.exit(__doc__)
    source, output = arguments[0], arguments[1]
    if not os.path.isdir(source):
        sys.exit(f"{source} is not a folder")
    entries = collect(source)
    extra = arguments[2:]
    while extra:
        if extra[0] != "--add" or len(extra) < 2 or "=" not in extra[1]:
            sys.exit(__doc__)
        name, file = extra[1].split("=", 1)
        folders = name.split("/")[:-1]
        for depth in range(1, len(folders) + 1):
            folder = "/".join(folders[:depth])
            if not any(relative == folder for relative, _ in entries):
                entries.append((folder, None))
        entries.append((name, file))
        extra = extra[2:]

    index = []
    contents = []
    for relative, absolute in entries:
        try:
            relative.encode("utf-8")
        except UnicodeEncodeError:
            sys.exit(f"{os.fsdecode(relative)!r}: a name that is not UTF-8 cannot go into a web page")
        if absolute is None:
            index.append({"path": relative, "folder": True})
            continue
        # Read once: the size in the index is the size of the bytes that follow it.
        with open(absolute, "rb") as file:
            contents.append(file.read())
        index.append({"path": relative, "size": len(contents[-1])})
    header = json.dumps(index, ensure_ascii=False).encode("utf-8")
    with open(output, "wb") as package:
        package.write(MAGIC + struct.pack("<I", len(header)) + header)
        for content in contents:
            package.write(content)
    files = len(contents)
    print(f"Made {output}: {files} files, {os.path.getsize(output)} bytes")


if __name__ == "__main__":
    main(sys.argv[1:])
