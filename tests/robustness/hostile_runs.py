#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs of the built program as a hostile user makes them: signals at every
kind of wait and while input keeps coming, input without end, output that
cannot be written, a settings file cut short by SIGKILL, and another user's
settings file.

Each case prints one line; the last line counts them. The cases that
measure the peak memory (MEMORY_CASES) are also what `make bench` measures
for the README (bench/peak_memory.py).
Usage: hostile_runs.py PATH-TO-JUPITER
"""
import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

PROGRAM = None  # the program under test, set before the first case
DEFAULTS = b"Configuration file for JUPITER Ephemeris\r\n57\r\n5\r\n15\r\n15\r\n.70\r\n"
MINE = b"Mine\r\n60\r\n4\r\n10\r\n10\r\n.75\r\n"
# Under the sanitizers the memory bound is not the program's own, and
# unoptimised code answers more slowly.
SANITIZED = os.environ.get("JUPITER_SANITIZED") in ("1", "ON", "TRUE", "true")
MEMORY_LIMIT_KB = float("inf") if SANITIZED else 64 * 1024
PROMPT_WAIT_S = 30 if SANITIZED else 10
END_WITHIN_S = 2 if SANITIZED else 0.5
SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)


class CaseFailed(Exception):
    pass


class SkipCase(Exception):
    pass


DIRECTORIES = []


def new_directory():
    DIRECTORIES.append(tempfile.mkdtemp(prefix="jupiter-hostile-"))
    return DIRECTORIES[-1]


def check(condition, message):
    if not condition:
        raise CaseFailed(message)


def default_signals():
    # A child of a script may inherit ignored signals, which the program keeps
    # (a hang-up and Ctrl-C): each run starts with them at their defaults.
    for number in SIGNALS + (signal.SIGQUIT, signal.SIGPIPE):
        signal.signal(number, signal.SIG_DFL)


class Run:
    """The program in a fresh directory; its transcript goes to a file there."""

    def __init__(self, settings=None, stdin=subprocess.PIPE, stdout=None, user=None, preexec=default_signals):
        self.directory = new_directory()
        if settings is not None:
            with open(self.path("JUPITER.cfg"), "wb") as file:
                file.write(settings)
        self.transcript = self.path("transcript")
        out = open(self.transcript, "wb") if stdout is None else stdout
        environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        extra = {}
        if user is not None:
            extra = {"user": user.pw_uid, "group": user.pw_gid, "extra_groups": []}
        self.process = subprocess.Popen([PROGRAM], cwd=self.directory, stdin=stdin, stdout=out,
                                        stderr=subprocess.PIPE, env=environment, preexec_fn=preexec,
                                        **extra)
        self.status = None
        self.peak_kb = None

    def path(self, name):
        return os.path.join(self.directory, name)

    def type(self, text):
        self.process.stdin.write(text)
        self.process.stdin.flush()

    def text(self):
        with open(self.transcript, "rb") as file:
            return file.read().decode(errors="replace")

    def wait_for(self, text):
        deadline = time.monotonic() + PROMPT_WAIT_S
        while time.monotonic() < deadline:
            if text in self.text():
                return
            check(self.process.poll() is None, f"ended before {text!r}: {self.text()[-300:]!r}")
            time.sleep(0.02)
        raise CaseFailed(f"never saw {text!r}")

    def memory_now_kb(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return 0

    def end(self, timeout):
        """Waits for the end; the status as a shell gives it (128 + a signal that killed it)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            pid, status, usage = os.wait4(self.process.pid, os.WNOHANG)
            if pid:
                self.peak_kb = usage.ru_maxrss
                self.status = os.waitstatus_to_exitcode(status)
                self.status = 128 - self.status if self.status < 0 else self.status
                self.process.returncode = self.status
                return self.status
            time.sleep(0.01)
        self.process.kill()
        self.process.wait()
        raise CaseFailed(f"still running {timeout} s later")

    def errors(self):
        return self.process.stderr.read().decode(errors="replace")

    def entries(self):
        return sorted(name for name in os.listdir(self.directory) if name != "transcript")

    def settings(self):
        with open(self.path("JUPITER.cfg"), "rb") as file:
            return file.read()


def signal_ends_it(run, number):
    run.process.send_signal(number)
    status = run.end(END_WITHIN_S)
    check(status == 128 + number, f"status {status} after signal {number}, not {128 + number}")
    check("terminate called" not in run.errors(), "std::terminate")


# Signals, each at every kind of wait.

def at_a_question(number):
    run = Run(DEFAULTS)
    run.type(b"\n")
    run.wait_for("Run with these values (Y/n) ? ")
    signal_ends_it(run, number)


def at_the_failure_report(number):
    run = Run(b"h\r\n57\r\n1e999\r\n15\r\n15\r\n.70\r\n")
    run.type(b"\n\n")
    run.wait_for("Hit any key to return to system")
    signal_ends_it(run, number)


def in_the_dialog_keeping_the_old_file(number):
    run = Run(MINE)
    run.type(b"\nn\n62\n")
    run.wait_for("Enter Time Zone? ")
    signal_ends_it(run, number)
    check(run.settings() == MINE, "the settings file changed")
    check(run.entries() == ["JUPITER.cfg"], f"left behind: {run.entries()}")


def while_input_keeps_coming(number):
    # The finest grid the drawing takes, and cycles as fast as the pipe takes them.
    run = Run(b"h\r\n57\r\n5\r\n.1\r\n.1\r\n.70\r\n")
    run.type(b"\n\n")

    def feed():
        try:
            while True:
                run.type(b"\n\ny\n" * 1000)
        except (BrokenPipeError, ValueError, OSError):
            pass

    threading.Thread(target=feed, daemon=True).start()
    run.wait_for("** ANOTHER DATE (Y/N) **? y")
    time.sleep(1)
    signal_ends_it(run, number)


def started_with_ignored(number):
    # As nohup starts a program (SIGHUP), or a script its background jobs
    # (SIGINT and SIGQUIT): the signal stays ignored, and SIGTERM still ends it.
    def case():
        def ignore():
            default_signals()
            signal.signal(number, signal.SIG_IGN)
        run = Run(DEFAULTS, preexec=ignore)
        run.type(b"\n")
        run.wait_for("Run with these values (Y/n) ? ")
        run.process.send_signal(number)
        time.sleep(END_WITHIN_S)
        check(run.process.poll() is None, f"ended by an ignored signal {number}")
        signal_ends_it(run, signal.SIGTERM)
    return case


def process_state(pid):
    """The state letter of a process (Z for one that has ended), or None when it is gone."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0]
    except OSError:
        return None


def a_ctrl_c_to_a_script_spares_its_background_job():
    # A shell script starts the program in the background and waits; a Ctrl-C
    # at the terminal reaches the script's whole process group. The script
    # ends, the program goes on; SIGTERM ends it.
    directory = new_directory()
    with open(os.path.join(directory, "JUPITER.cfg"), "wb") as file:
        file.write(DEFAULTS)
    # The script's input, which a background command does not get by itself, through descriptor 3.
    script = 'exec 3<&0; "$0" <&3 >transcript 2>/dev/null & echo $! >pid; wait'
    read_end, write_end = os.pipe()
    shell = subprocess.Popen(["/bin/sh", "-c", script, PROGRAM], cwd=directory, stdin=read_end,
                             preexec_fn=default_signals, start_new_session=True)
    os.close(read_end)
    try:
        os.write(write_end, b"\n")
        transcript = os.path.join(directory, "transcript")
        deadline = time.monotonic() + PROMPT_WAIT_S
        while time.monotonic() < deadline:
            if os.path.exists(transcript) and b"Run with these values (Y/n) ? " in open(transcript, "rb").read():
                break
            time.sleep(0.02)
        else:
            raise CaseFailed("never saw the question")
        with open(os.path.join(directory, "pid")) as file:
            pid = int(file.read())
        os.killpg(shell.pid, signal.SIGINT)
        check(shell.wait(timeout=5) == -signal.SIGINT, "the script was not ended by Ctrl-C")
        time.sleep(END_WITHIN_S)
        check(process_state(pid) not in (None, "Z"), "Ctrl-C to the script ended its background job")
        os.kill(pid, signal.SIGTERM)
        deadline = time.monotonic() + END_WITHIN_S
        while process_state(pid) not in (None, "Z") and time.monotonic() < deadline:
            time.sleep(0.01)
        check(process_state(pid) in (None, "Z"), "SIGTERM did not end it")
    finally:
        os.close(write_end)


def a_sigkill_in_the_dialog_leaves_no_temporary_file():
    run = Run(MINE)
    run.type(b"\nn\n62\n4\n10\n10\n")
    run.wait_for("Flattening Factor (Try for EGA Screen .70)? ")
    run.process.kill()
    run.end(END_WITHIN_S)
    check(run.settings() == MINE, "the settings file changed")
    check(run.entries() == ["JUPITER.cfg"], f"left behind: {run.entries()}")


# Input without end: bounded memory, and a signal still ends it.

def endless_input(source):
    def case():
        with open(source, "rb") as stdin:
            run = Run(DEFAULTS, stdin=stdin)
        time.sleep(3)
        peak = run.memory_now_kb()
        signal_ends_it(run, signal.SIGTERM)
        check(peak < MEMORY_LIMIT_KB, f"peak memory {peak} kB")
        return peak
    return case


def an_ordinary_date():
    # The measure for the cases above and below.
    run = Run(DEFAULTS)
    run.type(b"\n\n\n\n\n")
    run.process.stdin.close()
    status = run.end(10)
    check(status == 0, f"status {status}")
    return run.peak_kb


def a_100_mb_answer():
    with tempfile.TemporaryFile() as stdin:
        stdin.write(b"y" * 100_000_000 + b"\n\n\n\n\n")
        stdin.seek(0)
        run = Run(DEFAULTS, stdin=stdin)
        status = run.end(60)
    check(status == 0, f"status {status}")
    check(run.peak_kb < MEMORY_LIMIT_KB, f"peak memory {run.peak_kb} kB")
    check("** ANOTHER DATE (Y/N) **?" in run.text(), "no report")
    return run.peak_kb


def a_1_gb_settings_file_without_line_ends():
    run = Run(None, stdin=subprocess.PIPE)
    with open(run.path("JUPITER.cfg"), "wb") as file:
        file.truncate(1 << 30)  # sparse: reads as a gigabyte of NUL bytes
    run.type(b"\n")
    run.wait_for("JUPITER.Cfg not found, or corrupt")
    run.process.stdin.close()
    status = run.end(10)
    check(status == 1, f"status {status}")  # input ended in the dialog
    check(run.peak_kb < MEMORY_LIMIT_KB, f"peak memory {run.peak_kb} kB")
    check(os.path.getsize(run.path("JUPITER.cfg")) == 1 << 30, "the file changed")
    return run.peak_kb


# Each returns the peak resident memory in kB: VmHWM while the program runs,
# or ru_maxrss after its end; an ordinary date is the measure for the others.
MEMORY_CASES = (
    ("an ordinary run (one date with the defaults)", an_ordinary_date),
    ("`/dev/urandom` on standard input, after 3 s; SIGTERM ends it", endless_input("/dev/urandom")),
    ("`/dev/zero` on standard input, after 3 s; SIGTERM ends it", endless_input("/dev/zero")),
    ("a 100 MB answer at the first question, then a whole date", a_100_mb_answer),
    ("a 1 GB `JUPITER.cfg` without a line end, which counts as corrupt", a_1_gb_settings_file_without_line_ends),
)


# Output that cannot be written.

def output_to(target, expected):
    def case():
        with open(target, "wb") if target else open(os.devnull) as stdout:
            if target is None:
                run = Run(DEFAULTS, stdout=subprocess.DEVNULL)
            else:
                run = Run(DEFAULTS, stdout=stdout)
        try:
            run.type(b"\n\n\n\n\n")
            run.process.stdin.close()
        except BrokenPipeError:
            pass  # the failed write of the first prompt may end it before the answers arrive
        status = run.end(10)
        check(status == 1, f"status {status}")
        errors = run.errors()
        check(errors == f"jupiter: write error: {expected}\n", f"stderr {errors!r}")
    return case


def closed_output():
    # Standard output closed: no settings file may take its descriptor.
    directory = new_directory()
    process = subprocess.run(f"exec '{PROGRAM}' >&-", shell=True, cwd=directory, input=b"\n\n\n\n\n\n",
                             stderr=subprocess.PIPE, preexec_fn=default_signals, timeout=10)
    check(process.returncode == 1, f"status {process.returncode}")
    check(process.stderr == b"jupiter: write error: Bad file descriptor\n", f"stderr {process.stderr!r}")
    check(os.listdir(directory) == [], f"left behind: {os.listdir(directory)}")


def a_pipe_closed_in_the_dialog_leaves_no_temporary_file():
    # As "| head" does once it has its lines: the next write ends the program with SIGPIPE.
    read_end, write_end = os.pipe()
    run = Run(None, stdout=write_end)
    os.close(write_end)
    run.type(b"\n")
    seen = b""
    while b"Enter difference in seconds ? " not in seen:
        piece = os.read(read_end, 65536)
        check(piece, f"output ended early: {seen[-200:]!r}")
        seen += piece
    os.close(read_end)
    try:
        run.type(b"62\n4\n10\n10\n")
    except BrokenPipeError:
        pass
    status = run.end(10)
    check(status == 128 + signal.SIGPIPE, f"status {status}")
    check(run.entries() == [], f"left behind: {run.entries()}")


# Another user's settings file in a directory everyone may write.

def another_users_file(mode, expect_written):
    def case():
        if os.geteuid() != 0:
            raise SkipCase()  # only the superuser can make a file of another user's
        nobody = pwd.getpwnam("nobody")
        directory = new_directory()
        os.chmod(directory, 0o777)
        settings = os.path.join(directory, "JUPITER.cfg")
        with open(settings, "wb") as file:
            file.write(MINE)
        os.chmod(settings, mode)
        transcript = os.path.join(directory, "transcript")
        with open(transcript, "wb") as out:
            process = subprocess.run([PROGRAM], cwd=directory, input=b"\nn\n\n\n\n\n\nN\n", stdout=out,
                                     stderr=subprocess.PIPE, user=nobody.pw_uid, group=nobody.pw_gid,
                                     extra_groups=[], preexec_fn=default_signals, timeout=10)
        status = os.stat(settings)
        with open(settings, "rb") as file:
            contents = file.read()
        check(status.st_uid == 0, f"owner became {status.st_uid}")
        check(status.st_mode & 0o7777 == mode, f"mode became {oct(status.st_mode & 0o7777)}")
        check(sorted(os.listdir(directory)) == ["JUPITER.cfg", "transcript"], f"{os.listdir(directory)}")
        if expect_written:
            check(process.returncode == 0 and contents == DEFAULTS, f"status {process.returncode}, {contents!r}")
        else:
            with open(transcript, "rb") as out:
                text = out.read()
            check(process.returncode == 1 and contents == MINE, f"status {process.returncode}, {contents!r}")
            check(b"Permission denied\nHit any key to return to system" in text, "no failure report")
    return case


# A settings file planted as a link, in a folder of another user's.

# Six lines, so that a program that follows the link shows them as settings.
SECRET = b"".join(b"user%d:x:%d:%d::/home/user%d:/bin/sh\n" % (n, n, n, n) for n in range(6))


def as_user(user):
    return {"user": user.pw_uid, "group": user.pw_gid, "extra_groups": []}


def a_link_planted_by_another_user_is_not_followed():
    # nobody's folder, where nobody links JUPITER.cfg to a file only root may
    # read; root runs the program there.
    if os.geteuid() != 0:
        raise SkipCase()  # only the superuser can act as a second user
    nobody = pwd.getpwnam("nobody")
    secret = os.path.join(new_directory(), "secret")  # a root-only folder
    with open(secret, "wb") as file:
        file.write(SECRET)
    os.chmod(secret, 0o600)
    before = os.stat(secret)
    directory = new_directory()
    os.chown(directory, nobody.pw_uid, nobody.pw_gid)
    link = os.path.join(directory, "JUPITER.cfg")
    subprocess.run(["ln", "-s", secret, link], check=True, timeout=10, **as_user(nobody))
    check(os.lstat(link).st_uid == nobody.pw_uid, "the link is not nobody's")
    transcript = os.path.join(directory, "transcript")
    with open(transcript, "wb") as out:
        process = subprocess.run([PROGRAM], cwd=directory, input=b"\n\n\n\n\n\n\nN\n", stdout=out,
                                 stderr=subprocess.PIPE, preexec_fn=default_signals, timeout=10)
    with open(transcript, "rb") as out:
        text = out.read()
    with open(secret, "rb") as file:
        contents = file.read()
    after = os.stat(secret)
    check(b"user0:x:0:0" not in text, "the program showed the linked file")
    check(process.returncode == 1 and b"Permission denied\nHit any key to return to system" in text,
          f"status {process.returncode}, no failure report")
    check(b"Enter difference in seconds ?" not in text, "the dialog asked its first question")
    check(contents == SECRET and (after.st_ino, after.st_mode) == (before.st_ino, before.st_mode),
          "the linked file changed")
    check(os.readlink(link) == secret, "the link changed")
    check(sorted(os.listdir(directory)) == ["JUPITER.cfg", "transcript"], f"{os.listdir(directory)}")


def a_link_of_the_superusers_is_followed():
    # root's link in nobody's folder, to a file of nobody's; nobody runs the program.
    if os.geteuid() != 0:
        raise SkipCase()
    nobody = pwd.getpwnam("nobody")
    directory = new_directory()
    os.chown(directory, nobody.pw_uid, nobody.pw_gid)
    target = os.path.join(directory, "settings")
    with open(target, "wb") as file:
        file.write(MINE)
    os.chown(target, nobody.pw_uid, nobody.pw_gid)
    os.symlink("settings", os.path.join(directory, "JUPITER.cfg"))
    process = subprocess.run([PROGRAM], cwd=directory, input=b"\nn\n\n\n\n\n\nN\n", stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, preexec_fn=default_signals, timeout=10, **as_user(nobody))
    check(process.returncode == 0, f"status {process.returncode}: {process.stdout[-300:]!r}")
    check(b"Data read from JUPITER.cfg, Mine" in process.stdout, "the link was not read")
    with open(target, "rb") as file:
        check(file.read() == DEFAULTS, "the linked file was not replaced")
    check(os.path.islink(os.path.join(directory, "JUPITER.cfg")), "the link was replaced")


CASES = (
    [(f"{name} ({signal.Signals(number).name})", (lambda f, n: lambda: f(n))(function, number))
     for function, name in ((at_a_question, "a signal at a question ends it"),
                            (at_the_failure_report, "a signal at the failure report's wait ends it"),
                            (in_the_dialog_keeping_the_old_file, "a signal in the dialog keeps the old file"),
                            (while_input_keeps_coming, "a signal while input keeps coming ends it"))
     for number in SIGNALS]
    + [
        ("SIGHUP ignored at start (nohup) stays ignored", started_with_ignored(signal.SIGHUP)),
        ("SIGINT ignored at start (a script's background job) stays ignored", started_with_ignored(signal.SIGINT)),
        ("SIGQUIT ignored at start (a script's background job) stays ignored", started_with_ignored(signal.SIGQUIT)),
        ("Ctrl-C to a script spares the program it runs in the background",
         a_ctrl_c_to_a_script_spares_its_background_job),
        ("SIGKILL in the dialog leaves no temporary file", a_sigkill_in_the_dialog_leaves_no_temporary_file),
    ]
    + list(MEMORY_CASES)
    + [
        ("stdout on /dev/full is a write error", output_to("/dev/full", "No space left on device")),
        ("stdout closed is a write error", closed_output),
        ("a pipe closed in the dialog leaves no temporary file", a_pipe_closed_in_the_dialog_leaves_no_temporary_file),
        ("another user's read-only file stays theirs, unchanged", another_users_file(0o644, False)),
        ("another user's writable file is rewritten and stays theirs", another_users_file(0o666, True)),
        ("a link that another user planted is not followed, even by root", a_link_planted_by_another_user_is_not_followed),
        ("a link of the superuser's is followed", a_link_of_the_superusers_is_followed),
    ]
)


def remove_directories():
    for directory in DIRECTORIES:
        shutil.rmtree(directory, ignore_errors=True)
    DIRECTORIES.clear()


def main():
    global PROGRAM
    PROGRAM = os.path.realpath(sys.argv[1])
    passed = failed = skipped = 0
    for name, case in CASES:
        try:
            measured = case()
            print(f"ok: {name}" + (f" (peak memory {measured} kB)" if measured else ""))
            passed += 1
        except SkipCase:
            print(f"skipped: {name}")
            skipped += 1
        except (CaseFailed, OSError, subprocess.SubprocessError) as failure:
            print(f"FAILED: {name}: {failure}")
            failed += 1
    remove_directories()
    print(f"{passed} passed, {failed} failed, {skipped} skipped")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
