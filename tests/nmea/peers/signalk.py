"""quorvane-nmea with a real Signal K server: python3 signalk.py PROGRAM DATA PEERS

Run by namespace.sh, in network namespaces of its own, so that the server's ports are the
test's alone. The server, installed by install.sh into PEERS, takes a real log over UDP as its
instruments; quorvane-nmea reads them back as deltas from its TCP stream and sends the true wind
back, first as datagrams to its Signal K UDP data connection, then over TCP to its Signal K TCP
data connection. The server's REST API must then show, from quorvane-nmea, the true wind that
quorvane-nmea computes from the same log read as a file. Every wait is bounded.
"""

import json
import os
import signal
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

WAIT_SECONDS = 60
KNOT = 1852 / 3600
HTTP_PORT, STREAM_PORT = 3000, 8375
INSTRUMENTS_PORT, DELTA_UDP_PORT, DELTA_TCP_PORT = 10111, 7777, 7778

program, data, peers = sys.argv[1:4]
failures = []


def fail(message):
    print("FAIL: " + message)
    failures.append(message)


def settings():
    """The server's own configuration: the instruments over UDP, and quorvane-nmea's deltas over
    UDP and from a TCP server that the server connects to."""
    def provider(name, kind, options):
        return {"id": name, "enabled": True, "pipeElements": [{
            "type": "providers/simple",
            "options": {"logging": False, "type": kind, "subOptions": options}}]}
    return {
        "mdns": False,
        "vessel": {"uuid": "urn:mrn:signalk:uuid:6b0e776f-811a-4b99-9de7-4c1c1f1ec2b7"},
        "interfaces": {},
        "pipedProviders": [
            provider("instruments", "NMEA0183", {"type": "udp", "port": INSTRUMENTS_PORT}),
            provider("deltas-udp", "SignalK", {"type": "udp", "port": DELTA_UDP_PORT}),
            provider("deltas-tcp", "SignalK",
                     {"type": "tcp", "host": "127.0.0.1", "port": DELTA_TCP_PORT}),
        ],
    }


def wait_until(condition, what):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.2)
    fail("no " + what + " within %d s" % WAIT_SECONDS)
    return False


def accepts(port):
    try:
        socket.create_connection(("127.0.0.1", port), timeout=1).close()
        return True
    except OSError:
        return False


def wind_from_quorvane():
    """The server's values of environment.wind from quorvane-nmea, by path."""
    with urllib.request.urlopen("http://127.0.0.1:%d/signalk/v1/api/vessels/self/environment/wind"
                                % HTTP_PORT, timeout=10) as answer:
        wind = json.load(answer)
    values = {}
    for path, leaf in wind.items():
        by_source = leaf.get("values", {})
        if leaf.get("$source") == "quorvane-nmea":
            values[path] = (leaf["value"], leaf.get("timestamp"))
        elif "quorvane-nmea" in by_source:
            values[path] = (by_source["quorvane-nmea"]["value"], by_source["quorvane-nmea"].get("timestamp"))
    return values


def last_csv_row(log, *arguments):
    done = subprocess.run([program, "--format", "csv", *arguments], input=log,
                          capture_output=True, timeout=60)
    if done.returncode != 0:
        fail("file mode: exit status %d" % done.returncode)
    header, *rows = done.stdout.decode().splitlines()
    return dict(zip(header.split(","), rows[-1].split(",")))


class Run:
    """quorvane-nmea reading the server's stream, its standard error kept."""

    def __init__(self, *arguments):
        self.err = tempfile.TemporaryFile("w+")
        self.process = subprocess.Popen(
            [program, "signalk+tcp://127.0.0.1:%d" % STREAM_PORT, "--stats", *arguments],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=self.err)

    def said(self, text):
        self.err.seek(0)
        return text in self.err.read()

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        if self.process.wait(WAIT_SECONDS) != 0:
            fail("stopped by SIGTERM: exit status %d" % self.process.returncode)
        self.err.seek(0)
        return self.err.read()


def send_log(lines):
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as instruments:
        for line in lines:
            instruments.sendto(line, ("127.0.0.1", INSTRUMENTS_PORT))
            time.sleep(0.002)


def expect_wind(row, what):
    """The server shows the true wind of the CSV row from quorvane-nmea, in SI units."""
    wanted = {
        "speedTrue": float(row["tws"]) * KNOT,
        "angleTrueWater": float(row["twa"]) * 3.141592653589793 / 180,
        "directionMagnetic": float(row["twd"]) * 3.141592653589793 / 180,
    }
    # The CSV's last decimal, and a turn through Signal K's radians and metres per second.
    tolerance = {"speedTrue": 0.006 * KNOT, "angleTrueWater": 0.0009, "directionMagnetic": 0.0009}
    shown = {}
    def arrived():
        shown.update(wind_from_quorvane())
        return all(path in shown and abs(shown[path][0] - value) <= tolerance[path]
                   for path, value in wanted.items())
    if not wait_until(arrived, "true wind " + what):
        print("    wanted %s, shown %s" % (wanted, shown))
    for path, (_, timestamp) in shown.items():
        if path in wanted and timestamp != row["time"]:
            fail("%s: %s stamped %s, not at the log's time %s" % (what, path, timestamp, row["time"]))


def main():
    unreachable = os.path.join(peers, "unreachable")
    if os.path.exists(unreachable):
        print("SKIP: " + open(unreachable).read().strip())
        return 77
    with open(os.path.join(data, "irene-2008-08-20.log"), "rb") as log_file:
        log = log_file.read()
    lines = [line + b"\r\n" for line in log.splitlines()]
    config = tempfile.mkdtemp()
    with open(os.path.join(config, "settings.json"), "w") as out:
        json.dump(settings(), out)
    with open(os.path.join(config, "package.json"), "w") as out:
        out.write("{}")
    environment = dict(os.environ, PORT=str(HTTP_PORT), TCPSTREAMPORT=str(STREAM_PORT))
    server_log = tempfile.TemporaryFile("w+")
    server = subprocess.Popen(
        ["node", os.path.join(peers, "node_modules", "signalk-server", "bin", "signalk-server"),
         "-c", config], env=environment, stdin=subprocess.DEVNULL, stdout=server_log,
        stderr=subprocess.STDOUT)
    try:
        if not wait_until(lambda: accepts(STREAM_PORT) and accepts(HTTP_PORT), "server"):
            server_log.seek(0)
            print(server_log.read())
            return 1

        # Over UDP, as computed from the log itself.
        run = Run("--to", "signalk+udp://127.0.0.1:%d" % DELTA_UDP_PORT)
        if wait_until(lambda: run.said(": connected\n"), "connection to the stream"):
            send_log(lines)
            expect_wind(last_csv_row(log), "over UDP")
        stats = run.stop()
        if "lines lost to signalk+udp://127.0.0.1:%d: 0\n" % DELTA_UDP_PORT not in stats:
            fail("deltas lost over UDP:\n" + stats)
        if "skipped, malformed Signal K message" in stats:
            fail("the server's messages taken as malformed:\n" + stats)

        # Over TCP, with a vane offset so that the values differ from those over UDP.
        run = Run("--awa-offset", "5", "--to", "signalk+tcp://127.0.0.1:%d" % DELTA_TCP_PORT)
        if (wait_until(lambda: run.said(": connected\n"), "connection to the stream")
                and wait_until(lambda: run.said(" connected\n") and run.said(": client "),
                               "connection of the server's data connection")):
            send_log(lines)
            expect_wind(last_csv_row(log, "--awa-offset", "5"), "over TCP")
        run.stop()
    finally:
        server.send_signal(signal.SIGTERM)
        try:
            server.wait(WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()
    if failures:
        server_log.seek(0)
        print("server:\n" + server_log.read()[-3000:])
        print("%d failures" % len(failures))
        return 1
    print("all passed")
    return 0


sys.exit(main())
