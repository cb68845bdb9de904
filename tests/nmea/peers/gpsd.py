"""quorvane-nmea with a real gpsd: python3 gpsd.py PROGRAM DATA

Run by namespace.sh, in network namespaces of its own, so that gpsd's ports are the test's
alone. gpsd listens for quorvane-nmea's datagrams as a plotter would; gpspipe -r, its own
client, must pass on every sentence quorvane-nmea computes from a real log, with the default
talker and with the one the user guide advises, the same as quorvane-nmea writes them to
standard output. Skipped where gpsd or gpspipe is not installed. Every wait is bounded.
"""

import shutil
import socket
import subprocess
import sys
import threading
import time

WAIT_SECONDS = 30
GPSD_PORT, DATAGRAM_PORT = 2947, 10110

program, data = sys.argv[1:3]
log = data + "/irene-2008-08-20.log"
failures = []


def fail(message):
    print("FAIL: " + message)
    failures.append(message)


class Client:
    """gpspipe -r, its sentences read as they come."""

    def __init__(self):
        self.process = subprocess.Popen(
            ["gpspipe", "-r", "127.0.0.1:%d" % GPSD_PORT], stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL, text=True)
        self.lines = []
        self.lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            with self.lock:
                self.lines.append(line.rstrip("\r\n"))

    def wait(self, condition):
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            with self.lock:
                if condition(self.lines):
                    return True
            time.sleep(0.1)
        return False

    def stop(self):
        self.process.kill()
        self.process.wait()


def passes(talker):
    """What gpsd's client gets of the sentences computed with the talker, against what
    quorvane-nmea writes."""
    arguments = ["--only-computed"] + (["--talker", talker] if talker else [])
    computed = subprocess.run([program, *arguments, log], capture_output=True, text=True,
                              timeout=60).stdout.splitlines()
    talker = talker or "II"
    gpsd = subprocess.Popen(["gpsd", "-N", "-n", "-b", "-S", str(GPSD_PORT),
                             "udp://127.0.0.1:%d" % DATAGRAM_PORT],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    client = None
    try:
        # Once gpspipe shows a heading sent to gpsd, it is watching, and nothing sent later is
        # missed.
        probe = b"$GPHDT,90.0,T*0C\r\n"
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as sender:
            deadline = time.monotonic() + WAIT_SECONDS
            while client is None or not client.wait(lambda lines: lines):
                if time.monotonic() > deadline:
                    fail("gpsd and gpspipe did not start")
                    return
                if client is None or client.process.poll() is not None:
                    time.sleep(0.2)
                    client = Client()
                sender.sendto(probe, ("127.0.0.1", DATAGRAM_PORT))
        sent = subprocess.run(
            [program, *arguments, "--replay", "20", "--to", "udp://127.0.0.1:%d" % DATAGRAM_PORT,
             log], capture_output=True, timeout=60)
        if sent.returncode != 0:
            fail("quorvane-nmea: exit status %d: %s" % (sent.returncode, sent.stderr.decode()))
        ours = lambda lines: [line for line in lines if line.startswith("$" + talker)]
        client.wait(lambda lines: len(ours(lines)) >= len(computed))
        with client.lock:
            got = ours(client.lines)
        if got != computed:
            fail("talker %s: gpspipe -r showed %d of the %d computed sentences, or others"
                 % (talker, len(got), len(computed)))
    finally:
        if client:
            client.stop()
        gpsd.kill()
        gpsd.wait()


if not shutil.which("gpsd") or not shutil.which("gpspipe"):
    print("SKIP: gpsd and gpspipe are not installed (Debian packages gpsd and gpsd-clients)")
    sys.exit(77)
for talker in (None, "WI"):
    passes(talker)
if failures:
    print("%d failures" % len(failures))
    sys.exit(1)
print("all passed")
