"""The site served by nginx over HTTP/2 on 127.0.0.1, as a real static host would serve it: TLS
with a throwaway self-signed certificate (the browser told to accept it), gzip, ETags and
"no-cache" as web/serve.py sends them. For the web bench, beside serve.py."""
import os
import shutil
import socket
import subprocess
import tempfile
import time

TYPES = {
    "text/html": "html", "text/javascript": "mjs js", "text/css": "css", "text/plain": "txt",
    "image/svg+xml": "svg", "application/wasm": "wasm", "font/woff2": "woff2", "image/png": "png",
    "application/manifest+json": "webmanifest",
}
COMPRESSED = "text/javascript text/css text/plain image/svg+xml application/wasm application/manifest+json"
CONFIG = """daemon off;
worker_processes 1;
%(user)s
pid %(work)s/nginx.pid;
error_log %(work)s/error.log;
events { worker_connections 64; }
http {
  access_log off;
  client_body_temp_path %(work)s/body;
  proxy_temp_path %(work)s/proxy;
  fastcgi_temp_path %(work)s/fastcgi;
  uwsgi_temp_path %(work)s/uwsgi;
  scgi_temp_path %(work)s/scgi;
  types { %(types)s }
  default_type application/octet-stream;
  charset utf-8;
  charset_types text/html text/javascript text/css text/plain;
  gzip on;
  gzip_comp_level 6;
  gzip_types %(compressed)s;
  server {
    listen 127.0.0.1:%(port)d ssl http2;
    ssl_certificate %(work)s/site.crt;
    ssl_certificate_key %(work)s/site.key;
    root %(site)s;
    index index.html;
    add_header Cache-Control no-cache;
  }
}
"""
# Seconds nginx may take to listen: only a broken install needs it.
PATIENCE_S = 30


def available():
    return shutil.which("nginx") is not None and shutil.which("openssl") is not None


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class NginxSite:
    """nginx serving `folder` at self.url until closed (a `with` block)."""

    def __init__(self, folder):
        self.work = tempfile.mkdtemp(prefix="vz-nginx-")
        self.port = free_port()
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                        "-keyout", os.path.join(self.work, "site.key"), "-out", os.path.join(self.work, "site.crt")],
                       check=True, capture_output=True)
        config = os.path.join(self.work, "nginx.conf")
        with open(config, "w", encoding="utf-8") as f:
            f.write(CONFIG % {
                "work": self.work, "port": self.port, "site": os.path.abspath(folder), "compressed": COMPRESSED,
                "types": " ".join("%s %s;" % kind for kind in TYPES.items()),
                # Its workers would otherwise run as nobody, who may not read the site's folder.
                "user": "user root;" if os.geteuid() == 0 else ""})
        self.process = subprocess.Popen(["nginx", "-c", config, "-p", self.work], stderr=subprocess.PIPE)
        self.wait_listening()
        self.url = "https://127.0.0.1:%d/" % self.port

    def wait_listening(self):
        deadline = time.monotonic() + PATIENCE_S
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise SystemExit("web_bench: nginx did not start: %s" % self.process.stderr.read().decode())
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                return
            except OSError:
                time.sleep(0.05)
        self.close()
        raise SystemExit("web_bench: nginx did not listen within %d s" % PATIENCE_S)

    def close(self):
        self.process.terminate()
        self.process.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()
