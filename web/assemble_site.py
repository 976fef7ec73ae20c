#!/usr/bin/env python3
"""Copies the page's own files and the terminal emulator into the site folder, and writes the
licences beside them (licencias.txt: the third-party licences, then the program's own).

    assemble_site.py SITE PAGE_DIR NODE_MODULES THIRD_PARTY LICENSE
"""
import json
import os
import re
import shutil
import sys

PAGE_FILES = ["index.html", "page.mjs", "page.css", "favicon.svg", "ending.mjs", "reading.mjs", "offline.mjs",
              "manifest.webmanifest"]
# (package, file in the package, name in the site)
MODULE_FILES = [
    ("@xterm/xterm", "lib/xterm.mjs", "xterm.mjs"),
    ("@xterm/xterm", "css/xterm.css", "xterm.css"),
    ("@xterm/addon-webgl", "lib/addon-webgl.mjs", "addon-webgl.mjs"),
]
# The maps are not shipped, and a browser would ask for them.
SOURCE_MAP = re.compile(rb"\n?/[/*]# sourceMappingURL=[^\n]*\s*$")


def copy_module(source, target):
    with open(source, "rb") as f:
        data = f.read()
    with open(target, "wb") as f:
        f.write(SOURCE_MAP.sub(b"\n", data))


def licences(node_modules, third_party, licence):
    versions = []
    for package in ("@xterm/xterm", "@xterm/addon-webgl"):
        with open(os.path.join(node_modules, package, "package.json"), encoding="utf-8") as f:
            versions.append("%s %s" % (package, json.load(f)["version"]))
    with open(third_party, encoding="utf-8") as f:
        others = f.read()
    with open(licence, encoding="utf-8") as f:
        own = f.read()
    heading = ("Vidorazo, edición web: licencias\n\n"
               "El programa es de dominio público (CC0 1.0, su texto va al final). Los demás archivos\n"
               "del sitio vienen de otros, cada uno con su licencia (%s).\n" % ", ".join(versions))
    rule = "\n" + "=" * 78 + "\n\n"
    return heading + rule + others + rule + own


def main(site, page_dir, node_modules, third_party, licence):
    os.makedirs(site, exist_ok=True)
    for name in PAGE_FILES:
        shutil.copyfile(os.path.join(page_dir, name), os.path.join(site, name))
    for package, path, name in MODULE_FILES:
        copy_module(os.path.join(node_modules, package, path), os.path.join(site, name))
    with open(os.path.join(site, "licencias.txt"), "w", encoding="utf-8") as f:
        f.write(licences(node_modules, third_party, licence))


if __name__ == "__main__":
    if len(sys.argv) != 6:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
