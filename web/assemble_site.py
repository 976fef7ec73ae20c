#!/usr/bin/env python3
"""Copies the page's own files and the terminal emulator into the site folder, and writes the
third-party licences beside them.

    assemble_site.py SITE PAGE_DIR NODE_MODULES FONT_COPYRIGHT
"""
import os
import re
import shutil
import sys

PAGE_FILES = ["index.html", "page.mjs", "page.css", "favicon.svg"]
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


def licences(node_modules, font_copyright):
    parts = ["Licencias de los componentes de terceros de esta página\n"]
    for package in ("@xterm/xterm", "@xterm/addon-webgl"):
        with open(os.path.join(node_modules, package, "package.json"), encoding="utf-8") as f:
            version = re.search(r'"version":\s*"([^"]+)"', f.read()).group(1)
        with open(os.path.join(node_modules, package, "LICENSE"), encoding="utf-8") as f:
            parts.append("%s %s (xterm.mjs, addon-webgl.mjs, xterm.css)\n\n%s" % (package, version, f.read()))
    with open(font_copyright, encoding="utf-8") as f:
        parts.append("Tipo de letra DejaVu Sans Mono, recortado a los caracteres de la consola "
                     "(vidorazo-mono.woff2)\n\n" + f.read())
    return ("\n" + "=" * 78 + "\n\n").join(parts)


def main(site, page_dir, node_modules, font_copyright):
    os.makedirs(site, exist_ok=True)
    for name in PAGE_FILES:
        shutil.copyfile(os.path.join(page_dir, name), os.path.join(site, name))
    for package, path, name in MODULE_FILES:
        copy_module(os.path.join(node_modules, package, path), os.path.join(site, name))
    with open(os.path.join(site, "licencias.txt"), "w", encoding="utf-8") as f:
        f.write(licences(node_modules, font_copyright))


if __name__ == "__main__":
    if len(sys.argv) != 5:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
