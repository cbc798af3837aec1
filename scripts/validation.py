#!/usr/bin/env python3
"""Writes docs/validation.md: published reference dives beside brennic-cli's
run times for the same plans.

    scripts/validation.py [--cli PATH] [--out FILE | --check FILE]

Every figure of "Brennic" in the document comes from running brennic-cli
(build/release/src/cli/brennic-cli unless --cli names another) with
--defaults and the options listed for the dive; nothing stored is read or
written. --check compares what it would write with FILE and fails when they
differ (the test suite runs it, so the document follows the engine).
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

METRIC = ["--set", "depth_unit=1", "--set", "stop_step=3", "--set", "last_stop_oc=3",
          "--set", "last_stop_ccr=3", "--set", "max_depth_o2=6"]

# The published VPM-B benchmark settings in Brennic's terms: metres of sea
# water, 3 m stops, last stop 3 m, ascent 10 m/min, descent 99 m/min,
# conservatism 0 (radii 0.55 and 0.45 micron).
VPM_BENCHMARK = METRIC + ["--model", "vpm-b", "--set", "conservatism=0",
                          "--ascent", "150-0, 10", "--descent", "0-150, 99"]
# Metres, 3 m stops, 9 m/min up and 18 m/min down: Brennic's own choice
# where a source does not state its rates.
OUR_RATES = METRIC + ["--ascent", "150-0, 9", "--descent", "0-150, 18"]

# The reference program's 260 fsw example in feet, at VPM-B +5.
EXAMPLE_260 = ["--model", "vpm-b", "--set", "conservatism=5", "--set", "stop_step=10",
               "--set", "last_stop_oc=20", "--set", "max_depth_o2=20", "--ascent", "500-20, 30",
               "--ascent", "20-0, 10", "--descent", "0-500, 75", "--level", "260, 30, 15/45",
               "--deco", "36 110ft", "--deco", "100"]

SOURCE_VPM_BENCH = ("the VPM-B benchmark run times of the published VPM-B reference program, as an "
                    "open-source planner's test suite checks them (tolerance 1 % + 1 min)")
SOURCE_VPM_EXAMPLE = "the published VPM-B reference program's own example outputs"
SOURCE_ZHL_SUITE = "an open-source planner's test suite (tolerance 1 % + 1 min)"
SOURCE_GF_2017 = "a published comparison of VPM-B gradients expressed as gradient factors (2017)"

# family, dive, published settings, Brennic settings, published minutes,
# options, source, reason. "first" marks the first dive of a repetitive pair.
CASES = [
    dict(family="VPM-B", dive="60 m, bottom 30 min, air",
         published_settings="VPM-B +0, ascent 10 m/min, descent 99 m/min, last stop 3 m",
         ours="VPM-B +0, the same rates and stops",
         published=141 + 20 / 60, source=SOURCE_VPM_BENCH, tolerance=True,
         options=VPM_BENCHMARK + ["--level", "60, 30, 21"], reason="water"),
    dict(family="VPM-B", dive="60 m, bottom 30 min, air, EAN50",
         published_settings="as above; EAN50 at its ppO2 limit (21 m)", ours="as above; EAN50 from 21 m",
         published=95 + 20 / 60, source=SOURCE_VPM_BENCH, tolerance=True,
         options=VPM_BENCHMARK + ["--level", "60, 30, 21", "--deco", "50"], reason="water"),
    dict(family="VPM-B", dive="60 m, bottom 30 min, 18/45, EAN50",
         published_settings="as above", ours="as above",
         published=89 + 20 / 60, source=SOURCE_VPM_BENCH, tolerance=True,
         options=VPM_BENCHMARK + ["--level", "60, 30, 18/45", "--deco", "50"], reason="water"),
    dict(family="VPM-B", dive="100 m, bottom 60 min, 18/45, EAN50, oxygen",
         published_settings="as above; oxygen from 6 m", ours="as above; oxygen from 6 m",
         published=311 + 20 / 60, source=SOURCE_VPM_BENCH, tolerance=True,
         options=VPM_BENCHMARK + ["--level", "100, 60, 18/45", "--deco", "50", "--deco", "100"],
         reason="water"),
    dict(family="VPM-B", dive="100 m, bottom 10 min, 18/45, EAN50, oxygen",
         published_settings="as above", ours="as above",
         published=58 + 20 / 60, source=SOURCE_VPM_BENCH, tolerance=True,
         options=VPM_BENCHMARK + ["--level", "100, 10, 18/45", "--deco", "50", "--deco", "100"],
         reason="water"),
    dict(family="VPM-B", dive="20 m for 10 min, then 60 m to 40 min run time, air",
         published_settings="as above", ours="as above",
         published=167 + 20 / 60, source=SOURCE_VPM_BENCH, tolerance=True,
         # A level's time is its own: the second level's 30 minutes end at 40 minutes of run time.
         options=VPM_BENCHMARK + ["--level", "20, 10, 21", "--level", "60, 30, 21"], reason="water"),
    dict(family="VPM-B", dive="30 m, bottom 20 min, air",
         published_settings="as above", ours="as above",
         published=27 + 20 / 60, source=SOURCE_VPM_BENCH, tolerance=True,
         options=VPM_BENCHMARK + ["--level", "30, 20, 21"], reason="water"),
    dict(family="VPM-B", dive="260 fsw to 30 min run time, 15/45; EAN36 from 110 fsw; oxygen from 20 fsw",
         published_settings="radii 0.8 / 0.7 micron, lambda 7500 fsw min; descent 75 fsw/min, ascent 30 "
                            "fsw/min with 10 fsw stops, above 20 fsw 10 fsw/min with a 20 fsw stop; "
                            "minimum stop 1 min",
         ours="VPM-B +5 (radii 0.825 / 0.675 micron, lambda 6500), the same rates, stops and gases",
         published=145.0, source=SOURCE_VPM_EXAMPLE, first="example_260",
         options=EXAMPLE_260,
         reason="radii"),
    dict(family="VPM-B", dive="the same dive repeated after a 60-minute surface interval",
         published_settings="as above", ours="as above, from the state the first dive left",
         published=188.0, source=SOURCE_VPM_EXAMPLE, after="example_260",
         options=EXAMPLE_260 + ["--si", "0:1:0"],
         reason="radii"),
    dict(family="VPM-B", dive="80 m to 30 min run time, 15/45; EAN36 from 33 m; oxygen from 6 m",
         published_settings="radii 0.6 / 0.5 micron, lambda 7500; descent 23 m/min, ascent 10 m/min, "
                            "3 m/min from 6 m, 3 m stops",
         ours="VPM-B +2 (radii 0.616 / 0.504 micron, lambda 6500), the same rates, stops and gases",
         published=125.0, source=SOURCE_VPM_EXAMPLE,
         options=METRIC + ["--model", "vpm-b", "--set", "conservatism=2", "--ascent", "150-6, 10",
                           "--ascent", "6-0, 3", "--descent", "0-150, 23", "--level", "80, 30, 15/45",
                           "--deco", "36 33m", "--deco", "100"],
         reason="radii"),
    dict(family="VPM-B", dive="120 m, leaving the bottom at 20 min, 18/50; EAN50; oxygen",
         published_settings="VPM-B +1; rates, stops and water not stated",
         ours="VPM-B +1; 9 m/min up, 18 m/min down, 3 m stops, last stop 3 m",
         published=141.0, source=SOURCE_GF_2017,
         options=OUR_RATES + ["--model", "vpm-b", "--set", "conservatism=1", "--level", "120, 20, 18/50",
                              "--deco", "50", "--deco", "100"],
         reason="unstated"),
    dict(family="ZH-L16C", dive="79 m, bottom 30 min, 15/45; EAN36; oxygen",
         published_settings="GF 100/100, ascent 9 m/min, last stop 6 m",
         ours="GF 100/100, ascent 9 m/min, descent 18 m/min (not stated), last stop 6 m",
         published=109.0, source=SOURCE_ZHL_SUITE, tolerance=True,
         options=OUR_RATES + ["--set", "last_stop_oc=6", "--model", "zhl16c", "--gf", "100/100",
                              "--level", "79, 30, 15/45", "--deco", "36", "--deco", "100"],
         reason="same"),
    dict(family="ZH-L16C", dive="rebreather 60 m for 20 min, diluent 20/21, setpoint 1.3; bail-out on "
                                "19/33 then EAN53",
         published_settings="GF 50/70; rates, stops and the bail-out procedure not stated",
         ours="GF 50/70; the whole ascent on open circuit from the bottom: 19/33, EAN53 from 18 m",
         published=51.0, source=SOURCE_ZHL_SUITE, tolerance=True,
         options=OUR_RATES + ["--ccr", "--model", "zhl16c", "--gf", "50/70", "--level", "60, 20, 20/21, 1.3",
                              "--level", "60, -, 19/33, OC", "--deco", "53"],
         reason="bailout"),
    dict(family="ZH-L16C", dive="the same rebreather dive decompressed on the loop",
         published_settings="(not published; for the difference above)",
         ours="GF 50/70; setpoint 1.3 to the surface",
         published=None, source="-",
         options=OUR_RATES + ["--ccr", "--model", "zhl16c", "--gf", "50/70", "--level", "60, 20, 20/21, 1.3"],
         reason="bailout"),
    dict(family="ZH-L16C", dive="120 m, leaving the bottom at 20 min, 18/50; EAN50; oxygen",
         published_settings="GF 30/80; rates, stops and water not stated",
         ours="GF 30/80; 9 m/min up, 18 m/min down, 3 m stops, last stop 3 m",
         published=188.0, source=SOURCE_GF_2017,
         options=OUR_RATES + ["--model", "zhl16c", "--gf", "30/80", "--level", "120, 20, 18/50",
                              "--deco", "50", "--deco", "100"],
         reason="unstated"),
]

REASONS = {
    "water": "W",
    "radii": "R",
    "unstated": "U",
    "same": "S",
    "bailout": "B",
}


def brennic(cli, options, tissue_in=None, tissue_out=None):
    """Run time (exact minutes) and first stop of a plan, from --compare's JSON
    (the table's run column shows whole minutes)."""
    args = [cli, "--defaults"] + options
    if tissue_in:
        args += ["--tissue-in", tissue_in]
    if tissue_out:
        # --compare writes no snapshot: the first dive of a pair is run once more for it.
        subprocess.run(args + ["--tissue-out", tissue_out], check=True, capture_output=True)
    model = model_of(options)
    result = subprocess.run(args + ["--json", "--compare", model, model], capture_output=True, text=True)
    if result.returncode not in (0, 1):
        sys.exit("brennic-cli refused " + " ".join(options) + ":\n" + result.stderr)
    side = json.loads(result.stdout)["models"][0]
    if not side["ok"]:
        return None, None, side["message"]
    return side["run_time"], side["first_stop"], None


def model_of(options):
    """The --compare text for the model and settings the options give."""
    name = options[options.index("--model") + 1]
    if name == "zhl16c":
        return "zhl16c:" + options[options.index("--gf") + 1]
    for i, option in enumerate(options):
        if option == "--set" and options[i + 1].startswith("conservatism="):
            return name + "+" + options[i + 1].split("=")[1]
    return name


def minutes_text(minutes):
    whole = int(minutes)
    seconds = round((minutes - whole) * 60)
    if seconds == 60:
        whole, seconds = whole + 1, 0
    return f"{whole}:{seconds:02d}"


def signed(value):
    text = f"{value:+.1f}"
    return "0.0" if text in ("+0.0", "-0.0") else text


def difference_text(run_time, published):
    return f"{signed(run_time - published)} min ({signed((run_time - published) / published * 100)} %)"


def command_text(options):
    return "brennic-cli --defaults " + " ".join(
        (f'"{o}"' if (" " in o or "," in o) else o) for o in options)


def rows(cli):
    with tempfile.TemporaryDirectory() as folder:
        snapshots = {}
        for case in CASES:
            tissue_out = None
            if "first" in case:
                tissue_out = snapshots[case["first"]] = os.path.join(folder, case["first"] + ".tissue")
            tissue_in = snapshots.get(case.get("after"))
            run_time, first_stop, message = brennic(cli, case["options"], tissue_in, tissue_out)
            yield case, run_time, first_stop, message


def document(cli):
    lines = [
        "# Validation: published reference dives",
        "",
        "Published run times beside Brennic's for the same dives, for both families of models. The "
        "settings each source states are listed; where a source leaves one open, Brennic's choice is "
        "named. Brennic is not tuned towards these figures: the bubble models (VPM, VPM-B, VPM-B/E) "
        "calculate as they are defined and their schedules never change to meet a figure here; each "
        "difference has its reason below.",
        "",
        "This file is written by `scripts/validation.py` from `brennic-cli` (every plan with "
        "`--defaults`, the options listed under \"Plans\"); the test suite checks that it is current. "
        "Run times are minutes:seconds at the surface.",
        "",
        "| Model | Dive | Published settings | Brennic settings | Published | Brennic | Difference | "
        "Within 1 % + 1 min | Reason |",
        "|---|---|---|---|---|---|---|---|---|",
    ]
    plans = []
    for number, (case, run_time, first_stop, message) in enumerate(rows(cli), start=1):
        published = case["published"]
        published_text = minutes_text(published) if published is not None else "-"
        if run_time is None:
            ours, difference = "fails: " + message, "-"
        else:
            ours = minutes_text(run_time)
            if first_stop is not None:
                unit = "m" if "depth_unit=1" in case["options"] else "ft"
                ours += f" (first stop {first_stop:g} {unit})"
            difference = "-" if published is None else difference_text(run_time, published)
        within = "-"
        if case.get("tolerance") and run_time is not None:
            within = "yes" if abs(run_time - published) <= published * 0.01 + 1.0 else "no"
        lines.append(f"| {case['family']} | {number}. {case['dive']} | {case['published_settings']} | "
                     f"{case['ours']} | {published_text} | {ours} | {difference} | {within} | "
                     f"{REASONS[case['reason']]} |")
        plans.append(f"{number}. {case['dive']} (source: {case['source']}):  \n   `{command_text(case['options'])}`"
                     + (" with `--tissue-in` the state dive "
                        f"{[i for i, c in enumerate(CASES, start=1) if c.get('first') == case['after']][0]} left"
                        if "after" in case else ""))
    lines += ["", "## Reasons", ""] + REASON_TEXT + ["", "## Plans", ""] + plans + [""]
    return "\n".join(lines)


REASON_TEXT = [
    "- **S: same settings.** The source states what matters; Brennic's figure is within the source's "
    "tolerance (1 % of the run time plus 1 minute). These dives are also checked by the test suite.",
    "- **W: the pressure of water.** Brennic fixes one atmosphere at 10.078 m of sea water (33.066 ft), "
    "sea water of about 1.025 kg/l; the benchmark states 1.03 kg/l (10.03 m per atmosphere), so each "
    "metre is 0.5 % less pressure in Brennic than there. Brennic's bubble models are also defined with "
    "constants of their own (alveolar water vapour 0.493 m of water, 102 mmHg of carbon dioxide and "
    "other gases in the lungs, the critical-volume relaxation settled to 1 minute), which the source does "
    "not state. Depths, times and gases are the same; the run times stay within a few minutes, a few "
    "per cent, of the published ones.",
    "- **R: radii set directly.** The example outputs come from critical radii and a lambda set by "
    "hand; Brennic derives its radii from the model and the conservatism (VPM-B: 0.55 and 0.45 micron "
    "times 1.0, 1.05, 1.12, 1.22, 1.35, 1.5 for +0 to +5) and uses lambda 6500 fsw min for VPM-B. The "
    "nearest conservatism is named. A larger radius lets less gradient build and lengthens the "
    "decompression; a smaller lambda relaxes the gradients less and lengthens it too.",
    "- **U: settings not stated.** The comparison states the gases, the bottom time and the model "
    "setting but not the rates, stops or water; Brennic's run time depends on them by many minutes "
    "(the descent rate alone takes 12 minutes of the 20 at the bottom at 10 m/min, 4 at 30 m/min). "
    "The figure is shown for orientation, not as a check.",
    "- **B: the bail-out procedure.** The source's bail-out plan is not described beyond its gases. "
    "Brennic's bail-out plan leaves the loop at the end of the bottom and makes the whole ascent on "
    "open circuit (19/33, then EAN53 where its ppO2 allows); decompressed on the loop instead, the "
    "same dive surfaces earlier (the next row), nearer the published figure. The published figure "
    "could not be reproduced from what is stated.",
    "",
    "ZH-L16C in Brennic: the C nitrogen coefficients and Bühlmann's helium coefficients of "
    "\"Tauchmedizin\" (Bühlmann, Völlm, Nussberger, 5th ed., Springer 2002), a converted from bar to "
    "the depth unit (1 bar = 0.98692 atm); the gas loading, water vapour (0.493 m of water) and stop "
    "grid of the bubble models; GF low at the depth of the GF-low ceiling where the decompression "
    "begins (the first stop is that depth rounded up to the stop grid), GF high at the surface, a "
    "straight line in depth between; the diver leaves a stop when the tissues are within the factor "
    "of the next stop; a dive needs no stop while the direct ascent ends within GF high.",
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", default=os.path.join(ROOT, "build", "release", "src", "cli", "brennic-cli"))
    group = parser.add_mutually_exclusive_group()
    group.add_argument("--out", default=os.path.join(ROOT, "docs", "validation.md"))
    group.add_argument("--check")
    args = parser.parse_args()
    text = document(args.cli)
    if args.check:
        with open(args.check, encoding="utf-8") as current:
            if current.read() != text:
                sys.exit(args.check + " is not current: run scripts/validation.py")
        return
    with open(args.out, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main()
