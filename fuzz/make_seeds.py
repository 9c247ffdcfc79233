#!/usr/bin/env python3
"""Writes the seed corpora fuzz/corpus/<target>/ from cases of the unit tests' tables.

Run it again after changing the tables below; it rewrites only the files named seed-*, so
inputs added by hand or from findings (named finding-*) stay. Text targets get the texts as
they are; coord_format and geodesy read doubles (8 bytes, little-endian) and index bytes, in
the order their LLVMFuzzerTestOneInput reads them.
"""

import hashlib
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# Coordinate texts from the parser, normal form, split and page tests: accepted and refused.
COORD_TEXTS = [
    b"N 47\xb0 30' E 008\xb0 15'", b"N 47\xc2\xb0 30' E 008\xc2\xb0 15'", b"47 30 N 8 15 E", b"N47 W122",
    b"S 1 30 36 W 70 30", b"47.5, 8.25", b"-33.5, 151", b"S -33 E 151", b"N 1 30 36 20 E 8", b"N 360 E 8",
    b"N 95 0 E 200 0", b"- 30, - 30", b"47 30 8 30", b"47.5 30, 8",
    b"Latitude: N 47 30.000, Longitude: E 8 15.000", b"north 47 30 west 8 15", b"NS 1, EW 2",
    b"1 2.3.4 5.6.7, 0", b"N4N7 1, W 5", b"47.5 -8.25", b"31 N 500000 0", b"N 47 60 E 8 0",
    b"N 47 30 70 E 8 0", b"N 361 E 8", b"N 360.0000001 E 8", b"47 30 N", b"N 47.5 E 8,5",
    b"N 47 12.5 W 122 30.0 extra", b"hello", b"   ", b"LALATT", b"N 47 E", b"N 47 59.99 60, E 1",
    b"N 47 -30 E 8", b"N 1e5 E 8", b"N 47 .5 E 8", b"N 1" + b"0" * 400 + b" E 8",
    b"31N 500000 0", b"31n E 500000 N 0", b"32U1 2", b"007C 0012 0034", b"31N 500000.75 0",
    b"31N 500000 4200000 and more 7", b"47N 8 30E", b"0M 500000 10000000", b"2147483648X 1 1",
    b"99999999999C 1 1", b"31N " + b"9" * 400 + b" " + b"9" * 400, b"31S 500000 4000000",
    b"31I 500000 0", b"31N 500000   ", b"-31N 500000 0", b"31.5N 500000 0",
    b"  n 47 12.5   w 122 30.0  ", b"Lat: 47.5, Lon: -8.25", b"+47.5/-8.25", b"Longitude 8.5 Latitude 47.2",
    b"FLATS", b"latLATITUDEitude", b"NORTHORTH", b"WEASTST", b"SOUTHOUTH 1", b"NOR-TH",
    b"\t1\r\n2\v3\f", b"a\xff\x80z", b"\xc3\xa9t\xc3\xa9", b"1;2:3\"4'5_6", b"47,5 N, 8,5 E", b"N47E8",
    b", 1", b"-N 1", b"N S 1 W", b"1 2 S3", b"X1W", b"N 47 36.5 W 122 20.5", b"N 45 31.0 W 122 40.8",
    b"10T E 537865 N 5228437", b"45, 8.25", b"N 360 59.9999999 59.9999999, E 360 59.999 59.999",
    b"N 0." + b"0" * 400 + b"1, E 0 0 0." + b"0" * 400 + b"1", b"- - - -, - - -", b"-.-.-.-",
    b"1\x002, 3", b"47.49999999999999, 8.999999999999998",
]

# Grid references from the grid tests: MGRS (UTM and UPS, spaced and not, refused letters, shapes
# just outside), Plus codes (full, short, padded), Maidenhead locators and geohashes.
GRID_TEXTS = [
    b"31U DQ 48251 11932", b"31udq4825111932", b" \t31U  DQ\t48251   11932 \n", b"31U DQ 48 11", b"31U DQ",
    b"4Q FJ 12345 67890", b"Z AH 00000 00000", b"B AN 00000 00000", b"YZG 92149 92149", b"31N DQ 48251 11932",
    b"31U IQ 48251 11932", b"18LAT1234567890", b"31U DQ 482 5111932", b"31U DQ 482511193212", b"61U DQ 1 2",
    b"BAD", b"8FVC9G8F+6X", b"8fvc9g8f+6xq", b"849VGJQF+VX7QR3J7QR3J", b"9G8F+6X", b"8FVC0000+", b"CFX3X2X2+X2",
    b"XFVC9G8F+6X", b"22222222+22", b"JN58td25", b"PL04ke33", b"u4pruydqqvj", b"ezs42",
]

# Angle texts from the angle reader's tables.
ANGLE_TEXTS = [
    b"45 30", b"-1 30 36", b"  7.5  ", b"7.5\xc2\xb0", b"1.2.5", b"5.", b"+5", b"0.5.", b"-", b"-.",
    b"-..5", b"- 30", b"-. 30", b"360", b"0 59.9999 59.9999", b"1 2 3 4", b"1 2 3X", b"1 2 3,4",
    b"000047 000030", b"0." + b"0" * 400 + b"1", b"2 " + b"0" * 300 + b"30", b"Latitude 12", b"", b"N 45",
    b".5", b"1 .5", b"\xb0", b"45,5", b"361", b"360.0001", b"1" + b"0" * 400, b"45 60", b"45 59 60",
    b"45 59.99999 60", b"45 A", b"45 30 -1", b"45 30 .1", b"45-30", b"--5", b"1 " + b"9" * 400, b"north",
]

# Waypoint inputs from the code table, and checksum texts.
WAYPOINT_TEXTS = [
    b"", b"0", b"gc", b"gc1a", b"0012", b"255", b"65535", b"65536", b"GCG000", b"GCZZZZ", b"GCZZZZZ",
    b"ABC", b"GCABC", b"C", b"GCZZZ", b"G", b"GC1G00", b"GC0X12", b"GC1O0", b"-5", b"4294967296",
    b"99999999999999999999", b"4294556176", b"GC00000", b"GCGCGC", b" GC1A", b"GC1A ", b"gcil", b"u",
    b"s", b"gc\xe41", b"GCDRRX", b"GC1A",
]
CHECKSUM_TEXTS = [b"N 47 36.5 W 122 20.5", b"N 47\xb0 36.5'", b"hello", b"-9+9e9/\xb9\xb2\xb3\xbc",
                  b"9" * 1000, b"1\x002", b"31N 500000 0", b"47.5, 8.25", b"N 1, E 2"]

# Page requests, TAB-separated as the command line reads them.
DISTANCE_LINES = [
    b"N 47 36.5 W 122 20.5\tn 47 36.5 w 122 20.5\t3\t0", b"0, 0\t0, 1\t4\t1", b"N 10 E 10\tN 10 E 11\t4\t2",
    b"\tN 1 E 1\t0\t0", b"hello\tN 1 E 1\t0\t0", b"N 47 36.5 W 122 20.5\tN 45 31.0 W 122 40.8\t3\t0",
    b"0, 0\t0.5, 179.7\t0\t0", b"0, 0\t0, 180\t6\t9", b"90, 0\t-90, 0\t7\t-1", b"31N 500000 0\t32U 1 2\t5\t2",
]
PROJECTION_LINES = [
    b"N 47 36.5 W 122 20.5\t10\t45\t3\t1\t0", b"45, 8.25\t0\t0\t4\t2\t0", b"hello\t1\t45\t0\t0\t0",
    b"n 45 e 8\t1\tnorth\t0\t0\t0", b"n 45 e 8\t1\t90\t0\t0\t2", b"N 47 36.5 W 122 20.5\t1.5e3\t-1 30 36\t4\t1\t1",
    b"90, 0\t1e300\t45\t4\t0\t0", b"0, 0\t12km\t360\t9\t7\t-3", b"0, 0\t0x10\t45\t0\t0\t0",
    b"0, 0\t1e-310\t45\t0\t0\t0", b"0, 0\t  -.5e+2\t0 30\t0\t0\t0",
]
DATUM_LINES = [b"45, 8.25\t0\t0", b"N 47 36.5 W 122 20.5\t1\t2", b"hello\t1\t2", b"\t1\t2",
               b"31N 600000 5000000\t80\t0", b"90, 180\t49\t108", b"-33.9, 180\t53\t124", b"0, -0.5\t-1\t0"]

# The command line: a line of choices, then requests (or NUL-separated operands with "args").
CLI_INPUTS = [
    b"convert\ttsv\n45, 8.25\nhello\n\nN 47 12.5 W 122 30.0\n",
    b"convert\t\nn 47 12.5 w 122 30\n",
    b"convert\tblank\nn 47 12.5 w 122 30\nhello\n",
    b"distance\ttsv\tkm\nN 47 36.5 W 122 20.5\tN 45 31.0 W 122 40.8\nonly one\n",
    b"distance\t\tnv\tgreat-circle\nN 47 36.5 W 122 20.5\tN 45 31.0 W 122 40.8\n",
    b"project\ttsv\tkm\tvincenty\tdeg\nN 47 36.5 W 122 20.5\t10\t45\nN 1 E 1\t1\tnorth\n",
    b"project\t\tm\trhumb\tdms\nN 47 36.5 W 122 20.5\t10\t45\n",
    b"datum\ttsv\t\t\t\tNAD27\tWGS-84\nN 47 36.5 W 122 20.5\nhello\n",
    b"datum\t\t\t\t\t1\t2\nN 47 36.5 W 122 20.5\n",
    b"waypoint\ttsv\nGC1A\n65536\nhello\tworld\n",
    b"waypoint\t\ngc1a\n",
    b"checksum\ttsv\nN 47 36.5 W 122 20.5\nhello\n\n",
    b"checksum\t\nN 47 36.5 W 122 20.5\r\n",
    b"formula\ttsv\t\t\tdeg\nN 47 (60/A).000 E 8 0\tA=0-3\nN 47 (A+1 E 8\n\tA=1\n",
    b"formula\t\nN 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00\tX=380 Y=2 Z=1,3\n",
    b"formula\ttsv args\t\t\tdms\nN 47 1A.B E 8 0\x00A=1\x00B=0-2\x00C=9",
    b"convert\ttsv args\n45, 8.25\x00hello\x00with\ttab\nand newline",
    b"distance\targs\n0, 0\x000, 1\x00left over",
    b"project\ttsv args\tft\t1\t2\n0, 0\x0010\x0045",
    b"waypoint\ttsv\n" + b"GC1A\n" * 70,
    b"convert\ttsv\n" + b"47.5, 8.25\nhello\n" * 40,
    b"grids\ttsv\n31U DQ 48251 11932\n8FVC9G8F+6X\nN 90 E 0\n95, 10\nhello\n",
    b"grids\t\nn 47 12.5 w 122 30\n31N DQ 48251 11932\n",
    b"midpoint\ttsv\tm\t\tdeg\nN 47 22.500 E 8 32.700\tN 47 23.100 E 8 33.900\nhello\n",
    b"centroid\ttsv\t\t\tdm\n0, 179\t0, -179\t1, 180\n0, 0\n",
    b"intersect--through\ttsv\tkm\n47, 8\t47.1, 8.1\t47, 8.1\t47.1, 8\n",
    b"circles\t\tft\t\tdms\n47, 8\t3000\t47, 8.01\t2500\n47, 8\t1\t47, 8\t1\n",
    b"trilaterate\ttsv args\tm\n47, 8\x00900\x0047, 8.01\x00700\x0047.01, 8\x00800",
    b"reverse\ttsv\tkm\t\tdeg\nN 47 22.500 E 8 32.700\t1.2\t245\n90, 0\t20000\t0\n",
]

# Geometry requests "tool<TAB>units<TAB>format<TAB>inputs": every tool with ordinary inputs,
# then the edges the solvers must survive (poles, antipodes, the same line, huge numbers).
GEOMETRY_INPUTS = [
    b"0\t4\t1\tN 47 22.500 E 8 32.700\tN 47 23.100 E 8 33.900",
    b"1\t4\t0\t47.375, 8.545\t47.385, 8.565\t47.365, 8.57",
    b"2\t4\t2\t47.375, 8.545; 47.385, 8.565\t47.365, 8.57\t\t\t\t0, 0",
    b"3\t3\t1\t47.375, 8.545\t60\t47.375, 8.578\t300",
    b"4\t4\t1\t47.375, 8.545\t47.38, 8.55\t47.375, 8.578\t47.38, 8.57",
    b"5\t2\t0\t47.375, 8.545\t90\t47.377, 8.558\t400",
    b"6\t4\t1\t47.375, 8.545\t900\t47.377, 8.558\t700",
    b"7\t1\t1\t47.375, 8.545\t900\t47.377, 8.558\t700\t47.367, 8.55\t800",
    b"8\t3\t0\tN 47 22.500 E 8 32.700\t1.2\t245",
    b"3\t4\t1\t0, 0\t0\t0, 90\t0",
    b"3\t4\t1\t0, 0\t90\t0, 100\t90",
    b"6\t4\t1\t90, 0\t1000\t-90, 0\t1e7",
    b"1\t4\t1\t0, 0\t0, 10\t0, 25",
    b"2\t4\t1\t0, 0\t0, 180",
    b"8\t4\t1\t-90, 45\t2e7\t1e300",
    b"5\t4\t1\t89.9999, 0\t1e15\t-89.9999, 180\t1e7",
    b"7\t99\t-5\t1, 1\t0\t1, 1\t0\t1, 1\t0",
    b"-1\t4\t1\t95, 0\t0, 0",
]

# Formula requests, TEMPLATE<TAB>ASSIGNMENTS, from the formula tests: the worked examples, ranges,
# each warning and error, deep nesting and the operators.
FORMULA_LINES = [
    b"N 47\xc2\xb0 1A.BCD E 008\xc2\xb0 2E.FGH\tA=2 B=3 C=4 D=5 E=6 F=7 G=8 H=9",
    b"N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00\tX=380 Y=2 Z=1-3", b"(AB+1)\tA=1 B=2", b"(A(B+1))\tA=1, B=2",
    b"n 47 1a.bcd o 008 2e.fgh\ta=2 b=3 c=4 d=5 e=6 f=7 g=8 h=9", b"S 3N 0S.000 W0 5W.000\tN=3 S=5 W=9",
    b"-4A.5, 1E.25\tA=7 E=3", b"A.5, 8\tA=12", b"N 47 12.(A*1000)' E 8 0.(B)B\tA=5 B=0",
    b"N [2^3^2-470] 0.000 E [10-2^3] [2*-3+10].000\t", b"N 47 [cs(AB)].000 E 8 [ics(AB)][CS(0-AB)].000\tA=9 B=8",
    b"N 47 [17%5 + 20 : 4 \xc3\x97 2 - 9 \xc3\xb7 3].000 E 8 0\t", b"N 47 (A/B).000 E 8 0\tA=7 B=0-2",
    b"N 47 (2^63).000 E 8 0\t", b"N 47 (A*B).000 E 8 0\tA=9223372036854775807 B=2", b"N 47 (A-9).000 E 8 0\tA=2",
    b"N 9A 0.000 E 18A 0.000\tA=0-9", b"N 47 1A.BCD E 8 0.000\tA=1 B=2", b"N 47 (A+1 E 8\tA=1",
    b"N 47 (sin(A)).000 E 8\tA=1", b"N 47 (A+()).000 E 8\tA=1", b"N 47 (1.5).000 E 8\t",
    b"A.B, C\tA=0-9 B=0-9 C=0-9", b"A.B, C\tA=0-9 B=0-9 C=0-9,1", b"A\tA=8-2/3 Z=0-99999999999",
    b"A\tA=1 a=2", b"A\tA=2-8/0", b"A\tA=-1", b"N 47 " + b"(" * 300 + b"A" + b")" * 300 + b".000 E 8 0\tA=1-3",
]

# Points, distances and bearings of the geodesy tests: the classic Flinders Peak to Buninyong
# line, Vincenty's hard cases near the antipode, the poles, latitudes beyond 90, and the wide
# inputs (huge metres, 1e15 degrees).
NAN = float("nan")
INF = float("inf")
GEODESY_CASES = [
    # method, source row, target row, lat1, lon1, lat2, lon2, metres, bearing
    (0, 0, 0, -37.95103342, 144.42486789, -37.65282114, 143.92649554, 54972.271, 306.86816),
    (0, 0, 0, 0, 0, 0, 90, 1000, 90), (0, 0, 0, 0, 0, 0, 179, 1e7, 90), (0, 0, 0, 0, -10, 0, 170.5, 2e7, 0),
    (0, 0, 0, 0, 0, 0, 179.5, 1, 1), (0, 0, 0, 0, 0, 0, 180, 2e7, 180), (0, 0, 0, 10, 20, -10, -160, 5, 5),
    (0, 0, 0, 0.5, 0, -0.4, 179.6, 1, 1), (0, 0, 0, 30, 0, -29.9, 179.9, 1, 1),
    (0, 0, 0, -45, 100, 44.8, -80.3, 1, 1), (0, 0, 0, 90, 0, 40, 30, 1000, 0), (0, 0, 0, -90, 50, 10, -120, 1000, 45),
    (0, 0, 0, 90, 0, -90, 0, 1000, 270), (0, 0, 0, 95, 10, 30, 40, 1, 1), (0, 0, 0, 135, -20, -170, 100, 1, 1),
    (0, 0, 0, 300, 10, 45, 45, 1e12, 360), (0, 0, 0, 1, 1, 2, 2, 3.3e15, -360), (0, 0, 0, 1, 1, 2, 2, 1e300, 45),
    (1, 0, 0, 37.7749, -122.4194, 0, 0, 1e7, 123), (1, 0, 0, -89.5, 179.9, 51.477928, -0.001545, 1e7, 0),
    (2, 0, 0, 10, 20, 10, 20, 1000, 90), (2, 0, 0, 179, -179, 10, 10, 1000, 270),
    (2, 0, 0, 80, 25, 80, 200, 2.2e6, 10), (2, 0, 0, -80, -25, 0, 33, 3.3e6, 200), (2, 0, 0, 90, 0, 89, 0, 1e5, 0),
    (255, 0, 49, 47.123456789, 8.987654321, 0, -0.5, 1, 1), (3, 53, 80, -33.9, 180, 1e15, -3e12, -1e8, 1e4),
    (0, 108, 123, 90, 0, -90, 180, 1, 1), (1, 12, 34, NAN, 0, INF, -INF, NAN, INF),
]

# Points for the formatters: ordinary, carries at the edges of the printed digits, huge and
# non-finite values; (lat, lon, datum row, zone, band, easting, northing, decimals, width).
FORMAT_CASES = [
    (47.5, 8.25, 0, 32, b"T", 500000, 5000000, 8, 0), (-33.5, 151, 0, 56, b"H", 300000, 6000000, 3, 6),
    (47.49999999999999, 8.999999999999998, 0, 31, b"N", 500000, 0, 2, 5), (59.99999, -59.9999999, 1, 1, b"C", 0, 0, 0, 2),
    (89.99999999999999, -179.99999999999997, 0, 60, b"X", 833978, 9329005, 6, 0), (0.0, -0.0, 0, 0, b"M", 500000, 10000000, 9, 40),
    (84, 180, 0, 2147483647, b"x", INF, INF, 20, 63), (-80, -180, 0, -2147483648, b"Z", NAN, NAN, 40, 10),
    (1e10, -1e10, 123, 33, b"\x00", 1e300, -1e300, 0, 0), (INF, NAN, 60, 31, b"I", 5e-324, -5e-324, 5, 9),
    (540, -540, 0, 17, b"a", 1, 1, 7, 11), (56.5, 3.5, 0, 32, b"V", 500000, 6200000, 1, 0),
    (78, 8.9, 0, 31, b"X", 400000, 8600000, 4, 12), (2147483648.0 * 6, 5e-324, 0, 1, b"n", -1, -1, 9, 15),
    (-1e-300, 1e-300, 0, 31, b"m", 500000, 9999999.5, 3, 1), (359, -359, 0, 31, b"N", 0.5, 0.5, 8, 8),
]


# Points for the grid notations: every band, Norway and Svalbard, the poles, 180 degrees, beyond
# the poles and non-finite.
GRID_POINTS = [
    (47.5, 8.25), (-75.876543211, -177.3), (60, 5), (56, 5), (78, 8), (78, 10), (84, 10), (83.99, 10),
    (-80, 10), (-80.0001, 10), (90, 0), (-90, 0), (0, 180), (0, -180), (-45, -183), (89.9, -45),
    (47.2083333333333, -122.5), (95, 10), (NAN, 0), (0, INF), (1e300, -1e300), (-0.0, 540),
    (47.365562, 8.524813), (48.8582, 2.2945), (21.4098, -157.916), (-12, -53.9), (24.18170556, 120.86603889),
    (57.64911, 10.40744),
]


def double(x):
    return struct.pack("<d", x)


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def write_texts(target, texts):
    folder = os.path.join(HERE, "corpus", target)
    if os.path.isdir(folder):
        for old in os.listdir(folder):
            if old.startswith("seed-"):
                os.remove(os.path.join(folder, old))
    for data in texts:
        write(target, "seed-" + hashlib.sha1(data).hexdigest()[:12], data)


def main():
    write_texts("coord_text", COORD_TEXTS)
    write_texts("calc_convert", COORD_TEXTS + GRID_TEXTS)
    write_texts("angle", ANGLE_TEXTS)
    write_texts("codetools", WAYPOINT_TEXTS + CHECKSUM_TEXTS)
    write_texts("calc_waypoint", WAYPOINT_TEXTS)
    write_texts("calc_checksum", CHECKSUM_TEXTS + COORD_TEXTS[:20])
    write_texts("calc_distance", DISTANCE_LINES)
    write_texts("calc_projection", PROJECTION_LINES)
    write_texts("calc_datum", DATUM_LINES)
    write_texts("grids", [
        double(lat) + double(lon) + text
        for (lat, lon), text in zip(GRID_POINTS, GRID_TEXTS + GRID_TEXTS)
    ])
    write_texts("cli_requests", CLI_INPUTS)
    write_texts("formula", FORMULA_LINES)
    write_texts("calc_geometry", GEOMETRY_INPUTS)
    write_texts("geodesy", [
        bytes([m & 0xFF, src, dst]) + b"".join(double(x) for x in values)
        for (m, src, dst, *values) in GEODESY_CASES
    ])
    write_texts("coord_format", [
        double(lat) + double(lon) + bytes([row]) + struct.pack("<i", zone) + band + double(e) + double(n)
        + bytes([decimals, width])
        for (lat, lon, row, zone, band, e, n, decimals, width) in FORMAT_CASES
    ])


if __name__ == "__main__":
    main()
