"""quorvane-nmea wired as on a boat, on loopback and pseudo-terminals: python3 network.py PROGRAM
DATA SCENARIO...

A multiplexer made here serves a real log over TCP, refuses the first connection, drops the
second halfway and takes the third; quorvane-nmea sends what it computes to a UDP receiver and to
TCP clients, one of which never reads. What reaches the network must be, line for line, what
reading the same lines from a file gives. Every wait is bounded. Each SCENARIO is the name of a
function below; those that need a name server that never answers run under namespace.sh.
"""

import os
import re
import resource
import select
import signal
import struct
import socket
import subprocess
import sys
import tempfile
import termios
import threading
import time

WAIT_SECONDS = 30

program, data = sys.argv[1], sys.argv[2]
failures = []


def fail(message):
    print("FAIL: " + message)
    failures.append(message)


def file_mode(log, *arguments):
    """The output of the same lines read from standard input, as lines without endings."""
    done = subprocess.run([program, *arguments], input=log, capture_output=True, timeout=60)
    if done.returncode != 0:
        fail("file mode: exit status %d: %s" % (done.returncode, done.stderr.decode()))
    return done.stdout.decode().splitlines()


def crlf_lines(received, what, cut_allowed=False):
    """The lines of what came over the network, each of which must end in CR LF; the last may
    be cut when the program stopped halfway through sending it."""
    text = received.decode()
    if text and not text.endswith("\r\n") and not cut_allowed:
        fail(what + ": the last line is not whole")
    lines = text.split("\r\n")[:-1] if text else []
    if any("\r" in line or "\n" in line for line in lines):
        fail(what + ": a line ends otherwise than in CR LF")
    return lines


def expect_file_lines(received, expected, what):
    """What came over the network is, line for line, what the file gave."""
    if crlf_lines(received, what) != expected:
        fail(what + ": the lines differ from the file's")


def expect_stats(run, wanted):
    """The --stats lines of the run, as pairs of key and value."""
    for key, value in wanted:
        got = run.stat(key)
        if got is not None and got != value:
            fail("--stats '%s' is %d, expected %d" % (key, got, value))


class Program:
    """quorvane-nmea in the background, its standard error read as it comes."""

    def __init__(self, *arguments, descriptors=None):
        """With descriptors, it may have that many open at once."""
        limit = None
        if descriptors:
            def limit():
                resource.setrlimit(resource.RLIMIT_NOFILE, (descriptors, descriptors))
        self.process = subprocess.Popen(
            [program, *arguments], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE, text=True, preexec_fn=limit)
        self.lines = []
        self.changed = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stderr:
            with self.changed:
                self.lines.append(line.rstrip("\n"))
                self.changed.notify_all()

    def wait_for(self, pattern, after=0):
        """The first line from index after on that matches, and its index."""
        expression = re.compile(pattern)
        deadline = time.monotonic() + WAIT_SECONDS
        with self.changed:
            while True:
                for index in range(after, len(self.lines)):
                    found = expression.search(self.lines[index])
                    if found:
                        return found, index
                left = deadline - time.monotonic()
                if left <= 0 or self.process.poll() is not None:
                    raise RuntimeError("no line matching %r; standard error:\n  %s"
                                       % (pattern, "\n  ".join(self.lines)))
                self.changed.wait(min(left, 0.1))

    def stop(self):
        """Stops it by SIGTERM, which must end it with exit status 0."""
        self.process.send_signal(signal.SIGTERM)
        status = self.process.wait(WAIT_SECONDS)
        if status != 0:
            fail("stopped by SIGTERM: exit status %d" % status)
        time.sleep(0.1)

    def cpu_seconds(self):
        """The processor time it has used so far."""
        with open("/proc/%d/stat" % self.process.pid) as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def stat(self, key):
        for line in self.lines:
            if line.startswith(key + ": "):
                return int(line[len(key) + 2:])
        fail("no --stats line '%s'" % key)
        return None


def wait_lines(reader, count, seconds=WAIT_SECONDS):
    """Whether the reader's received bytes hold count lines within the time."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        with reader.lock:
            if reader.received.count(b"\r\n") >= count:
                return True
        time.sleep(0.05)
    return False


class Reader:
    """A socket read to its end in the background."""

    def __init__(self, sock, datagrams=False):
        self.sock = sock
        self.received = bytearray()
        self.datagrams = []
        self.lock = threading.Lock()
        self.is_datagram = datagrams
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while True:
            try:
                chunk = self.sock.recv(1 << 16)
            except OSError:
                return
            if not chunk and not self.is_datagram:
                return
            with self.lock:
                self.received += chunk
                self.datagrams.append(chunk)

    def wait_lines(self, count, seconds=WAIT_SECONDS):
        return wait_lines(self, count, seconds)


def listening_socket():
    sock = socket.socket()
    sock.bind(("127.0.0.1", 0))
    return sock


def accept(server):
    server.settimeout(WAIT_SECONDS)
    connection, _ = server.accept()
    return connection


def multiplexer_with_drop():
    """A refused connection, a drop halfway, and the rest: the same as the file to UDP and TCP."""
    lines = irene_lines()
    log = b"".join(lines)
    halves = b"".join(lines[:200]), b"".join(lines[200:])
    expected = file_mode(log, "--talker", "QV")

    # Bound but not yet listening: a connection to it is refused.
    multiplexer = listening_socket()
    mux_port = multiplexer.getsockname()[1]
    plotter = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    plotter.bind(("127.0.0.1", 0))
    plotter.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 1 << 22)
    udp = Reader(plotter, datagrams=True)

    run = Program("tcp://127.0.0.1:%d" % mux_port, "--talker", "QV", "--stats",
                  "--to", "udp://127.0.0.1:%d" % plotter.getsockname()[1],
                  "--to", "tcp://127.0.0.1:0")
    try:
        served, _ = run.wait_for(r"^quorvane-nmea: serving on tcp://127\.0\.0\.1:(\d+)$")
        client = Reader(socket.create_connection(("127.0.0.1", int(served.group(1)))))
        run.wait_for(r": client 127\.0\.0\.1:\d+ connected$")
        prefix = r"^quorvane-nmea: tcp://127\.0\.0\.1:%d: " % mux_port
        _, at = run.wait_for(prefix + r"cannot connect: Connection refused; trying again in 1 s$")

        multiplexer.listen()
        first = accept(multiplexer)
        first.sendall(halves[0])
        first.close()
        _, at = run.wait_for(prefix + r"connection lost: closed by the other end; "
                             r"trying again in 1 s$", at)
        second = accept(multiplexer)
        run.wait_for(prefix + "connected$", at)
        second.sendall(halves[1])

        if not client.wait_lines(len(expected)) or not udp.wait_lines(len(expected)):
            fail("the output did not all come: %d lines expected, %d over TCP and %d over UDP"
                 % (len(expected), client.received.count(b"\r\n"), udp.received.count(b"\r\n")))
        run.stop()
        second.close()
    finally:
        run.kill()

    expect_file_lines(client.received, expected, "the TCP client")
    expect_file_lines(udp.received, expected, "the UDP receiver")
    for datagram in udp.datagrams:
        if not datagram.endswith(b"\r\n") or len(datagram) > 1472:
            fail("a datagram of %d bytes that is not whole lines" % len(datagram))
    tcp_name = "tcp://127.0.0.1:" + served.group(1)
    udp_name = "udp://127.0.0.1:%d" % plotter.getsockname()[1]
    expect_stats(run, (("lines read", len(lines)),
                       ("lines sent to " + udp_name, len(expected)),
                       ("lines lost to " + udp_name, 0),
                       ("lines sent to " + tcp_name, len(expected)),
                       ("lines lost to " + tcp_name, 0),
                       ("clients of " + tcp_name, 1),
                       ("connections to tcp://127.0.0.1:%d" % mux_port, 2)))
    attempts = [line for line in run.lines if line.startswith("quorvane-nmea: tcp://127.0.0.1:%d"
                                                               % mux_port)]
    if len([line for line in attempts if line.endswith(": connecting to 127.0.0.1:%d" % mux_port)]) != 3:
        fail("not three attempts told: " + "; ".join(attempts))
    multiplexer.close()
    plotter.close()


def echoing_multiplexer():
    """A multiplexer that sends back all it receives, fed the computed sentences alone: they come
    back among the instruments' lines, and are not taken for the instruments' own true wind, so
    the summary is that of the log read from a file."""
    lines = irene_lines()
    summary = subprocess.run([program, "--summary", "--format", "csv"], input=b"".join(lines),
                             capture_output=True, timeout=60).stderr.decode().splitlines()
    computed = file_mode(b"".join(lines), "--only-computed", "--talker", "QV")

    multiplexer = listening_socket()
    multiplexer.listen()
    inbox = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    inbox.bind(("127.0.0.1", 0))
    run = Program("tcp://127.0.0.1:%d" % multiplexer.getsockname()[1], "--only-computed",
                  "--talker", "QV", "--summary", "--stats",
                  "--to", "udp://127.0.0.1:%d" % inbox.getsockname()[1])
    echoed = Reader(inbox, datagrams=True)
    try:
        client = accept(multiplexer)
        sending = threading.Lock()
        sent_back = [0]

        def send_back():
            while True:
                with echoed.lock:
                    datagrams, echoed.datagrams[:] = list(echoed.datagrams), []
                for datagram in datagrams:
                    with sending:
                        client.sendall(datagram)
                    sent_back[0] += datagram.count(b"\r\n")
                if not datagrams:
                    time.sleep(0.005)

        threading.Thread(target=send_back, daemon=True).start()
        for start in range(0, len(lines), 10):
            with sending:
                client.sendall(b"".join(lines[start:start + 10]))
            time.sleep(0.01)
        deadline = time.monotonic() + WAIT_SECONDS
        while sent_back[0] < len(computed) and time.monotonic() < deadline:
            time.sleep(0.05)
        # What was sent back last is read before the end.
        time.sleep(0.5)
        run.stop()
        client.close()
    finally:
        run.kill()
    if sent_back[0] != len(computed):
        fail("%d of the %d computed sentences came back" % (sent_back[0], len(computed)))
    told = run.lines[run.lines.index(summary[0]):][:len(summary)] if summary[0] in run.lines else []
    if told != summary:
        fail("the summary is not the file's: %s instead of %s" % (told or run.lines, summary))
    expect_stats(run, (("lines read", len(lines) + len(computed)),
                       ("skipped, sentence written here, come back", len(computed))))
    multiplexer.close()
    inbox.close()


def multicast_group():
    """Two programs listening to one multicast group on the loopback both get every datagram
    that a third sends to the group: each passes on, line for line, what the file gives."""
    log = b"".join(irene_lines())
    sent = file_mode(log)
    expected = file_mode("".join(line + "\r\n" for line in sent).encode(), "--talker", "QV")
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
    group = "udp://239.1.1.1:%d" % port
    receivers, listeners = [], []
    try:
        for interface in ("127.0.0.1", "lo"):
            plotter = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
            plotter.bind(("127.0.0.1", 0))
            receivers.append(Reader(plotter, datagrams=True))
            listeners.append(Program(group + "?interface=" + interface, "--talker", "QV",
                                     "--stats", "--to",
                                     "udp://127.0.0.1:%d" % plotter.getsockname()[1]))
            listeners[-1].wait_for(r"^quorvane-nmea: listening on 239\.1\.1\.1:%d$" % port)
        sender = subprocess.run([program, "--stats", "--to", group + "?interface=lo"],
                                input=log, capture_output=True, timeout=60)
        if sender.returncode != 0:
            fail("the sender: exit status %d: %s" % (sender.returncode, sender.stderr.decode()))
        for receiver in receivers:
            if not receiver.wait_lines(len(expected)):
                fail("a listener passed on %d of %d lines"
                     % (receiver.received.count(b"\r\n"), len(expected)))
        for listener in listeners:
            listener.stop()
    finally:
        for listener in listeners:
            listener.kill()
    for receiver, interface in zip(receivers, ("127.0.0.1", "lo")):
        expect_file_lines(receiver.received, expected, "the listener on " + interface)
        receiver.sock.close()
    for listener in listeners:
        expect_stats(listener, (("lines read", len(sent)),
                                ("datagrams dropped by the system on " + group, 0)))


SERIAL_SPEEDS = (4800, 9600, 19200, 38400, 57600, 115200)


class SerialAdapter:
    """A pseudo-terminal pair standing for a USB adapter: the program opens the terminal through
    a link, as udev names an adapter, and the test is the instrument or the plotter at the other
    end. Pulled out, the far end closes; put back, the link names a new terminal."""

    def __init__(self, link):
        self.link = link
        self.plug()

    def plug(self):
        self.master, self.slave = os.openpty()
        temporary = self.link + ".new"
        os.symlink(os.ttyname(self.slave), temporary)
        os.replace(temporary, self.link)
        self.received = bytearray()
        self.lock = threading.Lock()
        self.reader = None

    def expect_8n1(self, baud):
        """The terminal as the program set it: raw, 8N1 at the speed, no flow control."""
        iflag, _, cflag, lflag, ispeed, ospeed, _ = termios.tcgetattr(self.slave)
        speed = getattr(termios, "B%d" % baud)
        if (ispeed, ospeed) != (speed, speed):
            fail("%s: the speed is not %d baud" % (self.link, baud))
        if cflag & (termios.CSIZE | termios.PARENB | termios.CSTOPB | termios.CRTSCTS) \
                != termios.CS8 or not cflag & termios.CLOCAL:
            fail("%s at %d baud: not 8N1 without modem control" % (self.link, baud))
        if lflag & (termios.ICANON | termios.ECHO) or iflag & (termios.IXON | termios.ICRNL):
            fail("%s at %d baud: not raw" % (self.link, baud))
        # The program holds the terminal now: this end's copy would read what it is sent.
        os.close(self.slave)

    def read_in_background(self):
        self.reading = True

        # A read blocked on the terminal would keep it open past pull_out.
        def read():
            while self.reading:
                if not select.select([self.master], [], [], 0.05)[0]:
                    continue
                try:
                    chunk = os.read(self.master, 1 << 16)
                except OSError:
                    return
                with self.lock:
                    self.received += chunk
        self.reader = threading.Thread(target=read)
        self.reader.start()

    def wait_lines(self, count):
        return wait_lines(self, count)

    def pull_out(self):
        if self.reader:
            self.reading = False
            self.reader.join()
            self.reader = None
        if self.master is not None:
            os.close(self.master)
            self.master = None


def udp_port():
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def plotter():
    """A UDP receiver, read in the background, and its port."""
    sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    sock.bind(("127.0.0.1", 0))
    return Reader(sock, datagrams=True), sock.getsockname()[1]


def serial_source_reopened():
    """An instrument on a serial port at each speed: half the log, the adapter pulled out and
    put back, the other half. The lines passed on are the file's, and the port was opened
    twice, a second after it went away."""
    lines = irene_lines()
    half = len(lines) // 2
    log = b"".join(lines)
    expected = file_mode(log)
    first = len(file_mode(b"".join(lines[:half])))
    with tempfile.TemporaryDirectory() as folder:
        for baud in SERIAL_SPEEDS:
            adapter = SerialAdapter(folder + "/ttyUSB0")
            receiver, port = plotter()
            source = "serial://%s?baud=%d" % (adapter.link, baud)
            run = Program(source, "--stats", "--to", "udp://127.0.0.1:%d" % port)
            prefix = "^quorvane-nmea: " + re.escape(source) + ": "
            try:
                _, at = run.wait_for(prefix + "opened at %d baud$" % baud)
                adapter.expect_8n1(baud)
                os.write(adapter.master, b"".join(lines[:half]))
                if not receiver.wait_lines(first):
                    fail("%d baud: %d of the first %d lines passed on"
                         % (baud, receiver.received.count(b"\r\n"), first))
                adapter.pull_out()
                _, at = run.wait_for(prefix + "lost: .*; opening again in 1 s$", at)
                adapter.plug()
                run.wait_for(prefix + "opened at %d baud$" % baud, at)
                adapter.expect_8n1(baud)
                os.write(adapter.master, b"".join(lines[half:]))
                if not receiver.wait_lines(len(expected)):
                    fail("%d baud: %d of %d lines passed on"
                         % (baud, receiver.received.count(b"\r\n"), len(expected)))
                run.stop()
            finally:
                run.kill()
                adapter.pull_out()
                receiver.sock.close()
            # Once lost, when pulled out: a port with nothing to read has not gone.
            losses = [line for line in run.lines
                      if line.startswith("quorvane-nmea: %s: lost: " % source)]
            if len(losses) != 1:
                fail("%d baud: lost %d times: %s" % (baud, len(losses), losses))
            expect_file_lines(receiver.received, expected, "%d baud" % baud)
            expect_stats(run, (("lines read", len(lines)), ("openings of " + source, 2)))


def serial_destination_reopened():
    """A plotter on a serial port at each speed gets, line for line, what a UDP plotter gets,
    before the adapter is pulled out and after it is put back; at the pace of instruments no
    line is lost."""
    lines = irene_lines()
    half = len(lines) // 2
    with tempfile.TemporaryDirectory() as folder:
        for baud in SERIAL_SPEEDS:
            adapter = SerialAdapter(folder + "/ttyUSB0")
            receiver, port = plotter()
            source_port = udp_port()
            destination = "serial://%s?baud=%d" % (adapter.link, baud)
            run = Program("udp://127.0.0.1:%d" % source_port, "--stats", "--to", destination,
                          "--to", "udp://127.0.0.1:%d" % port)
            prefix = "^quorvane-nmea: " + re.escape(destination) + ": "
            instruments = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
            try:
                _, at = run.wait_for(prefix + "opened at %d baud$" % baud)
                run.wait_for(r"^quorvane-nmea: listening on 127\.0\.0\.1:%d$" % source_port)
                adapter.expect_8n1(baud)
                adapter.read_in_background()
                before = b""
                for pulled_out, part in ((True, lines[:half]), (False, lines[half:])):
                    for line in part:
                        instruments.sendto(line, ("127.0.0.1", source_port))
                        time.sleep(0.002)
                    expected = len(file_mode(b"".join(lines[:half] if pulled_out else lines)))
                    if not receiver.wait_lines(expected) \
                            or not adapter.wait_lines(expected - before.count(b"\r\n")):
                        fail("%d baud: %d lines to the serial port, %d to UDP, of %d"
                             % (baud, adapter.received.count(b"\r\n"),
                                receiver.received.count(b"\r\n"), expected))
                    if pulled_out:
                        before = bytes(adapter.received)
                        adapter.pull_out()
                        _, at = run.wait_for(prefix + "lost: hung up; opening again in 1 s$", at)
                        adapter.plug()
                        run.wait_for(prefix + "opened at %d baud$" % baud, at)
                        adapter.expect_8n1(baud)
                        adapter.read_in_background()
                run.stop()
            finally:
                run.kill()
                adapter.pull_out()
                instruments.close()
                receiver.sock.close()
            serial = crlf_lines(before + adapter.received, "%d baud" % baud)
            if serial != crlf_lines(bytes(receiver.received), "UDP at %d baud" % baud):
                fail("%d baud: the serial port's lines differ from UDP's" % baud)
            expect_stats(run, (("lines sent to " + destination, len(serial)),
                               ("lines lost to " + destination, 0)))


def serial_destination_overrun():
    """A whole log in one datagram is more than a second of a 4800 baud port: the port gets whole
    lines in their order, those that fit, and the rest are lost and counted, while UDP gets every
    line."""
    log = b"".join(irene_lines())
    expected = file_mode(log)
    with tempfile.TemporaryDirectory() as folder:
        adapter = SerialAdapter(folder + "/ttyUSB0")
        receiver, port = plotter()
        source_port = udp_port()
        destination = "serial://%s?baud=4800" % adapter.link
        run = Program("udp://127.0.0.1:%d" % source_port, "--stats", "--to", destination,
                      "--to", "udp://127.0.0.1:%d" % port)
        try:
            run.wait_for("^quorvane-nmea: " + re.escape(destination) + ": opened at 4800 baud$")
            run.wait_for(r"^quorvane-nmea: listening on 127\.0\.0\.1:%d$" % source_port)
            adapter.expect_8n1(4800)
            adapter.read_in_background()
            with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as instruments:
                instruments.sendto(log, ("127.0.0.1", source_port))
            if not receiver.wait_lines(len(expected)):
                fail("UDP got %d of %d lines" % (receiver.received.count(b"\r\n"), len(expected)))
            # What fits is sent at once: a pause lets the pseudo-terminal pass it all.
            time.sleep(0.5)
            run.stop()
        finally:
            run.kill()
            adapter.pull_out()
            receiver.sock.close()
    serial = crlf_lines(bytes(adapter.received), "the serial port")
    expect_file_lines(receiver.received, expected, "UDP")
    remaining = iter(expected)
    if not all(line in remaining for line in serial) or len(serial) >= len(expected):
        fail("the serial port got %d lines, not some of the log's in their order" % len(serial))
    expect_stats(run, (("lines sent to " + destination, len(serial)),
                       ("lines lost to " + destination, len(expected) - len(serial))))


def irene_lines():
    """The lines of the short Lake Geneva log, with their endings."""
    with open(data + "/irene-2008-08-20.log", "rb") as log_file:
        return log_file.read().splitlines(keepends=True)


def client_that_never_reads():
    """A client that never reads loses lines, counted, and the other gets every line."""
    log = b"".join(irene_lines())
    # More than the kernel and the program hold for the client that never reads, whose
    # receive buffer is small; the reading one has a large one, so that it keeps up at once.
    stream = log * 400
    expected = file_mode(stream, "--talker", "QV")

    multiplexer = listening_socket()
    multiplexer.listen()
    run = Program("tcp://127.0.0.1:%d" % multiplexer.getsockname()[1], "--talker", "QV",
                  "--stats", "--to", "tcp://127.0.0.1:0")
    try:
        served, _ = run.wait_for(r"^quorvane-nmea: serving on tcp://127\.0\.0\.1:(\d+)$")
        address = ("127.0.0.1", int(served.group(1)))
        idle = socket.socket()
        idle.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        idle.connect(address)
        _, at = run.wait_for(r": client 127\.0\.0\.1:\d+ connected$")
        reading = socket.socket()
        reading.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 1 << 22)
        reading.connect(address)
        reader = Reader(reading)
        run.wait_for(r": client 127\.0\.0\.1:\d+ connected$", at + 1)
        feed = accept(multiplexer)
        # About 10 MB/s, a thousand times an instrument bus.
        for start in range(0, len(stream), 1 << 16):
            feed.sendall(stream[start:start + (1 << 16)])
            time.sleep(0.006)
        if not reader.wait_lines(len(expected)):
            fail("the reading client got %d of %d lines"
                 % (reader.received.count(b"\r\n"), len(expected)))
        run.stop()
        feed.close()
    finally:
        run.kill()
    expect_file_lines(reader.received, expected, "the reading client")

    # What the idle client was sent is whole lines, in order, some of the file's.
    idle.setblocking(False)
    kept = bytearray()
    try:
        while True:
            chunk = idle.recv(1 << 16)
            if not chunk:
                break
            kept += chunk
    except BlockingIOError:
        pass
    idle.close()
    kept_lines = crlf_lines(bytes(kept), "the idle client", cut_allowed=True)
    position = 0
    for line in kept_lines:
        while position < len(expected) and expected[position] != line:
            position += 1
        if position == len(expected):
            fail("the idle client got a line out of order or not in the file: " + line[:40])
            break
        position += 1
    name = "tcp://127.0.0.1:" + served.group(1)
    sent, lost = run.stat("lines sent to " + name), run.stat("lines lost to " + name)
    if sent is not None and lost is not None:
        if lost == 0:
            fail("no line lost to the client that never reads")
        if sent + lost != 2 * len(expected):
            fail("sent %d and lost %d are not twice the %d lines" % (sent, lost, len(expected)))
        idle_sent = sent - reader.received.count(b"\r\n")
        if idle_sent < len(kept_lines):
            fail("the idle client holds %d lines, more than the %d sent to it"
                 % (len(kept_lines), idle_sent))
    multiplexer.close()


def lookup_off_the_loop():
    """While the name of a TCP source is being looked up, for 30 s, the lines of a UDP source
    at 200 a second reach a TCP client as they come, and SIGTERM ends the program at once."""
    if not os.environ.get("QUORVANE_TEST_NAMESPACE"):
        raise RuntimeError("needs the name server of namespace.sh, which never answers")
    lines = irene_lines()
    expected = file_mode(b"".join(lines))
    run = Program("tcp://noname.invalid:10110", "udp://127.0.0.1:0", "--stats",
                  "--to", "tcp://127.0.0.1:0")
    try:
        served, _ = run.wait_for(r"^quorvane-nmea: serving on tcp://127\.0\.0\.1:(\d+)$")
        listening, _ = run.wait_for(r"^quorvane-nmea: listening on 127\.0\.0\.1:(\d+)$")
        client = Reader(socket.create_connection(("127.0.0.1", int(served.group(1)))))
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as sender:
            for line in lines:
                sender.sendto(line, ("127.0.0.1", int(listening.group(1))))
                time.sleep(0.005)
        if not client.wait_lines(len(expected), 3):
            fail("3 s after the last datagram the TCP client had %d of %d lines"
                 % (client.received.count(b"\r\n"), len(expected)))
        stopping = time.monotonic()
        run.stop()
        if time.monotonic() - stopping > 3:
            fail("SIGTERM took %.1f s" % (time.monotonic() - stopping))
    finally:
        run.kill()
    expect_file_lines(client.received, expected, "the TCP client")
    if "quorvane-nmea: tcp://noname.invalid:10110: looking up noname.invalid" not in run.lines:
        fail("the lookup was not told: " + "; ".join(run.lines))
    expect_stats(run, (("lines read", len(lines)),
                       ("datagrams dropped by the system on udp://127.0.0.1:" + listening.group(1),
                        0),
                       ("connections to tcp://noname.invalid:10110", 0)))


def connecting(port):
    """A client of 127.0.0.1:port, connecting without waiting; it resets the connection when
    it is closed."""
    client = socket.socket()
    client.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    client.setblocking(False)
    client.connect_ex(("127.0.0.1", port))
    return client


def out_of_descriptors():
    """With 64 descriptors and 100 clients at once, the server says once that it cannot accept
    them all and leaves them waiting without spinning; its TCP source can still connect again,
    and when clients have gone it takes new ones."""
    multiplexer = listening_socket()
    multiplexer.listen()
    mux_port = multiplexer.getsockname()[1]
    run = Program("tcp://127.0.0.1:%d" % mux_port, "--to", "tcp://127.0.0.1:0", descriptors=64)
    try:
        served, _ = run.wait_for(r"^quorvane-nmea: serving on tcp://127\.0\.0\.1:(\d+)$")
        port = int(served.group(1))
        feed = accept(multiplexer)
        crowd = [connecting(port) for _ in range(100)]
        time.sleep(0.5)
        before = run.cpu_seconds()
        time.sleep(2)
        used = run.cpu_seconds() - before
        if used > 0.5:
            fail("%.2f s of processor time in 2 s out of descriptors" % used)
        refusal = re.compile(r"^quorvane-nmea: tcp://127\.0\.0\.1:%d: cannot accept clients: "
                             r"Too many open files; they wait, and it tries again every second$"
                             % port)
        told = [line for line in run.lines if refusal.search(line)]
        if len(told) != 1:
            fail("told %d times that it cannot accept clients" % len(told))

        # The descriptors the clients leave are enough for the source to connect again.
        feed.close()
        feed = accept(multiplexer)
        for client in crowd:
            client.close()
        late = Reader(socket.create_connection(("127.0.0.1", port), WAIT_SECONDS))
        run.wait_for(r": client 127\.0\.0\.1:%d connected$" % late.sock.getsockname()[1])
        feed.sendall(b"$IIHDT,90.0,T*1B\r\n")
        if not late.wait_lines(1):
            fail("a client accepted after the others had gone got nothing")
        run.stop()
        feed.close()
    finally:
        run.kill()
    multiplexer.close()


def listen_queue():
    """300 clients that connect while the program is stopped all complete their connection, and
    each is served once it goes on."""
    run = Program("udp://127.0.0.1:0", "--to", "tcp://127.0.0.1:0")
    try:
        served, _ = run.wait_for(r"^quorvane-nmea: serving on tcp://127\.0\.0\.1:(\d+)$")
        listening, _ = run.wait_for(r"^quorvane-nmea: listening on 127\.0\.0\.1:(\d+)$")
        run.process.send_signal(signal.SIGSTOP)
        crowd = [connecting(int(served.group(1))) for _ in range(300)]
        waiting = select.poll()
        for client in crowd:
            waiting.register(client, select.POLLOUT)
        connected = set()
        deadline = time.monotonic() + 2
        while len(connected) < len(crowd) and time.monotonic() < deadline:
            connected.update(fd for fd, _ in waiting.poll(100))
        # A connection the listen queue has no room for is not made while the program is stopped.
        if len(connected) != len(crowd):
            fail("%d of %d clients connected to the stopped program"
                 % (len(connected), len(crowd)))
        run.process.send_signal(signal.SIGCONT)
        at = 0
        for _ in crowd:
            _, at = run.wait_for(r": client 127\.0\.0\.1:\d+ connected$", at + 1)
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as sender:
            sender.sendto(b"$IIHDT,90.0,T*1B\r\n", ("127.0.0.1", int(listening.group(1))))
        for client in crowd:
            client.setblocking(True)
        readers = [Reader(client) for client in crowd]
        unserved = sum(not reader.wait_lines(1) for reader in readers)
        if unserved:
            fail("%d of %d clients were not served" % (unserved, len(crowd)))
        run.stop()
    finally:
        run.kill()


def flood(sock, seconds):
    """Sends to sock for that long, as fast as it takes it; the bytes it took."""
    line = b"$IIHDT,90.0,T*1B\r\n" * 4096
    sent = 0
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            sent += sock.send(line, socket.MSG_DONTWAIT)
        except BlockingIOError:
            select.select([], [sock], [], 0.01)
    return sent


def clients_that_send_or_stop_sending():
    """A client that closes its sending side and one that sends all the time both get every
    line; what they send is not read, so it costs the program nothing."""
    lines = irene_lines()
    expected = file_mode(b"".join(lines))
    run = Program("udp://127.0.0.1:0", "--stats", "--to", "tcp://127.0.0.1:0")
    try:
        served, _ = run.wait_for(r"^quorvane-nmea: serving on tcp://127\.0\.0\.1:(\d+)$")
        listening, _ = run.wait_for(r"^quorvane-nmea: listening on 127\.0\.0\.1:(\d+)$")
        address = ("127.0.0.1", int(served.group(1)))
        quiet = socket.create_connection(address)
        quiet.shutdown(socket.SHUT_WR)
        _, at = run.wait_for(r": client 127\.0\.0\.1:\d+ connected$")
        talking = socket.create_connection(address)
        run.wait_for(r": client 127\.0\.0\.1:\d+ connected$", at + 1)
        readers = {"the client that closed its sending side": Reader(quiet),
                   "the client that sends": Reader(talking)}

        before = run.cpu_seconds()
        flooded = flood(talking, 2)
        used = run.cpu_seconds() - before
        if used > 0.5:
            fail("%.2f s of processor time in 2 s while a client sent %d MB"
                 % (used, flooded >> 20))
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as sender:
            for line in lines:
                sender.sendto(line, ("127.0.0.1", int(listening.group(1))))
                time.sleep(0.001)
        for what, reader in readers.items():
            if not reader.wait_lines(len(expected)):
                fail("%s got %d of %d lines"
                     % (what, reader.received.count(b"\r\n"), len(expected)))
        run.stop()
    finally:
        run.kill()
    for what, reader in readers.items():
        expect_file_lines(reader.received, expected, what)
    name = "tcp://127.0.0.1:" + served.group(1)
    expect_stats(run, (("clients of " + name, 2), ("lines sent to " + name, 2 * len(expected)),
                       ("lines lost to " + name, 0)))


def silent_multiplexer():
    """A multiplexer that sends a line and then nothing, as one that hangs, is told after the
    time of --idle, and connected to again."""
    multiplexer = listening_socket()
    multiplexer.listen()
    port = multiplexer.getsockname()[1]
    run = Program("tcp://127.0.0.1:%d" % port, "--idle", "1", "--stats")
    try:
        hung = accept(multiplexer)
        hung.sendall(irene_lines()[0])
        prefix = r"^quorvane-nmea: tcp://127\.0\.0\.1:%d: " % port
        _, at = run.wait_for(prefix + "connected$")
        _, at = run.wait_for(prefix + r"connection lost: nothing received in 1 s; "
                             r"trying again in 1 s$", at)
        again = accept(multiplexer)
        run.wait_for(prefix + "connected$", at)
        run.stop()
        hung.close()
        again.close()
    finally:
        run.kill()
    expect_stats(run, (("lines read", 1), ("connections to tcp://127.0.0.1:%d" % port, 2)))
    multiplexer.close()


for name in sys.argv[3:]:
    try:
        globals()[name]()
    except Exception as error:  # a wait that timed out, or a socket error
        fail("%s: %s" % (name, error))

if failures:
    print("%d failures" % len(failures))
    sys.exit(1)
print("all passed")
