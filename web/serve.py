#!/usr/bin/env python3
"""Serves the web edition's site on this machine only, as a static host would.

    serve.py SITE_DIR [--port N] [--quiet]

Prints the address, then serves until Ctrl-C. Text, scripts and the wasm go gzip-compressed to
a browser that accepts it, as most hosts send them; a file that is not there is a 404. Each
answer carries an ETag, so that a browser told "no-cache" revalidates with a 304 instead of
downloading the file again.
"""
import argparse
import gzip
import hashlib
import http.server
import os
import posixpath
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".txt": "text/plain; charset=utf-8",
    ".svg": "image/svg+xml",
    ".wasm": "application/wasm",
    ".woff2": "font/woff2",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
}
COMPRESSED = {".woff2", ".png"}  # already compressed: sent as they are


def entity_tag(body, compressed):
    """A strong validator of the bytes as sent: the compressed and plain forms differ."""
    return '"%s%s"' % (hashlib.sha256(body).hexdigest()[:20], "-gz" if compressed else "")


def matches(if_none_match, tag):
    return any(t.strip() in (tag, "W/" + tag, "*") for t in if_none_match.split(","))


class SiteHandler(http.server.BaseHTTPRequestHandler):
    site = "."
    quiet = False
    types = TYPES

    def do_GET(self):
        self.answer(with_body=True)

    def do_HEAD(self):
        self.answer(with_body=False)

    def answer(self, with_body):
        path = posixpath.normpath(urllib.parse.unquote(urllib.parse.urlsplit(self.path).path))
        name = "index.html" if path in ("/", ".") else path.lstrip("/")
        file = os.path.join(self.site, name)
        extension = os.path.splitext(name)[1]
        if ".." in name.split("/") or extension not in self.types or not os.path.isfile(file):
            self.send_error(404, "No existe")
            return
        with open(file, "rb") as f:
            body = f.read()
        compressed = extension not in COMPRESSED and "gzip" in self.headers.get("Accept-Encoding", "")
        tag = entity_tag(body, compressed)
        if matches(self.headers.get("If-None-Match", ""), tag):
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Type", self.types[extension])
        self.send_header("Cache-Control", "no-cache")
        self.send_header("ETag", tag)
        if compressed:
            body = gzip.compress(body, compresslevel=6, mtime=0)
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if with_body:
            self.wfile.write(body)

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


def make_server(site, port=0, quiet=False, handler_base=SiteHandler):
    """A server for SITE on 127.0.0.1 (port 0: any free one); the caller runs and closes it."""
    handler = type("Handler", (handler_base,), {"site": os.path.abspath(site), "quiet": quiet})
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--quiet", action="store_true")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        sys.exit("serve: no site in %s (make web builds it)" % args.site)
    server = make_server(args.site, args.port, args.quiet)
    print("Vidorazo en http://127.0.0.1:%d/ (Ctrl-C para terminar)" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
