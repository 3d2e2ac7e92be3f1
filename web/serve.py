#!/usr/bin/env python3
"""The local server of scripts/web: the built site on 127.0.0.1, compressed and revalidated.

    serve.py DIRECTORY PORT [--or-free-port]

The address printed is the one bound: with a port that is taken the server says so and ends
with status 1, or with --or-free-port serves on a free port the system picks and prints that.
Files go out gzip-compressed to a browser that accepts it, each with an ETag and
"Cache-Control: no-cache", so a reload asks again but gets "304 Not Modified" while the build
has not changed.
"""

import gzip
import hashlib
import http.server
import os
import socket
import sys
import threading

TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.woff2': 'font/woff2',
    '.json': 'application/json', '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
}
# Already compressed: gzip would only cost time.
PACKED = {'.woff2', '.png'}


class Site:
    """The files' bytes, gzipped copies and tags, read again when a file changes on disk."""

    def __init__(self, root):
        self.root = os.path.realpath(root)
        self.lock = threading.Lock()
        self.cache = {}

    def get(self, url_path):
        name = url_path.split('?', 1)[0].split('#', 1)[0]
        if name.endswith('/'):
            name += 'index.html'
        path = os.path.realpath(os.path.join(self.root, name.lstrip('/')))
        if not path.startswith(self.root + os.sep) or not os.path.isfile(path):
            return None
        stat = os.stat(path)
        key = (stat.st_mtime_ns, stat.st_size)
        with self.lock:
            entry = self.cache.get(path)
            if entry and entry['key'] == key:
                return entry
        with open(path, 'rb') as f:
            raw = f.read()
        ext = os.path.splitext(path)[1].lower()
        entry = {
            'key': key, 'raw': raw, 'type': TYPES.get(ext, 'application/octet-stream'),
            'gzip': None if ext in PACKED else gzip.compress(raw, 6, mtime=0),
            'etag': '"' + hashlib.sha256(raw).hexdigest()[:20] + '"',
        }
        with self.lock:
            self.cache[path] = entry
        return entry


def handler_for(site):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = 'HTTP/1.1'

        def do_GET(self):
            self.answer(body=True)

        def do_HEAD(self):
            self.answer(body=False)

        def answer(self, body):
            entry = site.get(self.path)
            if entry is None:
                self.send_response(404)
                self.send_header('Content-Type', 'text/plain')
                self.send_header('Content-Length', '10')
                self.end_headers()
                if body:
                    self.wfile.write(b'not found\n')
                return
            if self.headers.get('If-None-Match') == entry['etag']:
                self.send_response(304)
                self.send_header('ETag', entry['etag'])
                self.send_header('Cache-Control', 'no-cache')
                self.end_headers()
                return
            accepts = 'gzip' in (self.headers.get('Accept-Encoding') or '')
            data = entry['gzip'] if accepts and entry['gzip'] is not None else entry['raw']
            self.send_response(200)
            self.send_header('Content-Type', entry['type'])
            self.send_header('Content-Length', str(len(data)))
            self.send_header('ETag', entry['etag'])
            self.send_header('Cache-Control', 'no-cache')
            if entry['gzip'] is not None:
                self.send_header('Vary', 'Accept-Encoding')
            if data is entry['gzip']:
                self.send_header('Content-Encoding', 'gzip')
            self.end_headers()
            if body:
                self.wfile.write(data)

        def log_message(self, *args):
            pass

    return Handler


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    # Lets a restart take the port back from its own closed connections; a port that another
    # program listens on is still refused.
    allow_reuse_address = True


def main(argv):
    args = [a for a in argv[1:] if not a.startswith('--')]
    free = '--or-free-port' in argv
    if len(args) != 2:
        print('usage: serve.py DIRECTORY PORT [--or-free-port]', file=sys.stderr)
        return 2
    directory, port = args[0], int(args[1])
    if not os.path.isfile(os.path.join(directory, 'index.html')):
        print('Corvina: no site to serve in ' + directory, file=sys.stderr)
        return 1
    handler = handler_for(Site(directory))
    try:
        server = Server(('127.0.0.1', port), handler)
    except OSError as e:
        if not free:
            print('Corvina: cannot serve on port %d (%s); CORVINA_WEB_PORT chooses another'
                  % (port, e.strerror or e), file=sys.stderr)
            return 1
        server = Server(('127.0.0.1', 0), handler)
        print('Corvina: port %d is taken; serving on a free one' % port)
    print('Corvina: http://127.0.0.1:%d/' % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
