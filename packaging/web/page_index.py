#!/usr/bin/env python3
"""Writes the index of the browser's Vexlore page, vexlore-files.json, and the compressed copies of
the files it publishes.

    page_index.py FOLDER

The index names each file the page loads with its content's hash and its size:
{"vexlore.wasm": {"hash": "<16 hex digits of its SHA-256>", "size": <bytes>}, ...}. The page asks
for each file by that hash (vexlore.wasm?v=...), so that no cache, the browser's or the service
worker's, can answer with the bytes of another version; the size is the page's measure of its
loading progress. Beside every published file go FILE.gz and FILE.br, the same bytes compressed,
which a server can send as they are (the README's server settings). The same files give the same
bytes, every time."""
import gzip
import hashlib
import io
import json
import os
import sys

INDEX = "vexlore-files.json"
# What the page loads by hash.
LOADED = ("qtloader.js", "vexlore.js", "vexlore.wasm", "vexlore-data.pack")
COMPRESSED = (".gz", ".br")


def entry(path):
    """The index's entry for the file at `path`."""
    with open(path, "rb") as file:
        content = file.read()
    return {"hash": hashlib.sha256(content).hexdigest()[:16], "size": len(content)}


def record(folder, names):
    """Sets the index's entries of `names`, files of `folder`, keeping the others."""
    path = os.path.join(folder, INDEX)
    index = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as file:
            index = json.load(file)
    for name in names:
        index[name] = entry(os.path.join(folder, name))
    write(path, (json.dumps(index, indent=1, sort_keys=True) + "\n").encode("utf-8"))


def write(path, content):
    """Writes `content` to `path`, and its compressed copies beside it."""
    with open(path, "wb") as file:
        file.write(content)
    compress(path)


def compress(path):
    """Writes path.gz and path.br beside the file at `path`: without Python's brotli module, the
    .br copy is removed rather than left with another version's bytes."""
    with open(path, "rb") as file:
        content = file.read()
    packed = io.BytesIO()
    # No name and no time in the gzip header: the same bytes give the same file.
    with gzip.GzipFile(filename="", mode="wb", fileobj=packed, compresslevel=9, mtime=0) as stream:
        stream.write(content)
    with open(path + ".gz", "wb") as file:
        file.write(packed.getvalue())
    try:
        import brotli
    except ImportError:
        if os.path.exists(path + ".br"):
            os.remove(path + ".br")
            print(f"warning: no brotli module for Python: {path}.br removed", file=sys.stderr)
        return
    with open(path + ".br", "wb") as file:
        file.write(brotli.compress(content, quality=11))


def main(arguments):
    if len(arguments) != 1 or not os.path.isdir(arguments[0]):
        sys.exit(__doc__)
    folder = arguments[0]
    record(folder, [name for name in LOADED if os.path.exists(os.path.join(folder, name))])
    for root, _, names in os.walk(folder):
        for name in sorted(names):
            if not name.endswith(COMPRESSED) and name != INDEX:
                compress(os.path.join(root, name))
    print(f"Wrote {os.path.join(folder, INDEX)} and the compressed copies")


if __name__ == "__main__":
    main(sys.argv[1:])
