#!/usr/bin/env python3
"""The calibration on synthetic races with known errors, case by case and seed by seed.

    calibration_table.py PROGRAM SYNTHETIC [SEEDS [CASES]] [--check]

PROGRAM is quorvane-nmea, SYNTHETIC nmea_synthetic_log; SEEDS is how many seeds a case (10),
CASES a comma-separated list of the cases below. Each race is calibrated, its corrections are
applied to the same race sailed without noise, and the true wind direction that still differs
between the tacks (upwind, downwind) is measured against the race's own truth. Prints a row a
race and a summary a case. With --check, exits 1 when a race breaks the acceptance: the offset
within 0.3 degrees, the log's factor within 0.01 (where the race has a ground track), and
"trusted" only for a race whose offset and factor were found.
"""
import csv
import datetime
import math
import os
import re
import statistics
import subprocess
import sys
import tempfile

OFFSETS = [3, -4, 2, -2.5, 5, -1.5, 4, -3, 1, -5]
FACTORS = [1.05, 0.95, 1.07, 0.93, 1.03, 0.97, 1.06, 0.94, 1.04, 0.96]
COMPASS = [1.5, -2, 0.5, 3, -1, 2, -3, 1, -0.5, 2.5]
CASES = ["clean", "current", "large", "slope", "leeway", "heel", "upwash", "aws", "tacks",
         "shifts", "headers", "hour", "short"]
OFFSET_TOLERANCE = 0.3
FACTOR_TOLERANCE = 0.01
SPLIT_TOLERANCE = 0.5


def race(name, seed):
    """The truth of a case's race and the generator's arguments for it."""
    i = (seed - 1) % len(OFFSETS)
    truth = dict(offset=OFFSETS[i], factor=FACTORS[i], compass=COMPASS[i], aws=1.0, hours=3)
    extra = {
        "current": ["--current-drift", "1", "--current-set", "70", "--current-turn", "30"],
        "slope": ["--stw-factor-slope", "0.02"],
        "leeway": ["--heel-scale", "1.5", "--leeway-coefficient", "10", "--xdr", "heel"],
        "heel": ["--heel-scale", "2.5"],
        "upwash": ["--upwash", "3"],
        "aws": ["--aws-factor", "1.1"],
        "shifts": ["--sudden-shift-every", "1"],
        "headers": ["--wind-oscillation", "8", "--tack-on-header", "4"],
    }.get(name, [])
    if name == "large":
        truth.update(offset=12 if seed % 2 else -12, factor=1.15 if seed % 2 else 0.87)
    if name == "aws":
        truth["aws"] = 1 / 1.1
    if name == "hour":
        truth["hours"] = 1
    if name == "short":
        truth["hours"] = 0.67
    truth["port"] = truth["starboard"] = truth["factor"]
    if name == "tacks":
        truth["port"], truth["starboard"] = truth["factor"] * 1.02, truth["factor"] * 0.98
        extra = ["--stw-factor-port", str(truth["port"]),
                 "--stw-factor-starboard", str(truth["starboard"])]
    args = ["--seed", str(seed), "--hours", str(truth["hours"]),
            "--awa-offset", str(truth["offset"]), "--stw-factor", str(truth["factor"]),
            "--heading-offset", str(truth["compass"])] + extra
    return truth, args


def value(report, key):
    m = re.search(r"^%s: (-?[0-9.]+)" % re.escape(key), report, re.M)
    return float(m.group(1)) if m else None


def stated_error(report, key):
    m = re.search(r"^%s: -?[0-9.]+[a-z ]* \(\+- ([0-9.]+)\)" % re.escape(key), report, re.M)
    return float(m.group(1)) if m else None


def signed(degrees):
    d = math.fmod(degrees, 360.0)
    return d - 360 if d > 180 else d + 360 if d <= -180 else d


def seconds_of(text):
    stamp = datetime.datetime.strptime(text, "%Y-%m-%dT%H:%M:%SZ")
    return int(stamp.replace(tzinfo=datetime.timezone.utc).timestamp())


def splits(program, log, truth_csv, corrections):
    """The true wind direction's error on port less that on starboard, upwind and downwind."""
    out = subprocess.run([program, "--format", "csv"] + corrections + [log],
                         capture_output=True, text=True, check=True).stdout
    truth = {int(row["seconds"]): row for row in csv.DictReader(open(truth_csv))}
    groups = {}
    for row in csv.DictReader(out.splitlines()):
        known = truth.get(seconds_of(row["time"])) if row["twd"] else None
        if not known or 70 <= abs(float(known["twa"])) <= 110:
            continue
        key = ("up" if abs(float(known["twa"])) < 90 else "down", float(known["twa"]) < 0)
        groups.setdefault(key, []).append(signed(float(row["twd"]) - float(known["twd"])))
    result = {}
    for leg in ("up", "down"):
        port, starboard = groups.get((leg, True)), groups.get((leg, False))
        result[leg] = (abs(statistics.median(port) - statistics.median(starboard))
                       if port and starboard else float("nan"))
    return result


def truth_factor(name, truth, truth_csv):
    """The log's factor the race had: with a slope, at its median speed."""
    if name != "slope":
        return truth["factor"]
    speeds = [float(r["stw"]) for r in csv.DictReader(open(truth_csv)) if float(r["stw"]) > 2]
    return statistics.median([truth["factor"] * (1 + 0.02 * (v - 5)) for v in speeds])


def main():
    check = "--check" in sys.argv
    argv = [a for a in sys.argv[1:] if a != "--check"]
    program, synthetic = argv[0], argv[1]
    seeds = range(1, int(argv[2]) + 1) if len(argv) > 2 else range(1, 11)
    cases = argv[3].split(",") if len(argv) > 3 else CASES
    writes_boat = "--write-boat" in subprocess.run([program, "--help"], capture_output=True,
                                                   text=True).stdout
    work = tempfile.mkdtemp()
    log, truth_csv, boat = work + "/race.log", work + "/truth.csv", work + "/boat.toml"
    exact, exact_truth = work + "/exact.log", work + "/exact.csv"
    print("case     seed | offset factor  port   stbd   aws    heading | z off | split up down"
          " | trusted")
    summary, broken = [], 0
    for name in cases:
        rows = []
        for seed in seeds:
            truth, args = race(name, seed)
            with open(log, "w") as f:
                subprocess.run([synthetic] + args + ["--truth", truth_csv], stdout=f, check=True)
            command = [program, "--calibrate", log] + (["--write-boat", boat] if writes_boat else [])
            report = subprocess.run(command, capture_output=True, text=True).stdout
            factor = truth_factor(name, truth, truth_csv)
            found = {k: value(report, key) for k, key in [
                ("offset", "awa-offset"), ("factor", "stw-factor"), ("port", "stw-factor-port"),
                ("starboard", "stw-factor-starboard"), ("aws", "aws-factor"),
                ("compass", "heading-offset")]}
            wanted = dict(offset=truth["offset"], factor=factor, compass=truth["compass"],
                          aws=truth["aws"], port=factor * truth["port"] / truth["factor"],
                          starboard=factor * truth["starboard"] / truth["factor"])
            error = {k: None if v is None else v - wanted[k] for k, v in found.items()}
            # The offset's error in units of the standard error stated, at the report's
            # hundredth of a degree.
            stated = stated_error(report, "awa-offset")
            z = (abs(error["offset"]) / max(stated, 0.005)
                 if stated is not None and error["offset"] is not None else float("nan"))
            stated = stated_error(report, "stw-factor")
            z_factor = (abs(error["factor"]) / max(stated, 0.0005)
                        if stated is not None and error["factor"] is not None else float("nan"))
            if writes_boat:
                corrections = ["--boat", boat]
            else:
                corrections = ["--awa-offset", str(found["offset"] or 0),
                               "--stw-factor", str(found["factor"] or 1)]
            with open(exact, "w") as f:
                subprocess.run([synthetic] + args + ["--noise", "0", "--damping", "0",
                                                     "--truth", exact_truth], stdout=f, check=True)
            split = splits(program, exact, exact_truth, corrections)
            trusted = "The estimate rests on" in report
            right = (error["offset"] is not None and abs(error["offset"]) <= OFFSET_TOLERANCE
                     and error["factor"] is not None and abs(error["factor"]) <= FACTOR_TOLERANCE)
            bad = (error["offset"] is None or abs(error["offset"]) > OFFSET_TOLERANCE
                   or error["factor"] is None or abs(error["factor"]) > FACTOR_TOLERANCE
                   or (trusted and not right))
            broken += bad
            shown = lambda k, d: "   -  " if error[k] is None else "%+.*f" % (d, error[k])
            print("%-8s %2d | %s %s %s %s %s %s | %5.1f | %5.2f %5.2f | %-7s%s" % (
                name, seed, shown("offset", 2), shown("factor", 3), shown("port", 3),
                shown("starboard", 3), shown("aws", 3), shown("compass", 2), z, split["up"],
                split["down"], "trusted" if trusted else "-", "  <- off" if bad else ""),
                flush=True)
            rows.append((error, split, trusted, right, z, z_factor))
        summary.append((name, rows))
    print("\ncase     | max |offset| max |factor| | within 2 errors: offset factor | median split up down"
          " | trusted | trusted, wrong")
    for name, rows in summary:
        largest = lambda k: max((abs(r[0][k]) for r in rows if r[0][k] is not None),
                                default=float("nan"))
        median = lambda leg: statistics.median(r[1][leg] for r in rows)
        covered = lambda i: "%d/%d" % (sum(r[i] <= 2 for r in rows), len(rows))
        print("%-8s | %12.2f %12.3f | %23s %6s | %10.2f %5.2f | %3d/%-3d | %d" % (
            name, largest("offset"), largest("factor"), covered(4), covered(5), median("up"),
            median("down"), sum(r[2] for r in rows), len(rows),
            sum(r[2] and not r[3] for r in rows)))
    return 1 if check and broken else 0


sys.exit(main())
