"""Runs the built raytally on an input and checks what it did."""

import argparse
import subprocess


def options(description):
    """The command line every test script takes, parsed."""
    ap = argparse.ArgumentParser(description=description)
    ap.add_argument("exe", help="the raytally binary")
    ap.add_argument("--emulator", action="append", default=[],
                    help="command that runs the binary (for a cross build); "
                         "repeat it for each word of the command")
    ap.add_argument("--crlf", action="store_true",
                    help="the binary writes CR LF line ends (Windows)")
    ap.add_argument("--sanitized", action="store_true",
                    help="the binary runs under a sanitizer (address or memory), which needs "
                         "more address space than a memory limit allows")
    ap.add_argument("--trusting", action="store_true",
                    help="the program trusts its input, as docs/simple.cpp "
                         "does: leave out the inputs it must refuse")
    ap.add_argument("rest", nargs="*")
    return ap.parse_intermixed_args()


def retried(attempt, emulated):
    """Calls attempt() for a run's (status, out, err).  Under an emulator, a
    run that ends with status 1 and writes nothing at all is tried again, up
    to twice: Wine now and then ends a run that way, about once in a
    thousand runs here, while the program, given pipes it can write to,
    writes a message whenever it exits with 1.  So is a run that attempt()
    gave up on, with status None, and one whose error output holds the
    host's loader failing as Wine's process ends ("Inconsistency detected
    by ld.so", status 127, seen once in CI): glibc's words, which no
    Windows program writes."""
    for _ in range(3 if emulated else 1):
        got = attempt()
        if got[0] is not None and got != (1, b"", b"") and b"Inconsistency detected by ld.so" not in got[2]:
            break
    return got


def emulated_run(cmd, data, emulated, patience=120):
    """Runs cmd on data as Program.run does; returns (status, out, err).
    Under an emulator, a run is given up after `patience` seconds."""
    def attempt():
        try:
            p = subprocess.run(cmd, input=data, capture_output=True, timeout=patience if emulated else None)
        except subprocess.TimeoutExpired as e:
            return None, e.stdout or b"", e.stderr or b""
        return p.returncode, p.stdout, p.stderr
    return retried(attempt, emulated)


class Program:
    def __init__(self, opts):
        self.cmd = list(opts.emulator) + [opts.exe]
        self.emulated = bool(opts.emulator)
        self.eol = b"\r\n" if opts.crlf else b"\n"

    def run(self, data, args=()):
        """Feeds `data` (bytes) to the program; returns (status, out, err).

        Under an emulator, a run that ends with status 1 and writes nothing
        at all is run again, up to twice (see retried).  So is a run whose
        pipes stay open two minutes: a service that Wine
        starts anew during a run can inherit them and keep them open long
        after the program has exited."""
        return emulated_run(self.cmd + list(args), data, self.emulated)

    def ends(self, data, seconds=10):
        """Runs the program and returns what went wrong (an empty list if
        nothing did) if it does not exit with status 0 within `seconds`."""
        try:
            p = subprocess.run(self.cmd, input=data, capture_output=True, timeout=seconds)
        except subprocess.TimeoutExpired:
            return [f"still running after {seconds} s"]
        return [] if p.returncode == 0 else [f"exited with status {p.returncode}"]

    def line(self, text):
        """What the program writes for one line of text."""
        return text.encode() + self.eol

    def check(self, data, out=None, err=None, args=()):
        """Runs the program and returns a list of what went wrong, empty if
        nothing did.  With `out`, the run must succeed and print exactly that
        line; with `err`, it must fail with status 1, print nothing on
        standard output and exactly that line on standard error."""
        rc, got, msg = self.run(data, args)
        if out is not None:
            want = (0, self.line(out), b"")
        else:
            want = (1, b"", self.line(err))
        if (rc, got, msg) == want:
            return []
        return [f"expected status {want[0]}, stdout {want[1]!r}, stderr {want[2]!r}",
                f"got      status {rc}, stdout {got!r}, stderr {msg!r}"]
