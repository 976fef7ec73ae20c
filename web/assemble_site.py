#!/usr/bin/env python3
"""Copies the page's own files but its modules (bundled into one script apart) and its style into
the site folder, and writes the licences beside them (licencias.txt: the third-party licences,
then the program's own). The style (STYLE, page.css minified) goes into index.html in place of
the link to it, so that the page's first bytes paint its first screen's words; the policy admits
that one block by its hash, and no other inline style.

    assemble_site.py SITE PAGE_DIR THIRD_PARTY LICENSE STYLE
"""
import base64
import hashlib
import os
import re
import shutil
import sys

STYLE_LINK = '<link rel="stylesheet" href="page.css">'
STYLE_SOURCE = "style-src 'self'"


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


def without_comments(html):
    """The page without its comments, which are for its source's readers, not its visitors."""
    return re.sub(r"\n?[ \t]*<!--.*?-->", "", html, flags=re.S)


def with_style(html, style):
    """The page with `style` inline where it links page.css, and its policy's style-src
    admitting exactly that block by its SHA-256."""
    if html.count(STYLE_LINK) != 1 or html.count(STYLE_SOURCE + ";") != 1:
        raise SystemExit("assemble_site: index.html needs one %s and one %s;" % (STYLE_LINK, STYLE_SOURCE))
    if "</style" in style:
        raise SystemExit("assemble_site: the style would end its own block")
    digest = base64.b64encode(hashlib.sha256(style.encode("utf-8")).digest()).decode("ascii")
    html = html.replace(STYLE_SOURCE + ";", "%s 'sha256-%s';" % (STYLE_SOURCE, digest))
    return html.replace(STYLE_LINK, "<style>%s</style>" % style)


def main(site, page_dir, third_party, licence, style):
    os.makedirs(site, exist_ok=True)
    for name in sorted(n for n in os.listdir(page_dir) if not n.endswith(".mjs") and n not in ("page.css", "index.html")):
        shutil.copyfile(os.path.join(page_dir, name), os.path.join(site, name))
    with open(style, encoding="utf-8") as f:
        css = f.read().strip()
    with open(os.path.join(page_dir, "index.html"), encoding="utf-8") as f:
        html = f.read()
    with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as f:
        f.write(with_style(without_comments(html), css))
    # Nor beside it, from an earlier build into this folder.
    if os.path.exists(os.path.join(site, "page.css")):
        os.remove(os.path.join(site, "page.css"))
    with open(os.path.join(site, "licencias.txt"), "w", encoding="utf-8") as f:
        f.write(licences(third_party, licence))


if __name__ == "__main__":
    if len(sys.argv) != 6:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
