#!/usr/bin/env python3
"""Makes the data package of the browser's Vexlore: the list files and the picture folder of a
program folder, in one file that the page (index.html) writes into the program's folder of its
in-memory file system before the program starts.

    make_data_package.py SOURCE OUTPUT [--checker PROGRAM | --unchecked] [--add NAME=FILE]...

From SOURCE it takes what the program reads there: Provinces.txt, Provinces_fr.txt, the flag
descriptions (Descriptions.txt, Descriptions_fr.txt) and Pennox/
(whatever their letter case, as the program matches them), with everything Pennox/ holds, as
they are. --add puts FILE in the package as NAME (Qt's own French texts,
translations/qtbase_fr.qm).

First the desktop program checks SOURCE as it reads it (`vexlore --check SOURCE`): a folder it
finds a problem in is refused, with its report, and no package is written. The program is
--checker PROGRAM, else the desktop build of this source tree, build/run/vexlore
(scripts/run.sh builds it), else the `vexlore` an installed Vexlore puts on the PATH.
--unchecked packs the folder without the check (a test's broken package).

When OUTPUT is in a page's folder (one with vexlore-files.json, page_index.py), the page's index
takes the new package's hash and size, and its compressed copies are written again beside it: the
next load of the page, by every pupil, takes the new package.

The package: the 8 bytes "VXDATA1\\n", the length of the index as 4 bytes (little-endian), the
index (UTF-8 JSON: a list of {"path": ..., "size": ...} for a file, {"path": ..., "folder": true}
for a folder, paths relative to the program's folder, parts separated by "/"), then the files'
bytes in the order of the index.
"""
import json
import os
import shutil
import stat
import struct
import subprocess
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


def find_checker():
    """The desktop program that checks the folder, or None."""
    beside = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build", "run", "vexlore")
    if os.access(beside, os.X_OK):
        return os.path.normpath(beside)
    return shutil.which("vexlore")


def check(source, checker):
    """Refuses SOURCE, with the check's report, when the program finds a problem in it."""
    if checker is None:
        checker = find_checker()
    if checker is None:
        sys.exit("cannot check the folder: no vexlore program was found; build one with "
                 "scripts/run.sh, or name one with --checker PROGRAM")
    try:
        result = subprocess.run([checker, "--check", source], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    except OSError as error:
        sys.exit(f"cannot check the folder with {checker}: {error.strerror}")
    report = os.fsdecode(result.stdout)
    if result.returncode != 0:
        sys.stderr.write(report)
        sys.exit(f"{source} was not packed: the check above found problems in it.")
    sys.stdout.write(report)


def check_options(arguments):
    """The arguments without --checker PROGRAM and --unchecked, and the program that checks the
    folder: the one named, None to find one, or False for none."""
    rest = []
    checker = None
    while arguments:
        if arguments[0] == "--unchecked":
            checker = False
            arguments = arguments[1:]
        elif arguments[0] == "--checker" and len(arguments) >= 2:
            checker = arguments[1]
            arguments = arguments[2:]
        else:
            rest.append(arguments[0])
            arguments = arguments[1:]
    return rest, checker


def main(arguments):
    arguments, checker = check_options(arguments)
    if len(arguments) < 2:
        sys.exit(__doc__)
    source, output = arguments[0], arguments[1]
    if not os.path.isdir(source):
        sys.exit(f"{source} is not a folder")
    # A page's folder: its index must follow the new package, or the pupils would keep the old one.
    folder = os.path.dirname(os.path.abspath(output))
    page_index = None
    if os.path.exists(os.path.join(folder, "vexlore-files.json")):
        try:
            import page_index
        except ImportError:
            sys.exit(f"{folder} is a page's folder, whose index vexlore-files.json must follow the new package: "
                     "run this from its folder packaging/web, where page_index.py is beside it")
    if checker is not False:
        check(source, checker)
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
    if page_index:
        page_index.record(folder, [os.path.basename(output)])
        page_index.compress(output)
        print(f"Updated {os.path.join(folder, page_index.INDEX)}: the page now loads this package")


if __name__ == "__main__":
    main(sys.argv[1:])
