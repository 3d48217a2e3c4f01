#!/usr/bin/env python3
"""Serves the built web site as a host should: the precompressed .br or .gz
file beside a file when the browser takes that encoding (Content-Encoding,
Vary: Accept-Encoding), the types browsers insist on (WebAssembly, the app
manifest, WebP, MP4 audio), and revalidation on every load, so that a new
build is seen at once and the offline worker decides what is kept.

usage: serve_site.py SITE_DIR [--host HOST] [--port PORT] [--log FILE]
"""

import argparse
import functools
import http.server
import os
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".webp": "image/webp",
    ".m4a": "audio/mp4",
    ".ogg": "audio/ogg",
    ".data": "application/octet-stream",
    ".js": "text/javascript; charset=utf-8",
    ".json": "application/json",
    ".html": "text/html; charset=utf-8",
}
ENCODINGS = ((".br", "br"), (".gz", "gzip"))


def accepted(header):
    """The encodings an Accept-Encoding header takes (those with q=0 refused)."""
    taken = set()
    for part in header.split(","):
        name, _, params = part.strip().partition(";")
        q = params.strip()
        if q.startswith("q=") and q[2:].strip() in ("0", "0.0", "0.00", "0.000"):
            continue
        if name.strip():
            taken.add(name.strip().lower())
    return taken


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"  # one connection for many files
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    log_file = None

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's address
            path = os.path.join(path, "index.html")
        variants = [(path + suffix, name) for suffix, name in ENCODINGS
                    if os.path.isfile(path + suffix)]
        if not os.path.isfile(path) or not variants:
            return super().send_head()
        taken = accepted(self.headers.get("Accept-Encoding", ""))
        for file, name in variants:
            if name in taken:
                break
        else:
            file, name = path, None
        try:
            f = open(file, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        size = os.fstat(f.fileno()).st_size
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if name:
            self.send_header("Content-Encoding", name)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(size))
        self.send_header("Last-Modified", self.date_time_string(int(os.stat(file).st_mtime)))
        self.end_headers()
        return f

    def log_message(self, format, *args):
        line = "%s %s\n" % (self.address_string(), format % args)
        if self.log_file:
            self.log_file.write(line)
            self.log_file.flush()
        else:
            sys.stderr.write(line)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--log", help="write the requests there rather than to stderr")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        sys.exit(f"serve_site: no index.html in {args.site}: build the web site first")
    if args.log:
        SiteHandler.log_file = open(args.log, "a")
    handler = functools.partial(SiteHandler, directory=args.site)
    server = http.server.ThreadingHTTPServer((args.host, args.port), handler)
    print(f"serving {args.site} on http://{args.host}:{server.server_address[1]} (Ctrl-C stops)",
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
