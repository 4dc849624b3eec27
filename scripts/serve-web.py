#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves a folder over HTTP on 127.0.0.1, for trying the web page (make serve).
A port that cannot be had is said in one line, with status 1; Ctrl-C stops
the server quietly.

Usage: serve-web.py PORT FOLDER
"""
import functools
import http.server
import sys


def main():
    port, folder = sys.argv[1], sys.argv[2]
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", int(port)), handler)
    except (OSError, ValueError, OverflowError) as error:
        reason = error.strerror if isinstance(error, OSError) and error.strerror else str(error)
        print(f"make serve: cannot serve on port {port}: {reason}; choose another with WEB_PORT=...", file=sys.stderr)
        return 1
    print(f"serving {folder}/ on http://localhost:{port}/ (Ctrl-C stops)", flush=True)
    with server:
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
