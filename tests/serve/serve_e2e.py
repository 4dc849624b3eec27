#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""make serve's server (scripts/serve-web.py): on a port already in use it
says so in one line on standard error and ends with status 1, with no
traceback; on a free port it serves the folder, and Ctrl-C ends it quietly
with status 0.

Usage: serve_e2e.py PATH-TO-SERVE-WEB-SCRIPT
"""
import os
import signal
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def main():
    script = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder, socket.socket() as taken:
        with open(os.path.join(folder, "index.html"), "w") as page:
            page.write("the page")
        taken.bind(("127.0.0.1", 0))
        taken.listen()
        port = taken.getsockname()[1]
        busy = subprocess.run([sys.executable, script, str(port), folder], capture_output=True, text=True, timeout=10)
        lines = busy.stderr.splitlines()
        if busy.returncode != 1 or len(lines) != 1 or str(port) not in lines[0] or "in use" not in lines[0] \
                or busy.stdout:
            print(f"FAIL: a port in use gave status {busy.returncode} and {busy.stderr!r}")
            return 1

        port = free_port()
        server = subprocess.Popen([sys.executable, script, str(port), folder], stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, text=True,
                                  preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
        try:
            server.stdout.readline()  # "serving ...", once the port is bound
            body = urllib.request.urlopen(f"http://127.0.0.1:{port}/", timeout=10).read().decode()
            if body != "the page":
                print(f"FAIL: served {body!r}")
                return 1
            time.sleep(0.1)
            server.send_signal(signal.SIGINT)
            status = server.wait(timeout=10)
            errors = server.stderr.read()
            if status != 0 or "Traceback" in errors:
                print(f"FAIL: Ctrl-C gave status {status} and {errors!r}")
                return 1
        finally:
            if server.poll() is None:
                server.kill()
                server.wait()
    print(f"make serve: a port in use is one line ({lines[0]}); Ctrl-C ends the server quietly")
    return 0


if __name__ == "__main__":
    sys.exit(main())
