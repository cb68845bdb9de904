"""Standard output that nobody reads, on loopback: python3 stalled.py PROGRAM DATA.

The reader of standard output stalls. From the network, standard output then loses lines, counted,
and a TCP client still gets every line; from a file, the reading waits for standard output. In
either case SIGTERM ends the run at once, also when standard error goes to the same stalled pipe.
Every wait is bounded.
"""

import fcntl
import os
import re
import select
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

PROGRAM, DATA = sys.argv[1], sys.argv[2]
WAIT_SECONDS = 30
# A signal must end the run in less than this.
END_SECONDS = 5
F_SETPIPE_SZ = 1031


def irene(times):
    with open(os.path.join(DATA, "irene-2008-08-20.log"), "rb") as log:
        return log.read() * times


def whole_lines(text):
    """The lines of text that have ended, so that a port is never read cut short."""
    return text[:text.rfind("\n") + 1]


class Program:
    """quorvane-nmea serving TCP clients, with its standard output into a pipe of 4096 bytes
    that is never read, and its standard error into a file, or into the same pipe."""

    def __init__(self, arguments, errors_to_the_pipe=False, stdin=subprocess.DEVNULL):
        self.stalled, write_end = os.pipe()
        fcntl.fcntl(write_end, F_SETPIPE_SZ, 4096)
        os.set_blocking(self.stalled, False)
        self.errors = tempfile.TemporaryFile()
        self.errors_to_the_pipe = errors_to_the_pipe
        self.told = ""
        self.process = subprocess.Popen(
            [PROGRAM, *arguments, "--to", "-", "--to", "tcp://127.0.0.1:0"], stdin=stdin,
            stdout=write_end, stderr=write_end if errors_to_the_pipe else self.errors)
        os.close(write_end)
        self.served = "tcp://127.0.0.1:" + self.wait_for(
            r"^quorvane-nmea: serving on tcp://127\.0\.0\.1:(\d+)$").group(1)

    def wait_for(self, pattern):
        """What the program told on standard error that matches, waiting for it. From the pipe,
        only what it told is read, so that the pipe stays full."""
        expression = re.compile(pattern, re.MULTILINE)
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline and self.process.poll() is None:
            if self.errors_to_the_pipe:
                try:
                    while not expression.search(whole_lines(self.told)):
                        self.told += os.read(self.stalled, 1).decode()
                except BlockingIOError:
                    pass
            else:
                self.errors.seek(0)
                self.told = self.errors.read().decode()
            found = expression.search(whole_lines(self.told))
            if found:
                return found
            time.sleep(0.05)
        raise AssertionError("no line matching %r; told:\n%s" % (pattern, self.told))

    def connect(self):
        client = socket.create_connection(("127.0.0.1", int(self.served.rsplit(":", 1)[1])))
        self.wait_for(r": client 127\.0\.0\.1:%d connected$" % client.getsockname()[1])
        return client

    def stop(self):
        """SIGTERM: the exit status and the seconds it took, or None when it goes on."""
        started = time.monotonic()
        self.process.send_signal(signal.SIGTERM)
        try:
            return self.process.wait(END_SECONDS), time.monotonic() - started
        except subprocess.TimeoutExpired:
            return None, END_SECONDS

    def stats(self):
        self.errors.seek(0)
        told = self.errors.read().decode()
        return {key: int(value) for key, value in re.findall(r"^(.*): (\d+)$", told, re.M)}

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        os.close(self.stalled)
        self.errors.close()


def received_lines(client, count=None):
    """The CR LF lines a client gets until it has count of them, or until they stop coming."""
    received = bytearray()
    deadline = time.monotonic() + WAIT_SECONDS
    quiet = 0.6 if count is None else WAIT_SECONDS
    while time.monotonic() < deadline and (count is None or received.count(b"\r\n") < count):
        if not select.select([client], [], [], quiet)[0]:
            break
        chunk = client.recv(1 << 16)
        if not chunk:
            break
        received += chunk
    return received.decode().split("\r\n")[:-1]


def feed(fd, data):
    """Writes data to a pipe in the background, until the program has ended."""

    def write():
        try:
            os.write(fd, data)
        except OSError:
            pass
        os.close(fd)

    threading.Thread(target=write, daemon=True).start()


class StalledStandardOutputTest(unittest.TestCase):
    def ends_at_sigterm(self, run):
        status, seconds = run.stop()
        self.assertIsNotNone(status, "still running %d s after SIGTERM" % END_SECONDS)
        self.assertEqual(status, 0)
        print("%s: ended %.2f s after SIGTERM" % (self.id(), seconds))

    def from_the_network(self, errors_to_the_pipe):
        """Far more than the pipe and the backlog hold, from a multiplexer: the TCP client gets
        every line, standard output those it took, and the rest are counted as lost."""
        stream = irene(20)
        expected = subprocess.run([PROGRAM, "--talker", "QV"], input=stream, capture_output=True,
                                  timeout=60).stdout.decode().splitlines()
        with socket.create_server(("127.0.0.1", 0)) as multiplexer:
            multiplexer.settimeout(WAIT_SECONDS)
            run = Program(["tcp://127.0.0.1:%d" % multiplexer.getsockname()[1], "--talker", "QV",
                           "--stats"], errors_to_the_pipe)
            try:
                with run.connect() as client:
                    instruments, _ = multiplexer.accept()
                    with instruments:
                        instruments.sendall(stream)
                        self.assertEqual(received_lines(client, len(expected)), expected)
                        self.ends_at_sigterm(run)
                if errors_to_the_pipe:
                    return
                stats = run.stats()
                self.assertEqual(stats["lines sent to " + run.served], len(expected))
                self.assertGreater(stats["lines lost to standard output"], 0)
                self.assertEqual(stats["lines written to standard output"]
                                 + stats["lines lost to standard output"], len(expected))
            finally:
                run.close()

    def test_from_the_network(self):
        self.from_the_network(False)

    def test_from_the_network_with_standard_error_in_the_pipe(self):
        self.from_the_network(True)

    def test_a_log_replayed(self):
        """A log replayed from standard input waits for standard output, and SIGTERM still ends
        it, the lines standard output holds counted as lost. The log comes once the client is
        there, so that the client is sent every line given to standard output."""
        read_end, write_end = os.pipe()
        run = Program(["--replay", "1000", "--stats"], stdin=read_end)
        os.close(read_end)
        try:
            with run.connect() as client:
                feed(write_end, irene(20))
                # Until the pipe and the backlog are full: then nothing more comes.
                self.assertTrue(received_lines(client))
                self.assertIsNone(run.process.poll(), "standard output never stalled")
                self.ends_at_sigterm(run)
            stats = run.stats()
            self.assertGreater(stats["lines lost to standard output"], 0)
            self.assertEqual(stats["lines written to standard output"]
                             + stats["lines lost to standard output"],
                             stats["lines sent to " + run.served])
        finally:
            run.close()


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
