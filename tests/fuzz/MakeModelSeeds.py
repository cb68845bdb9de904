#!/usr/bin/python3
"""Writes the model fuzzer's seeds into corpus/model_fuzzer/, laid out as ModelFuzzer.cpp reads."""
import math
import os
import struct

INT_MAX = 2**31 - 1
INT_MIN = -2**31
INITIAL = ((600, 600), (600, 1500), (1300, 1200))


def seed(app_angle, app_speed, boat_speed, heading=0.0, side=1, scale=1, corners=INITIAL,
         set_scale=3, shift=(0, 0)):
    # The entered values in knots and degrees, the side, and the scale the model held before.
    values = struct.pack('<4d2i', app_angle, app_speed, boat_speed, heading, side, scale)
    points = struct.pack('<6i', *(v for corner in corners for v in corner))
    return values + points + struct.pack('<i2h', set_scale, *shift)


SEEDS = {
    'worked-example-starboard': seed(49, 9.2, 9.0),
    'worked-example-port': seed(49, 9.2, 9.0, side=0,
                                corners=((1300, 600), (1300, 1500), (600, 1200))),
    'abaft-the-beam-135': seed(135, 9.2, 9.0, heading=300),
    'no-side-centre-line': seed(0, 10, 5, side=-1, scale=-1,
                                corners=((600, 600), (600, 1500), (600, 1800))),
    'vessel-at-rest': seed(45, 10, 0, heading=100, corners=((600, 600), (600, 600), (900, 1000))),
    'wind-on-boat-point': seed(90, 0, 5, corners=((600, 600), (600, 1500), (600, 600))),
    'wind-on-speed-point': seed(180, 60, 40, corners=((600, 600), (600, 1500), (600, 1500))),
    'no-scale-fits': seed(0, 40.8, 5, scale=2, set_scale=0),
    'form-maximums': seed(180, 60, 40, heading=360, scale=3,
                          corners=((560, 220), (560, 4220), (6560, 6220)), shift=(-32768, 32767)),
    'non-finite-values': seed(math.nan, math.inf, 5, heading=-math.inf),
    'huge-and-negative': seed(-1e300, -1e300, -1e300, heading=1e300, side=INT_MIN, scale=INT_MAX,
                              set_scale=INT_MIN),
    'int-extreme-corners': seed(90, 9.2, 9.0, side=2, scale=INT_MIN,
                                corners=((INT_MIN, INT_MIN), (INT_MIN, INT_MAX), (INT_MAX, 0)),
                                set_scale=INT_MAX),
}

folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'corpus', 'model_fuzzer')
os.makedirs(folder, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(folder, name), 'wb') as out:
        out.write(data)
