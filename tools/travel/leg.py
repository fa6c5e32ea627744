#!/usr/bin/env python3
"""Writes a frame-exact travel script from a route that names places instead of frames.

usage: tools/travel/leg.py ROUTE OUT [--start STAGE,CAMX,Y,SCREENX] [--build DIR]

Each route step holds keys until the state log of a headless run (no enemies) shows
it done, so a reshaped stage only needs its route edited and the leg written again:

  N KEYS [# c]   copied as it is (the script format)
  to X           walk to stage x X (stops early against a wall)
  jump R|L       full jump holding the direction, until she lands (90 samples at least)
  hop R|L        short jump (the button for one sample), until she lands
  fall R|L       walk until she has left the ground and landed again
  climb up|down  hold until she leaves the ladder
  edge R|L|U|D   hold until the stage changes
  raw N KEYS     like the first form
Lines starting with # are copied. Each step prints where she ended up.
"""
import csv
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def run(build, lines, start, extra=()):
    tmp = tempfile.mkdtemp(prefix="leg")
    script, log = tmp + "/s.txt", tmp + "/l.tsv"
    steps = list(lines) + list(extra)
    with open(script, "w") as f:
        for n, keys, _ in steps:
            f.write("%d %s\n" % (n, keys))
    args = [build + "/morvu", "--headless", "--no-drawing", "--skip-title", "--root", build + "/game",
            "--frames", str(sum(n for n, _, _ in steps)), "--input", script, "--state-log", log, "--no-enemies", "--bosses-beaten"]
    if start:
        s, cam, y, sx = start.split(",")
        args += ["--stage", s, "--entry", "%s,%s,%s" % (cam, y, sx)]
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    rows = []
    with open(log) as f:
        for d in csv.DictReader(f, delimiter="\t"):
            rows.append(dict(sample=int(float(d["sample"])), stage=int(float(d["stageId"])),
                             sx=float(d["cameraX"]) + float(d["x"]), y=float(d["y"]),
                             air=int(float(d["airState"])), hp=int(float(d["HP"]))))
    return rows


def main():
    argv = sys.argv[1:]
    start, build = None, ROOT + "/build"
    if "--start" in argv:
        i = argv.index("--start"); start = argv[i + 1]; del argv[i:i + 2]
    if "--build" in argv:
        i = argv.index("--build"); build = os.path.abspath(argv[i + 1]); del argv[i:i + 2]
    if len(argv) != 2:
        sys.exit(__doc__)
    route, out = argv
    lines, text = [], []  # (frames, keys, comment); the script's text
    cache = [-1, None]
    total = lambda: sum(n for n, _, _ in lines)

    for line in open(route).read().splitlines():
        s = line.strip()
        if not s:
            continue
        if s.startswith("#"):
            text.append(s)
            continue
        comment = ""
        if "#" in s:
            s, comment = s.split("#", 1)
            s, comment = s.strip(), comment.strip()
        p = s.split()

        def add(n, keys, c=None):
            c = comment if c is None else c
            lines.append((n, keys, c))
            text.append("%d %s%s" % (n, keys, ("  # " + c) if c else ""))

        if p[0][0].isdigit() or p[0] == "raw":
            if p[0] == "raw":
                p = p[1:]
            add(int(p[0]), p[1])
            continue
        n0 = total()
        if cache[0] != n0:
            cache[:] = [n0, run(build, lines, start)[-1] if lines else None]
        cur = cache[1]

        def find(keys, done, pre=None):
            extra = ([pre] if pre else []) + [(4000, keys, "")]
            base = n0 + (pre[0] if pre else 0)
            prev = None
            for r in run(build, lines, start, extra):
                if r["sample"] > base and done(r, prev):
                    return r["sample"] - base, r  # samples count from 1
                prev = r
            sys.exit("never done: " + line)

        side = {"R": "right", "L": "left", "U": "up", "D": "down"}
        cmd = p[0]
        if cmd == "to":
            x = float(p[1])
            if not comment:
                comment = "to x %d" % x
            right = x > cur["sx"]
            stuck = lambda r, pv: (pv is not None and r["air"] == 0 and pv["air"] == 0
                                   and abs(r["sx"] - pv["sx"]) < 1e-3 and r["sample"] > n0 + 2)
            n, r = find("right" if right else "left",
                        lambda r, pv: (r["sx"] >= x if right else r["sx"] <= x) or stuck(r, pv))
            add(n, "right" if right else "left")
        elif cmd == "jump":
            keys = side[p[1]] + "+b2"
            n, r = find(keys, lambda r, pv: r["air"] == 0 and r["sample"] > n0 + 3)
            add(max(n, 90), keys)  # the button held through the top of the jump
        elif cmd == "hop":
            d = side[p[1]]
            n, r = find(d, lambda r, pv: r["air"] == 0 and r["sample"] > n0 + 2, pre=(1, d + "+b2", ""))
            add(1, d + "+b2")
            add(n, d, "landing")
        elif cmd == "fall":
            d = side[p[1]]
            seen = {"off": False}

            def landed(r, pv):  # off the ground (after standing), then down on it
                if pv is not None and pv["air"] == 0 and r["air"] == 1:
                    seen["off"] = True
                return seen["off"] and r["air"] == 0
            n, r = find(d, landed)
            add(n, d)
        elif cmd == "climb":
            n, r = find(p[1], lambda r, pv: (r["air"] != 2 and r["sample"] > n0 + 2) or r["stage"] != cur["stage"])
            add(n, p[1])
        elif cmd == "edge":
            n, r = find(side[p[1]], lambda r, pv: r["stage"] != cur["stage"])
            add(n, side[p[1]])
        else:
            sys.exit("unknown step: " + line)
        cache[:] = [total(), r] if total() == n0 + n + (1 if cmd == "hop" else 0) else [-1, None]
        print("%-44s %5d samples -> stage %d x %.1f y %.1f air %d HP %d"
              % (line.strip()[:44], n, r["stage"], r["sx"], r["y"], r["air"], r["hp"]), file=sys.stderr)
    with open(out, "w") as f:
        f.write("\n".join(text) + "\n")


main()
