#!/usr/bin/python3
"""Drives the Quorvane window with X input from xdotool and reads it back through AT-SPI.

Run inside a private D-Bus session on a private X display:
drive.py PROGRAM ARTIFACT_DIR [LOCALE_DIR]. Starts the accessibility bus and PROGRAM, runs the
steps in order and stops at the first failure, saving a screenshot of that moment. PROGRAM runs
three times: in English with mouse and keys, in German (when LOCALE_DIR holds the compiled
de_DE.UTF-8), and by the keyboard alone. Every wait is bounded.
"""

import functools
import math
import os
import socket
import subprocess
import sys
import threading
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

DEG = "\u00b0"
YELLOW = b"\xff\xff\x00"
INPUTS = ["Vessel Speed", "Vessel Heading", "Apparent Wind Speed", "Apparent Wind Angle"]
OUTPUTS = ["True Wind Speed", "True Wind Angle", "True Wind Direction"]
FIELDS = INPUTS + OUTPUTS
SCALES = ["10 Knots", "20 Knots", "30 Knots", "40 Knots"]

# The controls' accessible names in German, by their English ones.
GERMAN = {
    "Vessel Speed": "Fahrt", "Vessel Heading": "Kurs",
    "Apparent Wind Speed": "Scheinbarer Wind", "Apparent Wind Angle": "Scheinbarer Winkel",
    "True Wind Speed": "Wahrer Wind", "True Wind Angle": "Wahrer Windwinkel",
    "True Wind Direction": "Wahre Windrichtung", "Port": "Backbord", "Starboard": "Steuerbord",
    "10 Knots": "10 Knoten", "20 Knots": "20 Knoten", "30 Knots": "30 Knoten",
    "40 Knots": "40 Knoten", "Compute True Wind": "Wahren Wind berechnen", "File": "Datei",
}

# Tab from the vessel speed goes once round the form: each radio group on its marked button.
TAB_ORDER = ["Vessel Heading", "Apparent Wind Speed", "Apparent Wind Angle", "Starboard",
             "Compute True Wind", "20 Knots", "True Wind Speed", "True Wind Angle",
             "True Wind Direction", "Vessel Speed"]

# What the window shows at start-up, in the order of FIELDS.
START_TEXTS = [" 9.0", "000", " 9.2", " 49", " 7.6", "113" + DEG, "113" + DEG]

# Entered cases: typed vessel speed, heading, apparent speed and angle; the seven texts
# afterwards (starboard side); how the computation is started.
COMPUTE_CASES = [
    (["5", "350", "10", "30"],
     [" 5.0", "350", "10.0", " 30", " 6.2", " 54" + DEG, "044" + DEG], "Enter"),
    (["6.0", "90", "12.0", "45"],
     [" 6.0", "090", "12.0", " 45", " 8.8", " 74" + DEG, "164" + DEG], "button"),
]

# The instruments' sentences of the two entered cases, the first one after the other, each with
# its clock time: a speed through water, a true heading and an apparent wind (starboard).
CASE_SENTENCES = [
    ["GPRMC,100000,A,4629.9,N,00639.9,E,5.0,350.0,181226,,,A", "VWVHW,,T,,M,5.0,N,9.3,K",
     "HCHDT,350.0,T", "WIMWV,030,R,10.0,N,A"],
    ["GPRMC,100002,A,4629.9,N,00639.9,E,6.0,90.0,181226,,,A", "VWVHW,,T,,M,6.0,N,11.1,K",
     "HCHDT,90.0,T", "WIMWV,045,R,12.0,N,A"],
]
LOG_TIMES = ["2026-12-18 10:00:00 UTC", "2026-12-18 10:00:02 UTC"]

WAIT = 20  # seconds for anything the program does in answer to input
START_WAIT = 60  # seconds for the bus and the window to come up


class StepFailed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise StepFailed(message)


def sentence(body):
    """$body*HH with its checksum, ending in CR LF."""
    checksum = functools.reduce(lambda sum, c: sum ^ ord(c), body, 0)
    return f"${body}*{checksum:02X}\r\n"


class Instruments:
    """Sends the sentences of one case by UDP to 127.0.0.1, five times a second, until stopped
    or given another case."""

    def __init__(self, port):
        self.port = port
        self.case = None
        self.running = True
        self.socket = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.thread = threading.Thread(target=self._run, daemon=True)
        self.thread.start()

    def _run(self):
        while self.running:
            if self.case is not None:
                for body in CASE_SENTENCES[self.case]:
                    self.socket.sendto(sentence(body).encode(), ("127.0.0.1", self.port))
            time.sleep(0.2)

    def stop(self):
        self.running = False
        self.thread.join()
        self.socket.close()


def free_udp_port():
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def pump(seconds):
    """Lets AT-SPI deliver its events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(what, probe, timeout=WAIT):
    """Polls probe until it returns something true and returns that; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise StepFailed(f"timed out after {timeout} s waiting for {what}")
        pump(0.1)


class Events:
    """The AT-SPI events of some kinds that a screen reader would hear, with their sources."""

    def __init__(self, *kinds):
        self.seen = []
        self.listener = Atspi.EventListener.new(lambda event: self.seen.append(event))
        for kind in kinds:
            self.listener.register(kind)
        # The program learns of the listener over the bus.
        pump(1)

    def clear(self):
        self.seen.clear()

    def wait_from_diagram(self, what, kind):
        """Waits for an event of the kind (a prefix of its type) from the diagram box, the
        picture that is not the logo."""
        def arrived():
            return any(event.type.startswith(kind) and event.source.get_role() == Atspi.Role.IMAGE
                       and event.source.get_name() != "Quorvane" for event in self.seen)
        wait_for(what, arrived)


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, timeout=10)


def pause():
    time.sleep(0.05)


class Screen:
    """One grab of the X screen, as rows of RGB bytes."""

    def __init__(self):
        data = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"],
                              check=True, capture_output=True, timeout=20).stdout
        # P6 header: magic, width, height, maximum value, each followed by one blank.
        fields = data.split(maxsplit=4)
        check(fields[0] == b"P6" and fields[3] == b"255", "screen grab is not an 8-bit PPM")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[len(data) - self.width * self.height * 3:]

    def is_yellow(self, x, y):
        offset = (y * self.width + x) * 3
        return self.pixels[offset:offset + 3] == YELLOW

    def yellow_spots(self, area):
        """Centres of the pure yellow spots in area (x, y, width, height), left to right."""
        left, top, width, height = area
        seen = set()
        spots = []
        for y in range(max(top, 0), min(top + height, self.height)):
            row = self.pixels[y * self.width * 3:(y + 1) * self.width * 3]
            start = row.find(YELLOW)
            while start >= 0:
                x = start // 3
                if start % 3 == 0 and left <= x < left + width and (x, y) not in seen:
                    spots.append(self._flood(x, y, seen))
                start = row.find(YELLOW, start + 1)
        return sorted(spots)

    def _flood(self, x, y, seen):
        stack, points = [(x, y)], []
        seen.add((x, y))
        while stack:
            px, py = stack.pop()
            points.append((px, py))
            for nx in (px - 1, px, px + 1):
                for ny in (py - 1, py, py + 1):
                    if (nx, ny) not in seen and 0 <= nx < self.width and 0 <= ny < self.height \
                            and self.is_yellow(nx, ny):
                        seen.add((nx, ny))
                        stack.append((nx, ny))
        return (sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points))


class Window:
    """The program's accessible frame and the controls on it, found by role and by their names
    in the window's language; kept here under their English names."""

    def __init__(self, application, names=None):
        self.names = names or {}
        self.frame = wait_for("the main frame of the accessible application",
                              lambda: find(application, Atspi.Role.FRAME))
        self.controls = {}
        for name in FIELDS:
            self.controls[name] = self._find(Atspi.Role.TEXT, name)
        for name in ["Port", "Starboard"] + SCALES:
            self.controls[name] = self._find(Atspi.Role.RADIO_BUTTON, name)
        self.controls["Compute True Wind"] = self._find(Atspi.Role.PUSH_BUTTON, "Compute True Wind")
        self.controls["File"] = self._find(Atspi.Role.MENU_ITEM, "File")
        # The diagram box is the picture that is not the logo; its name tells its scale.
        self.diagram = wait_for("the diagram box", lambda: find(
            self.frame, Atspi.Role.IMAGE, match=lambda a: a.get_name() != "Quorvane"))

    def _find(self, role, name):
        shown = self.names.get(name, name)
        return wait_for(f"the {Atspi.role_get_name(role)} '{shown}'",
                        lambda: find(self.frame, role, shown))

    def diagram_words(self):
        self.diagram.clear_cache()
        return self.diagram.get_name(), self.diagram.get_description()

    def focused(self):
        """The English name of the control that has the focus, or None."""
        focus = focus_in(self.frame)
        if focus is None:
            return None
        for name, control in self.controls.items():
            if control.get_name() == focus.get_name() and control.get_role() == focus.get_role():
                return name
        return focus.get_name()

    def text(self, name):
        return Atspi.Text.get_text(self.controls[name], 0, -1)

    def texts(self):
        return [self.text(name) for name in FIELDS]

    def has_state(self, name, state):
        accessible = self.controls[name]
        accessible.clear_cache()
        return accessible.get_state_set().contains(state)

    def checked(self, names):
        return [name for name in names if self.has_state(name, Atspi.StateType.CHECKED)]

    def status(self):
        """The text of the status line, or None while none is shown."""
        bar = find(self.frame, Atspi.Role.STATUS_BAR)
        label = bar and find(bar, Atspi.Role.LABEL)
        if not label or not showing(bar):
            return None
        label.clear_cache()
        return label.get_name()

    def find(self, role, name):
        return self._find(role, name)

    def area(self):
        rect = self.frame.get_extents(Atspi.CoordType.SCREEN)
        return rect.x, rect.y, rect.width, rect.height

    def click(self, name):
        click_at(self.controls[name])

    def type_into(self, name, text, shown=None):
        """Clicks into the field, selects all with Ctrl+A and types text; the field then reads
        shown (text unless given)."""
        self.click(name)
        xdotool("key", "--delay", 20, "ctrl+a", "BackSpace")
        xdotool("type", "--delay", 20, text)
        shown = text if shown is None else shown
        try:
            wait_for(f"'{name}' to read {shown!r}", lambda: self.text(name) == shown)
        except StepFailed as failure:
            raise StepFailed(f"{failure}; it reads {self.text(name)!r}")

    def wait_texts(self, expected, what):
        try:
            wait_for(what, lambda: self.texts() == expected)
        except StepFailed as failure:
            raise StepFailed(f"{failure}\n  expected {expected}\n  shown    {self.texts()}")

    def handles(self):
        """The three yellow handles as a dict boat/speed/wind of screen points, or None."""
        spots = Screen().yellow_spots(self.area())
        if len(spots) != 3:
            return None
        # Boat and speed handles share a vertical line; the speed one is above.
        pairs = [(abs(spots[i][0] - spots[j][0]), i, j) for i in range(3) for j in range(i + 1, 3)]
        _, i, j = min(pairs)
        boat, speed = sorted([spots[i], spots[j]], key=lambda p: p[1], reverse=True)
        wind = spots[3 - i - j]
        return {"boat": boat, "speed": speed, "wind": wind}

    def settled_handles(self, what, unlike=None):
        """The handles once two grabs agree (and differ from unlike, when given)."""
        last = [None]

        def probe():
            now = self.handles()
            stable = now is not None and now == last[0]
            last[0] = now
            return now if stable and now != unlike else None

        return wait_for(what, probe)

    def save(self, path):
        x, y, width, height = self.area()
        subprocess.run(["import", "-silent", "-window", "root", "-crop",
                        f"{width}x{height}+{x}+{y}", "+repage", path], check=True, timeout=20)


def focus_in(root):
    """The accessible under root that has the focus, or None."""
    def has_focus(accessible):
        accessible.clear_cache()
        return accessible.get_state_set().contains(Atspi.StateType.FOCUSED)
    return find(root, match=has_focus)


def children(accessible):
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is not None:
            yield child


def find(root, role=None, name=None, match=None):
    """The first descendant of root, breadth first, with the role and name and for which match
    holds (each when given), or None.

    Roles are compared as Atspi.Role values: their names change between AT-SPI versions
    (a push button is "push button" in older ones, "button" in newer ones).
    """
    queue = list(children(root))
    while queue:
        accessible = queue.pop(0)
        if role in (None, accessible.get_role()) and name in (None, accessible.get_name()) \
                and (match is None or match(accessible)):
            return accessible
        queue.extend(children(accessible))
    return None


def centre(accessible):
    rect = accessible.get_extents(Atspi.CoordType.SCREEN)
    return rect.x + rect.width // 2, rect.y + rect.height // 2


def click_at(accessible):
    x, y = centre(accessible)
    check(x > 0 or y > 0, f"'{accessible.get_name()}' has no place on the screen")
    xdotool("mousemove", x, y, "click", 1)


def drag(start, offset, button):
    """Presses button at start, moves by offset in a few steps and releases."""
    x, y = round(start[0]), round(start[1])
    xdotool("mousemove", x, y)
    pause()
    xdotool("mousedown", button)
    for step in range(1, 6):
        pause()
        xdotool("mousemove", x + offset[0] * step // 5, y + offset[1] * step // 5)
    pause()
    xdotool("mouseup", button)


def moved_by(before, after, offset, keys=("boat", "speed", "wind")):
    """True when each handle of keys moved by offset, give or take two pixels of rounding."""
    return all(abs(after[k][axis] - before[k][axis] - offset[axis]) <= 2
               for k in keys for axis in (0, 1))


def length(handles, a, b):
    return math.dist(handles[a], handles[b])


def number(text):
    return float(text.strip().rstrip(DEG))


class Session:
    """The accessibility bus and the program, started in this D-Bus session."""

    def __init__(self, program, artifacts, locales):
        self.program = program
        self.artifacts = artifacts
        self.locales = locales
        self.processes = []
        self.log_path = os.path.join(artifacts, "quorvane.log")
        self.window = None
        self.log = None

    def start_bus(self):
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                    os.path.join(self.artifacts, "at-spi.log"))
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

        def bus_answers():
            try:
                reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                          "GetAddress", None, GLib.VariantType("(s)"),
                                          Gio.DBusCallFlags.NO_AUTO_START, 2000, None)
                return reply.unpack()[0]
            except GLib.Error:
                return None

        wait_for("the accessibility bus (org.a11y.Bus on the session bus)", bus_answers,
                 START_WAIT)
        Atspi.init()

    def start_program(self, names=None, env=None):
        """Starts the program, with env over this session's environment, and finds its window,
        whose controls have the names given (English by default)."""
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   **(env or {}))
        self.process = self._spawn([self.program], self.log_path, env)
        desktop = Atspi.get_desktop(0)

        def application():
            check(self.process.poll() is None,
                  f"the program exited with status {self.process.returncode} at start-up")
            desktop.clear_cache()
            for app in children(desktop):
                if app.get_process_id() == self.process.pid:
                    return app
            return None

        app = wait_for("the program to appear as an accessible application", application,
                       START_WAIT)
        self.window = Window(app, names)
        wait_for("the window to be shown on the screen",
                 lambda: self.window.area()[2] > 0 and self.window.handles(), START_WAIT)

    def start_again(self, names=None, env=None):
        """Starts the program anew, with settings of its own, as on another user's desktop."""
        config = os.path.join(os.environ["XDG_CONFIG_HOME"], f"run{len(self.processes)}")
        os.makedirs(config)
        self.start_program(names, dict(env or {}, XDG_CONFIG_HOME=config))

    def quit_by_keyboard(self):
        xdotool("key", "ctrl+q")
        try:
            status = self.process.wait(timeout=START_WAIT)
        except subprocess.TimeoutExpired:
            raise StepFailed("the program did not exit after Ctrl+Q")
        check(status == 0, f"the program exited with status {status}")

    def _spawn(self, command, log_path, env=None):
        with open(log_path, "wb") as log:
            process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                       stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def step_start_up(session):
    w = session.window
    w.wait_texts(START_TEXTS, "the start-up values")
    check(w.checked(["Port", "Starboard"]) == ["Starboard"], "Starboard is not marked at start")
    check(w.checked(SCALES) == ["20 Knots"], f"marked scales at start: {w.checked(SCALES)}")


def step_compute(session):
    w = session.window
    events = Events("object:property-change:accessible-description",
                    "object:property-change:accessible-value")
    for typed, shown, how in COMPUTE_CASES:
        for name, text in zip(INPUTS, typed):
            w.type_into(name, text)
        check(w.texts()[4:] == ["", "", ""], f"typing left true wind values: {w.texts()}")
        wait_for("typing to blank the diagram", lambda: not Screen().yellow_spots(w.area()))
        events.clear()
        if how == "Enter":
            xdotool("key", "Return")
        else:
            w.click("Compute True Wind")
        w.wait_texts(shown, f"the results of {typed} computed by {how}")
        w.settled_handles(f"the triangle of {typed}")
        check(w.checked(SCALES) == ["20 Knots"], f"{typed}: marked scales {w.checked(SCALES)}")
        # A screen reader hears of the new triangle and its value, the true wind speed.
        events.wait_from_diagram("the diagram's new description",
                                 "object:property-change:accessible-desc")
        events.wait_from_diagram("the diagram's new value",
                                 "object:property-change:accessible-value")
        check_words(w, texts=shown, side="starboard")


def step_sides(session):
    w = session.window
    before = w.settled_handles("the handles before a side click")
    for side, direction in [("Port", "016"), ("Starboard", "164")]:
        w.click(side)
        expected = [" 6.0", "090", "12.0", " 45", " 8.8", " 74" + DEG, direction + DEG]
        w.wait_texts(expected, f"the results on the {side} side")
        check(w.checked(["Port", "Starboard"]) == [side], f"{side} is not the one marked")
        after = w.settled_handles(f"the handles on the {side} side", unlike=before)
        # The apparent wind comes over the side: the wind point lies that way of the boat.
        wind_left = after["wind"][0] < after["boat"][0]
        check(wind_left == (side == "Port"), f"{side}: wind handle on the wrong side: {after}")
        before = after


def step_drag_wind(session):
    w = session.window
    values = w.texts()
    before = w.settled_handles("the handles before dragging the wind handle")
    events = Events("object:property-change:accessible-description")
    offset = (25, 20)
    drag(before["wind"], offset, 1)
    after = w.settled_handles("the handles after dragging the wind handle", unlike=before)
    check(moved_by(before, after, offset, ["wind"]),
          f"the wind handle went from {before['wind']} to {after['wind']}, not by {offset}")
    check(moved_by(before, after, (0, 0), ["boat", "speed"]),
          f"boat or speed handle moved: {before} -> {after}")
    texts = w.texts()
    check(texts[:2] == values[:2], f"vessel speed or heading changed: {values} -> {texts}")
    for index in range(2, 7):
        check(texts[index] != values[index], f"{FIELDS[index]} stayed {texts[index]!r}")
    check_starboard_triangle(texts)
    events.wait_from_diagram("the diagram's description to change with the drag",
                             "object:property-change:accessible-desc")
    check_words(w, texts=texts, side="starboard")


def check_words(w, texts, side):
    """The diagram's name and description state what the fields show, in English."""
    name, description = w.diagram_words()
    check(name.startswith("Wind triangle, scale "), f"the diagram is named {name!r}")
    speed, _, app_speed, app_angle, true_speed, true_angle, _ = (t.strip().rstrip(DEG)
                                                                 for t in texts)
    expected = (f"Boat speed {speed} knots. Apparent wind {app_speed} knots, {app_angle} degrees "
                f"off the bow to {side}. True wind {true_speed} knots, {true_angle} degrees off "
                f"the bow to {side}.")
    check(description == expected,
          f"the diagram's description reads\n  {description!r}\nnot\n  {expected!r}")


def check_starboard_triangle(texts):
    """The shown values, rounded as shown, form one wind triangle with the wind to starboard."""
    boat, app_speed, app_angle, true_speed = (number(texts[i]) for i in (0, 2, 3, 4))
    expected_true = math.sqrt(boat ** 2 + app_speed ** 2
                              - 2 * boat * app_speed * math.cos(math.radians(app_angle)))
    check(abs(true_speed - expected_true) < 0.2,
          f"true wind speed {true_speed} does not fit the triangle ({expected_true:.2f}): {texts}")
    direction = (number(texts[1]) + number(texts[5])) % 360
    check(abs(number(texts[6]) - direction) <= 1,
          f"true wind direction {texts[6]} is not heading plus true wind angle: {texts}")


def step_pan(session):
    w = session.window
    values = w.texts()
    before = w.settled_handles("the handles before the right-button drag")
    middle = [sum(p[axis] for p in before.values()) / 3 for axis in (0, 1)]
    offset = (40, -30)
    drag(middle, offset, 3)
    after = w.settled_handles("the handles after the right-button drag", unlike=before)
    check(moved_by(before, after, offset),
          f"the handles went from {before} to {after}, not all by {offset}")
    check(w.texts() == values, f"a right-button drag changed values: {values} -> {w.texts()}")


def step_scales(session):
    w = session.window
    values = w.texts()
    at_20 = previous = w.settled_handles("the handles at 20 knots")
    # Lengths on the screen go inversely with the scale.
    for scale, ratio in [("40 Knots", 0.5), ("30 Knots", 2 / 3), ("20 Knots", 1.0)]:
        w.click(scale)
        wait_for(f"{scale} to be the marked scale", lambda: w.checked(SCALES) == [scale])
        previous = after = w.settled_handles(f"the handles at {scale}", unlike=previous)
        for a, b in [("boat", "speed"), ("boat", "wind")]:
            got = length(after, a, b) / length(at_20, a, b)
            check(abs(got - ratio) < 0.06, f"{scale}: {a}-{b} length ratio {got:.3f}, not "
                                           f"{ratio:.3f} of the length at 20 knots")
        check(w.texts() == values, f"{scale} changed values: {values} -> {w.texts()}")


def step_out_of_range(session):
    w = session.window
    w.type_into("Apparent Wind Angle", "200")
    w.click("Compute True Wind")
    message = "Please enter a number between 0 and 180."
    app = w.frame.get_parent()

    def box():
        for top in children(app):
            if top.get_role() != Atspi.Role.FRAME and find(top, Atspi.Role.LABEL, message):
                return top
        return None

    dialog = wait_for(f"a message box saying {message!r}", box)
    click_at(wait_for("the message box's OK button", lambda: find(dialog, Atspi.Role.PUSH_BUTTON, "OK")))
    wait_for("the message box to close", lambda: box() is None)
    field = w.controls["Apparent Wind Angle"]
    check(w.text("Apparent Wind Angle") == "200", "the rejected text was not kept")
    check(w.texts()[4:] == ["", "", ""], f"true wind outputs not empty: {w.texts()}")
    selection = Atspi.Text.get_selection(field, 0)
    selected = (selection.start_offset, selection.end_offset)
    check(Atspi.Text.get_n_selections(field) == 1 and selected == (0, 3),
          f"the rejected text is not selected whole: {selected}")
    # Typing replaces the selected text, with no click into the field first.
    xdotool("type", "--delay", 20, "120")
    wait_for("the correction to replace the rejected text",
             lambda: w.text("Apparent Wind Angle") == "120")
    xdotool("key", "Return")
    wait_for("the corrected input to be computed", lambda: w.text("True Wind Speed"))
    check_starboard_triangle(w.texts())
    w.settled_handles("the triangle of the corrected input")


def choose_menu_item(window, menu, item):
    window.click("File") if menu == "File" else click_at(window.find(Atspi.Role.MENU_ITEM, menu))
    click_at(wait_for(f"the {item} menu item on the screen", lambda: shown_item(window.frame, item)))


def dialog_named(session, title):
    """The program's top-level dialog of the title, once it is shown."""
    app = session.window.frame.get_parent()

    def shown():
        for top in children(app):
            if top.get_name() == title:
                return top
        return None

    return wait_for(f"the dialog '{title}'", shown)


def step_live(session):
    w = session.window
    port = free_udp_port()
    choose_menu_item(w, "File", "Connect to Instruments...")
    dialog = dialog_named(session, "Connect to Instruments")
    spin = wait_for("the UDP port box", lambda: find(dialog, Atspi.Role.SPIN_BUTTON, "UDP port"))
    click_at(spin)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", 20, str(port))
    xdotool("key", "Return")
    wait_for("the status line of the instruments",
             lambda: (w.status() or "").startswith(f"udp://0.0.0.0:{port}"))
    instruments = Instruments(port)
    try:
        instruments.case = 1
        w.wait_texts(COMPUTE_CASES[1][1], "the instruments' values and their true wind")
        w.settled_handles("the triangle of the instruments")
        w.save(os.path.join(session.artifacts, "live.png"))

        # Hold freezes what is shown, while other values come; Space holds also in an input,
        # which takes no blank.
        w.click("Vessel Speed")
        xdotool("key", "space")
        wait_for("Hold to show in the status line", lambda: w.status().startswith("Held"))
        instruments.case = 0
        time.sleep(1)
        check(w.texts() == COMPUTE_CASES[1][1], f"held values changed: {w.texts()}")
        # The drag works as in typed use.
        before = w.settled_handles("the held triangle")
        drag(before["wind"], (20, 15), 1)
        w.settled_handles("the dragged triangle", unlike=before)
        check(w.texts()[4] != COMPUTE_CASES[1][1][4], f"the drag changed nothing: {w.texts()}")
        # Released, the instruments show again.
        xdotool("key", "space")
        w.wait_texts(COMPUTE_CASES[0][1], "the instruments' values after Hold")

        # Nothing fresh for longer than the max age: the true wind is unknown.
        instruments.case = None
        wait_for("the status line to say no data", lambda: w.status().endswith("no data"))
        check(w.texts()[4:] == ["---"] * 3, f"results when nothing is fresh: {w.texts()}")
    finally:
        instruments.stop()
    choose_menu_item(w, "File", "Disconnect")
    wait_for("the status line to go", lambda: w.status() is None)


def step_log(session):
    w = session.window
    log = os.path.join(session.artifacts, "two-cases.log")
    with open(log, "w") as out:
        for case in CASE_SENTENCES:
            out.writelines(sentence(body) for body in case)
    choose_menu_item(w, "File", "Open Log...")
    dialog = dialog_named(session, "Open Log")
    # The file name field has the focus.
    wait_for("the dialog's file name field", lambda: find(dialog, Atspi.Role.TEXT))
    xdotool("type", "--delay", 10, log)
    xdotool("key", "Return")
    slider = wait_for("the slider 'Log position'",
                      lambda: find(w.frame, Atspi.Role.SLIDER, "Log position"))

    def time_shown():
        label = find(w.frame, Atspi.Role.LABEL, LOG_TIMES[0]) or \
            find(w.frame, Atspi.Role.LABEL, LOG_TIMES[1])
        return label.get_name() if label else None

    w.wait_texts(COMPUTE_CASES[0][1], "the log's first row")
    check(time_shown() == LOG_TIMES[0], f"the log time shows {time_shown()}")
    click_at(slider)
    xdotool("key", "End")
    w.wait_texts(COMPUTE_CASES[1][1], "the log's last row")
    wait_for(f"the log time {LOG_TIMES[1]}", lambda: time_shown() == LOG_TIMES[1])
    w.settled_handles("the triangle of the log's last row")
    w.save(os.path.join(session.artifacts, "log.png"))
    xdotool("key", "Home")
    w.wait_texts(COMPUTE_CASES[0][1], "the log's first row again")
    choose_menu_item(w, "File", "Close Log")
    wait_for("the log's panel to go", lambda: not showing(slider))
    session.log = log


def step_exit(session):
    w = session.window
    w.save(os.path.join(session.artifacts, "window.png"))
    w.click("File")
    click_at(wait_for("the Exit menu item on the screen", lambda: shown_item(w.frame, "Exit")))
    try:
        status = session.process.wait(timeout=START_WAIT)
    except subprocess.TimeoutExpired:
        raise StepFailed("the program did not exit after File, Exit")
    check(status == 0, f"the program exited with status {status}")
    settings = os.path.join(os.environ["XDG_CONFIG_HOME"], "Harbrook Quorvane",
                            "HarbrookQuorvane.conf")
    check(os.path.isfile(settings), f"no settings written to {settings}")
    with open(settings) as written:
        check(f"File1={session.log}" in written.read(), f"the log is not a recent file: {settings}")


def showing(accessible):
    accessible.clear_cache()
    return accessible.get_state_set().contains(Atspi.StateType.SHOWING)


def shown_item(root, name):
    """The menu item of the name on the screen, among those of every menu."""
    return find(root, Atspi.Role.MENU_ITEM, name, match=showing)


def step_german(session):
    if not session.locales:
        print("no compiled German locale given: the German run is left out", flush=True)
        return
    session.start_again(GERMAN, {"LC_ALL": "de_DE.UTF-8", "LOCPATH": session.locales,
                                 "LANGUAGE": ""})
    w = session.window
    # Numbers keep their decimal point; the triangle is described in German.
    w.wait_texts(START_TEXTS, "the start-up values in German")
    typed = [("6,0", "6.0"), ("90", "90"), ("12,0", "12.0"), ("45", "45")]
    for name, (keys, shown) in zip(INPUTS, typed):
        w.type_into(name, keys, shown)
    w.click("Compute True Wind")
    w.wait_texts([" 6.0", "090", "12.0", " 45", " 8.8", " 74" + DEG, "164" + DEG],
                 "the results computed in German")
    w.settled_handles("the triangle computed in German")
    name, description = w.diagram_words()
    check(name == "Winddreieck, Maßstab 20 Knoten", f"the diagram is named {name!r}")
    expected = ("Fahrt 6.0 Knoten. Scheinbarer Wind 12.0 Knoten, 45 Grad vom Bug an Steuerbord. "
                "Wahrer Wind 8.8 Knoten, 74 Grad vom Bug an Steuerbord.")
    check(description == expected, f"the diagram is described as {description!r}")
    w.save(os.path.join(session.artifacts, "window-de.png"))
    session.quit_by_keyboard()


def give_keyboard(session, title):
    """Gives the program's window whose title ends in title the keyboard (the document's name may
    stand before it), as a desktop gives it to a new window, which this X server without a window
    manager does not do by itself."""
    xdotool("search", "--onlyvisible", "--pid", session.process.pid, "--name", f"{title}$",
            "windowfocus")


def step_keyboard(session):
    """The window by keys alone: no pointer moves and no click."""
    session.start_again()
    w = session.window
    give_keyboard(session, "Harbrook Quorvane")
    wait_for("the focus in the vessel speed", lambda: w.focused() == "Vessel Speed")
    for name in TAB_ORDER:
        xdotool("key", "Tab")
        wait_for(f"Tab to reach {name!r}", lambda: w.focused() == name)
    for name, text in zip(INPUTS, ["6", "90", "12", "45"]):
        wait_for(f"the focus in {name!r}", lambda: w.focused() == name)
        xdotool("key", "--delay", 20, "ctrl+a")
        xdotool("type", "--delay", 20, text)
        wait_for(f"{name!r} to read {text!r}", lambda: w.text(name) == text)
        xdotool("key", "Tab")
    # On the marked side; the arrow key takes the other side, which computes.
    wait_for("the focus on Starboard", lambda: w.focused() == "Starboard")
    xdotool("key", "Right")
    w.wait_texts([" 6.0", "090", "12.0", " 45", " 8.8", " 74" + DEG, "016" + DEG],
                 "the results on the port side by the keyboard")
    check(w.focused() == "Port", f"the focus went to {w.focused()!r}, not to Port")
    check_words(w, w.texts(), "port")
    # Mnemonics: a scale, then the true wind speed with its text selected for copying.
    xdotool("key", "alt+4")
    wait_for("Alt+4 to mark 40 Knots", lambda: w.checked(SCALES) == ["40 Knots"])
    xdotool("key", "alt+t")
    wait_for("Alt+T to reach the true wind speed", lambda: w.focused() == "True Wind Speed")
    field = w.controls["True Wind Speed"]
    selection = Atspi.Text.get_selection(field, 0)
    check((selection.start_offset, selection.end_offset) == (0, 4),
          "the true wind speed is not selected whole")
    w.save(os.path.join(session.artifacts, "window-keyboard.png"))
    session.quit_by_keyboard()


# What screen readers hear of the instrument view on the log's first row, the first entered case,
# by the values' names.
INSTRUMENT_WORDS = {
    "True wind speed": "6.2 knots",
    "True wind angle": "54 degrees to starboard",
    "True wind direction": "044 degrees true",
    "Apparent wind speed": "10.0 knots",
    "Apparent wind angle": "30 degrees to starboard",
    "Boat speed": "5.0 knots",
}


def focused_name(root):
    focus = focus_in(root)
    return focus.get_name() if focus else None


def step_instruments(session):
    """The instrument view by keys alone, on the log of the earlier step, read back through
    AT-SPI with its units."""
    session.start_again()
    w = session.window
    give_keyboard(session, "Harbrook Quorvane")
    xdotool("key", "ctrl+o")
    dialog = dialog_named(session, "Open Log")
    wait_for("the dialog's file name field", lambda: find(dialog, Atspi.Role.TEXT))
    xdotool("type", "--delay", 10, session.log)
    xdotool("key", "Return")
    w.wait_texts(COMPUTE_CASES[0][1], "the log's first row")
    # The dialog gone, nothing gives the keyboard back to the window here.
    give_keyboard(session, "Harbrook Quorvane")
    xdotool("key", "ctrl+i")
    view = dialog_named(session, "Quorvane Instruments")

    def words(name):
        tile = find(view, name=name)
        if tile is None:
            return None
        tile.clear_cache()
        return tile.get_description()

    for name, heard in INSTRUMENT_WORDS.items():
        wait_for(f"the instrument view's {name!r} to be heard as {heard!r}",
                 lambda: words(name) == heard)
    check(words("VMG").endswith(" knots"), f"the VMG is heard as {words('VMG')!r}")
    rose = words("Wind rose")
    check(rose.startswith("Head up. Apparent wind 30 degrees to starboard"),
          f"the wind rose is described as {rose!r}")

    # The window shown has the keyboard, on its first value; Tab goes through the others.
    wait_for("the focus on the true wind speed", lambda: focused_name(view) == "True wind speed")
    for name in ["True wind angle", "True wind direction"]:
        xdotool("key", "Tab")
        wait_for(f"Tab to reach {name!r}", lambda: focused_name(view) == name)
    # Its context menu, on the Menu key, offers the units: Wind Speed Unit, Metres per Second by
    # their mnemonics. Qt does not show its popups to AT-SPI: the values tell that it opened.
    for key in ["Menu", "w", "m"]:
        xdotool("key", key)
        pause()
    wait_for("the true wind speed in metres per second",
             lambda: words("True wind speed") == "3.2 metres per second")
    check(words("Boat speed") == "5.0 knots", f"the boat speed is {words('Boat speed')!r}")

    # The frame's View menu, Wind Speed Unit, Knots.
    give_keyboard(session, "Harbrook Quorvane")
    xdotool("key", "alt+i")
    wait_for("the View menu", lambda: shown_item(w.frame, "Instruments"))
    xdotool("key", "w")
    wait_for("the Wind Speed Unit menu", lambda: shown_item(w.frame, "Beaufort"))
    xdotool("key", "k")
    wait_for("the true wind speed in knots again",
             lambda: words("True wind speed") == "6.2 knots")

    # F11 in the frame shows the instrument view full screen, and Escape there leaves it: this X
    # server without a window manager leaves the window's size, so the View menu's check tells.
    full_screen = find(w.frame, name="Full Screen Instruments")
    check(full_screen is not None, "no Full Screen Instruments in the View menu")

    def is_full_screen():
        full_screen.clear_cache()
        return full_screen.get_state_set().contains(Atspi.StateType.CHECKED)

    xdotool("key", "F11")
    wait_for("F11 to show the instrument view full screen", is_full_screen)
    xdotool("key", "Escape")
    wait_for("Escape to leave the full screen", lambda: not is_full_screen())
    area = view.get_extents(Atspi.CoordType.SCREEN)
    subprocess.run(["import", "-silent", "-window", "root", "-crop",
                    f"{area.width}x{area.height}+{area.x}+{area.y}", "+repage",
                    os.path.join(session.artifacts, "instruments.png")], check=True, timeout=20)
    give_keyboard(session, "Harbrook Quorvane")
    session.quit_by_keyboard()


STEPS = [
    ("start the accessibility bus", lambda s: s.start_bus()),
    ("start the program", lambda s: s.start_program()),
    ("start-up values", step_start_up),
    ("compute entered cases", step_compute),
    ("Port and Starboard", step_sides),
    ("left drag of the wind handle", step_drag_wind),
    ("right drag of the whole triangle", step_pan),
    ("scale radios", step_scales),
    ("out-of-range input", step_out_of_range),
    ("live instruments", step_live),
    ("a recorded log", step_log),
    ("File, Exit", step_exit),
    ("the window in German", step_german),
    ("the window by keyboard alone", step_keyboard),
    ("the instrument view by keyboard alone", step_instruments),
]


def main():
    program, artifacts = sys.argv[1:3]
    session = Session(program, artifacts, sys.argv[3] if len(sys.argv) > 3 else "")
    failed = None
    try:
        for name, step in STEPS:
            print(f"step: {name}", flush=True)
            try:
                step(session)
            except (StepFailed, GLib.Error, subprocess.SubprocessError) as error:
                failed = f"FAILED at step '{name}': {error}"
                break
        if failed:
            shot = os.path.join(artifacts, "failure.png")
            subprocess.run(["import", "-silent", "-window", "root", shot], timeout=20)
            print(f"{failed}\nscreenshot of the failure: {shot}", flush=True)
    finally:
        session.stop()
    if failed:
        if os.path.exists(session.log_path):
            with open(session.log_path, errors="replace") as log:
                print(f"program output ({session.log_path}):\n{log.read()}", flush=True)
        return 1
    print(f"screenshot: {os.path.join(artifacts, 'window.png')}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
