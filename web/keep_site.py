#!/usr/bin/env python3
"""Writes the site's service worker (sw.js) from its template: the list of every file in the
site folder with the SHA-256 of its bytes, and the version they make together, so that a new
build is a new version whenever any file changed, and only then.

    keep_site.py SITE TEMPLATE
"""
import hashlib
import json
import os
import sys

WORKER = "sw.js"


def file_digests(site):
    digests = {}
    for root, _, names in os.walk(site):
        for name in names:
            path = os.path.relpath(os.path.join(root, name), site).replace(os.sep, "/")
            if path == WORKER:
                continue
            with open(os.path.join(root, name), "rb") as f:
                digests[path] = hashlib.sha256(f.read()).hexdigest()
    return dict(sorted(digests.items()))


def worker(template, digests):
    version = hashlib.sha256(json.dumps(digests).encode()).hexdigest()[:16]
    files = json.dumps(digests, indent=2)
    out = template.replace("/* FILES */ {}", files).replace("/* VERSION */ ''", "'%s'" % version)
    if files not in out or version not in out:
        raise SystemExit("keep_site: the template has no place for the list or the version")
    return out


def main(site, template):
    with open(template, encoding="utf-8") as f:
        text = f.read()
    with open(os.path.join(site, WORKER), "w", encoding="utf-8") as f:
        f.write(worker(text, file_digests(site)))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
