#!/usr/bin/env python3
"""Writes the site's service worker (sw.js) from its template: the list of the site's files
with the SHA-256 of each one's bytes, and the version they make together, so that a new build is
a new version whenever any file changed, and only then. The files are those the build names, so
a file an older build left in the folder is not kept.

    keep_site.py SITE TEMPLATE FILE...
"""
import hashlib
import json
import os
import sys

WORKER = "sw.js"


def file_digests(site, names):
    digests = {}
    for name in names:
        with open(os.path.join(site, name), "rb") as f:
            digests[name] = hashlib.sha256(f.read()).hexdigest()
    return dict(sorted(digests.items()))


def worker(template, digests):
    version = hashlib.sha256(json.dumps(digests).encode()).hexdigest()[:16]
    files = json.dumps(digests, indent=2)
    out = template.replace("/* FILES */ {}", files).replace("/* VERSION */ ''", "'%s'" % version)
    if files not in out or version not in out:
        raise SystemExit("keep_site: the template has no place for the list or the version")
    return out


def main(site, template, names):
    if WORKER in names:
        raise SystemExit("keep_site: the worker cannot list itself")
    with open(template, encoding="utf-8") as f:
        text = f.read()
    with open(os.path.join(site, WORKER), "w", encoding="utf-8") as f:
        f.write(worker(text, file_digests(site, names)))


if __name__ == "__main__":
    if len(sys.argv) < 4:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
