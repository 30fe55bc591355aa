"""Inputs too large for the table of cases, and what the program does when its
surroundings fail: tokens across the program's input blocks, input that
arrives a byte at a time or stays open after the last point, a tally that
grows, arguments that are ignored, a write that fails, a read that fails,
memory that runs out."""

import os
import subprocess
import sys
import threading
import time

from harness import Program, options, retried

BLOCK = 1 << 16  # the program's input block: padding puts tokens across its end

# Every kind of token, good and bad.
TOKENS = [b"0", b"7", b"-7", b"+7", b"0007", b"12345678", b"123456789", b"-1234567890123456",
          b"12345678901234567", b"9223372036854775807", b"-9223372036854775808",
          b"00000000000000000000000000042", b"9223372036854775808", b"-9223372036854775809",
          b"99999999999999999999", b"1x", b"x", b"-", b"+-1", b"12345678-", b"1234567812345678.5"]


def main():
    opts = options(__doc__)
    prog = Program(opts)
    unix = not opts.crlf and sys.platform != "win32"
    done, failed = [], []

    def expect(name, wrong):
        done.append(name)
        if wrong:
            failed.append(name)
            print(f"FAIL {name}")
            for w in wrong:
                print("  " + w)

    pad = b" " * (BLOCK - 3)
    expect("a token across a block boundary",
           prog.check(b"0 0 1" + pad + b"123 246\n", out="1"))
    expect("a bad token across a block boundary",
           prog.check(b"0 0\n1" + pad + b"12345x 1\n", err='raytally: line 2: not an integer: "12345x" (reading point 1 of 1)'))
    expect("a long bad token across block boundaries",
           prog.check(b"0 0\n1" + pad + b"1" * (3 * BLOCK) + b"x\n",
                      err='raytally: line 2: not an integer: "' + "1" * 32 + '..." (reading point 1 of 1)'))
    expect("the end of input after a block boundary",
           prog.check(b"0 0\n2\n" + pad + b"1 1\n", err="raytally: line 3: unexpected end of input, expected point 2 of 2"))
    # 10000 rays, one point each, then a second point on one of them: the
    # answer is 2 only if that ray's count survived every growth of the tally.
    rays = b"".join(b"%d 1\n" % v for v in range(1, 10001))
    for j in [0, 1, 2, 1023, 1024, 2047, 2048, 2049, 4095, 4096, 8191, 8192, 9999]:
        expect(f"ray {j} of 10000 keeps its count",
               prog.check(b"0 0 10001\n" + rays + b"%d 2\n" % (2 * (j + 1)), out="2"))
    # A point is counted two batches of 16 points after it is read, and
    # its entry fetched one batch after, once the table has outgrown its
    # first size: a ray met again 1 to 50 points later, there and around
    # the table's second doubling, at its 6145th ray, keeps one count.
    # The same for a new ray, whose two points are both in flight before
    # either is counted: it must get one entry.
    for j in [4000, 6140]:
        wrong = []
        for d in range(1, 51) if not opts.emulator else [1, 15, 16, 17, 31, 32, 33, 48]:
            pts = rays.splitlines(keepends=True)[:7000]
            pts.insert(j + d, b"%d 2\n" % (2 * (j + 1)))
            wrong += prog.check(b"0 0 %d\n" % len(pts) + b"".join(pts), out="2")
            pts = rays.splitlines(keepends=True)[:7000]
            pts[j:j] = [b"-3 -5\n"] + [b"%d 1\n" % -v for v in range(1, d)] + [b"-6 -10\n"]
            wrong += prog.check(b"0 0 %d\n" % len(pts) + b"".join(pts), out="2")
        expect(f"a ray met again 1 to 50 points later keeps its count, around ray {j}", wrong)
    # Two rays whose quotients are equal as doubles, 10000 other rays
    # between and around their points: the second ray's points are counted
    # apart from the first's, in one entry, however the tally grew between.
    first, second = b"2147483649 2147483648\n", b"%d %d\n"
    lines = rays.splitlines(keepends=True)
    for j in [0, 3071, 3072, 5000, 9999]:
        pts = lines[:j] + [first] + lines[j:]
        for t, at in [(1, j + 1), (2, (j + len(pts)) // 2), (3, len(pts))]:
            pts.insert(at, second % (2147483650 * t, 2147483649 * t))
        expect(f"a ray whose quotient is taken, around ray {j}",
               prog.check(b"0 0 %d\n" % len(pts) + b"".join(pts), out="3"))

    # The keys become fine when the second of two rays that share a
    # quotient is counted, while the points of the next two batches are in
    # flight, hashed with the coarse keys: more points of the first ray, 1
    # to 48 points on, must still find its entry.
    pts = lines[:5000] + [first] + lines[5000:5100]
    at = 5050
    pts.insert(at, second % (2147483650, 2147483649))
    for d in [1, 8, 15, 16, 17, 24, 31, 32, 33, 40, 48]:
        pts.insert(at + d, first)
    expect("a ray met in flight as the keys become fine keeps its count",
           prog.check(b"0 0 %d\n" % len(pts) + b"".join(pts), out="12"))

    # A ray's count kept in 20 bits, with what passes them kept apart: a ray
    # of exactly 2^20 points, whose 20 bits are then 0, beats one of 7.
    many = b"".join(b"%d %d\n" % (3 * t, 5 * t) for t in range(1, 2**20 + 1))
    expect("a ray of 2^20 points", prog.check(b"0 0 %d\n" % (2**20 + 7) + b"1 0\n" * 7 + many,
                                              out=str(2**20)))

    # Each kind of token, good and bad, read across a block boundary at
    # every offset gives what it gives inside a block.  A good token is
    # read twice, as points (v, 1), which share a ray only if both readings
    # agree.
    def twice(t):
        return b"0 0 2\n" + t + b" 1 " + t + b" 1\n"

    plain = {t: prog.run(twice(t)) for t in TOKENS}
    for t in TOKENS:
        inside = plain[t]
        if inside[0] == 0 and inside[1] != prog.line("2"):
            expect(f"token {t.decode()} inside a block", [f"printed {inside[1]!r}"])
        wrong = []
        for at in range(len(t) + 2):
            data = b"0 0 2\n" + b" " * (BLOCK - 6 - at) + t + b" 1 " + t + b" 1\n"
            got = prog.run(data)
            if got != inside:
                wrong.append(f"{at} bytes before the boundary: {got!r}, inside a block {inside!r}")
        expect(f"token {t.decode()} across a block boundary", wrong)

    # The answer is written once the last point's last token is over, at
    # the white space after it, whatever the writer does next: here it
    # keeps the pipe open, as an interactive judge does.
    def held_open(data):
        p = subprocess.Popen(prog.cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE)
        p.stdin.write(data)
        p.stdin.flush()
        try:
            p.wait(timeout=60)
            got = (p.returncode, p.stdout.read(), p.stderr.read())
        except subprocess.TimeoutExpired:
            p.kill()
            got = (None, b"", b"")
        p.stdin.close()
        p.wait()
        return got

    for data, want in [(b"0 0\n2\n1 1\n2 2\n", "2"), (b"0 0 1 5 5 more points follow", "1"),
                       (b"0 0\n0\n", "0")]:
        got = retried(lambda: held_open(data), prog.emulated)
        if got[0] is None:
            wrong = ["no answer in 60 s while the input stayed open"]
        else:
            wrong = [] if got == (0, prog.line(want), b"") else [f"got {got!r}"]
        expect(f"the answer does not wait for the input to close: {data!r}", wrong)

    # Input that arrives a byte at a time, so that every token is split at
    # every offset between the program's reads, gives what it gives at once.
    def trickle_once(data):
        p = subprocess.Popen(prog.cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, bufsize=0)
        try:
            for j in range(len(data)):
                p.stdin.write(data[j:j + 1])
                time.sleep(0.002)
            p.stdin.close()
        except BrokenPipeError:
            pass
        out, err = p.stdout.read(), p.stderr.read()
        p.wait()
        return p.returncode, out, err

    def trickle(data):
        return retried(lambda: trickle_once(data), prog.emulated)

    pieces = [twice(t) for t in TOKENS] + [
        b"\xef\xbb\xbf0 0 0\n", b"\r\x00\n\x001\x00 \x002\x00", b"\xff\xfe\x00\x000\x00\x00\x00",
        b"0 0\r\n2\r\n\r1 1\r\n2 2"]
    wrong = []
    for data in pieces:
        at_once, slowly = prog.run(data), trickle(data)
        if slowly != at_once:
            wrong.append(f"{data!r}: {slowly!r} a byte at a time, {at_once!r} at once")
    expect("input that arrives a byte at a time", wrong)

    # The reader classifies 64 bytes at a time from where the last token
    # ended: each kind of token at every offset from there, and CR LF line
    # ends at every offset, with an error that names the line, give what
    # they give otherwise.
    wrong = []
    # Under an emulator, where each run costs more, every third kind.
    for t in TOKENS[::3] if opts.emulator else TOKENS:
        for at in range(70):
            got = prog.run(b"0 0 2" + b" " * at + b"\n" + t + b" 1 " + t + b" 1\n")
            if got != plain[t]:
                wrong.append(f"{t!r} {at} bytes on: {got!r}, at once {plain[t]!r}")
    for at in range(70):
        data = b"0 0\r\n2\r\n" + b" " * at + b"\r\n\r\n1 1\r\n\r\n2 x\r\n"
        wrong += prog.check(data, err='raytally: line 7: not an integer: "x" (reading point 2 of 2)')
        data = b"0 0 1" + b" " * at + b"\r\n\r\n\n\r\r\n"
        wrong += prog.check(data, err="raytally: line 1: unexpected end of input, expected point 1 of 1")
        data = b"\n" * (at % 5) + b"0 0 1" + b" " * at + b"\r\n\r\n7\n\r\r\n"
        wrong += prog.check(data, err=f"raytally: line {at % 5 + 3}: unexpected end of input, expected point 1 of 1")
    expect("tokens and line ends at every offset of the reader's window", wrong)

    expect("arguments are ignored",
           prog.check(b"0 0 2 1 1 2 2\n", out="2", args=["--help", "-", "points.txt"]))

    if unix:
        with open("/dev/full", "wb") as full:
            p = subprocess.run(prog.cmd, input=b"0 0 0\n", stdout=full, stderr=subprocess.PIPE)
        expect("a failed write is an error",
               [] if (p.returncode, p.stderr) == (1, b"raytally: write error: No space left on device\n")
               else [f"got status {p.returncode}, stderr {p.stderr!r}"])

        r, w = os.pipe()
        os.close(r)
        p = subprocess.run(prog.cmd, input=b"0 0 0\n", stdout=w, stderr=subprocess.PIPE)
        os.close(w)
        expect("a closed output pipe is not a success",
               [] if p.returncode != 0 else [f"got status 0, stderr {p.stderr!r}"])

        d = os.open("/", os.O_RDONLY)
        p = subprocess.run(prog.cmd, stdin=d, capture_output=True)
        os.close(d)
        expect("a failed read is an error",
               [] if (p.returncode, p.stdout, p.stderr) == (1, b"", b"raytally: read error: Is a directory\n")
               else [f"got status {p.returncode}, stdout {p.stdout!r}, stderr {p.stderr!r}"])

    if unix and not opts.sanitized and not opts.emulator:
        # Millions of distinct rays under a 64 MiB address space: the tally
        # cannot hold them, and the program must say so.  Not under an
        # emulator, which needs more than that itself.
        import resource

        def limit():
            resource.setrlimit(resource.RLIMIT_AS, (64 << 20, 64 << 20))

        count = 8_000_000
        p = subprocess.Popen(prog.cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, preexec_fn=limit)

        def feed():
            try:
                p.stdin.write(b"0 0 %d\n" % count)
                for start in range(1, count + 1, 100_000):
                    p.stdin.write(b"".join(b"%d 1\n" % v for v in range(start, start + 100_000)))
                p.stdin.close()
            except BrokenPipeError:
                pass

        t = threading.Thread(target=feed)
        t.start()
        out, err = p.stdout.read(), p.stderr.read()
        p.wait()
        t.join()
        expect("running out of memory is an error",
               [] if (p.returncode, out, err) == (1, b"", b"raytally: out of memory\n")
               else [f"got status {p.returncode}, stdout {out!r}, stderr {err!r}"])

    print(f"{len(done) - len(failed)} passed, {len(failed)} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
