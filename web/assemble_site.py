#!/usr/bin/env python3
"""Copies the page's own files but its modules (bundled into one script apart) into the site
folder, and writes the licences beside them (licencias.txt: the third-party licences, then the
program's own).

    assemble_site.py SITE PAGE_DIR THIRD_PARTY LICENSE
"""
import os
import shutil
import sys


def licences(third_party, licence):
    with open(third_party, encoding="utf-8") as f:
        others = f.read()
    with open(licence, encoding="utf-8") as f:
        own = f.read()
    heading = ("Vidorazo, edición web: licencias\n\n"
               "El programa es de dominio público (CC0 1.0, su texto va al final). Los demás archivos\n"
               "del sitio vienen de otros, cada uno con su licencia.\n")
    rule = "\n" + "=" * 78 + "\n\n"
    return heading + rule + others + rule + own


def main(site, page_dir, third_party, licence):
    os.makedirs(site, exist_ok=True)
    for name in sorted(n for n in os.listdir(page_dir) if not n.endswith(".mjs")):
        shutil.copyfile(os.path.join(page_dir, name), os.path.join(site, name))
    with open(os.path.join(site, "licencias.txt"), "w", encoding="utf-8") as f:
        f.write(licences(third_party, licence))


if __name__ == "__main__":
    if len(sys.argv) != 5:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
