"""Runs the benchmark programs and prints medians; started by bench/run.sh
on a virtual X screen:  python3 report.py BENCH_FOLDER RUNS"""
import os
import statistics
import subprocess
import sys

folder, runs = sys.argv[1], int(sys.argv[2])
# The registered programs, as the build lists them.
with open(os.path.join(folder, "..", "programs.txt"), encoding="utf-8") as listed:
    programs = [line.split()[0] for line in listed if line.strip()]


def samples(*command, launch=False):
    """Runs one program; every output line is a sample of key=value pairs."""
    if launch:
        command = (os.path.join(folder, "bench-launch"),) + command
    output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    return [dict((key, float(value)) for key, value in (pair.split("=") for pair in line.split()))
            for line in output.splitlines() if "=" in line]


def median(rows, key):
    return statistics.median(row[key] for row in rows)


empty, startup, decode, build, opening, every, answer, scroll = [], {}, {}, {}, {}, {}, {}, {}
for program in programs:
    for table in (startup, decode, build, opening, every, answer, scroll):
        table[program] = []
# Interleaved, so that all three see the same machine.
for _ in range(runs):
    empty += samples(os.path.join(folder, "bench-empty"), launch=True)
    for program in programs:
        harness = os.path.join(folder, "bench-" + program)
        startup[program] += samples(harness, "startup", launch=True)
        decode[program] += samples(harness, "decode")
        build[program] += samples(harness, "build")
        opening[program] += samples(harness, "open")
for _ in range(max(3, runs // 4)):
    for program in programs:
        harness = os.path.join(folder, "bench-" + program)
        every[program] += samples(harness, "every")
        answer[program] += samples(harness, "answer")
        scroll[program] += samples(harness, "scroll")

width = 18
def line(label, values, unit="", note=""):
    cells = "".join(f"{value:>{width}}" for value in values)
    print(f"  {label:<44}{cells}  {unit}{('  ' + note) if note else ''}")

print(f"Medians of {runs} runs; time in ms, memory in MB\n")
print(f"  {'':<44}" + "".join(f"{p:>{width}}" for p in programs))
print("Start-up: exec to the main menu's first paint")
empty_ms = median(empty, "startup_ms")
line("empty Qt program", [f"{empty_ms:.1f}"] * 2, "ms")
decode_ms = [median(decode[p], "decode_ms") for p in programs]
line("libjpeg alone, every picture held", [f"{d:.1f} ({int(decode[p][0]['pictures'])})" for p, d in zip(programs, decode_ms)], "ms")
floor = [empty_ms + d for d in decode_ms]
line("floor: empty + decode", [f"{f:.1f}" for f in floor], "ms")
ours = [median(startup[p], "startup_ms") for p in programs]
line("ours", [f"{o:.1f}" for o in ours], "ms")
line("ours / floor", [f"{o / f:.2f}" for o, f in zip(ours, floor)], "", "target <= 1.0")
for key, label in [("main_ms", "  exec to main"), ("application_ms", "  application object"), ("initialize_ms", "  look, fonts, icon"),
                   ("forms_ms", "  building every window"), ("show_ms", "  showing to first paint")]:
    values = [median(startup[p], key) for p in programs]
    base = f" (empty {median(empty, key):.1f})" if key in empty[0] else ""
    line(label, [f"{v:.1f}" for v in values], "ms" + base)

line("pages first touched (minor faults)", [f"{median(startup[p], 'faults'):.0f}" for p in programs], "", f"empty {median(empty, 'faults'):.0f}")
print("Peak resident memory at the first paint")
empty_mb = median(empty, "rss_kb") / 1024
line("empty Qt program", [f"{empty_mb:.1f}"] * 2, "MB")
ours_mb = [median(startup[p], "rss_kb") / 1024 for p in programs]
line("ours", [f"{m:.1f}" for m in ours_mb], "MB")
line("ours / empty", [f"{m / empty_mb:.2f}" for m in ours_mb], "", "target <= 1.25")
for key, label in [("RssAnon", "  anonymous, now"), ("RssFile", "  mapped from files, now")]:
    line(label, [f"{median(startup[p], key) / 1024:.1f}" for p in programs], f"MB (empty {median(empty, key) / 1024:.1f})")
decoded_mb = [decode[p][0]["decoded_bytes"] / 2**20 for p in programs]
line("decoded pictures (24 bits a pixel, as held)", [f"{d:.1f}" for d in decoded_mb], "MB")
line("(ours - empty) / decoded", [f"{(m - empty_mb) / d:.2f}" for m, d in zip(ours_mb, decoded_mb)])
every_mb = [median(every[p], "every_rss_kb") / 1024 for p in programs]
line("ours, every window shown once", [f"{m:.1f}" for m in every_mb], "MB")
line("(that - empty) / decoded", [f"{(m - empty_mb) / d:.2f}" for m, d in zip(every_mb, decoded_mb)])

print("Building every window in-process")
line("application object, look, fonts, icon", [f"{median(build[p], 'application_ms') + median(build[p], 'initialize_ms'):.1f}" for p in programs], "ms")
line("every window", [f"{median(build[p], 'forms_ms'):.1f}" for p in programs], "ms")
line("libjpeg alone", [f"{d:.1f}" for d in decode_ms], "ms")

print("First opening of the sheet: click to its first paint")
line("opened", [f"{median(opening[p], 'open_ms'):.1f}" for p in programs], "ms", "target <= 16")

print("Answer: click to the score meter repainted")
line("painted", [f"{median(answer[p], 'answer_paint_ms'):.2f}" for p in programs], "ms", "target < 2")
line("flushed, as the message box starts", [f"{median(answer[p], 'answer_flush_ms'):.2f}" for p in programs], "ms")
line("answers timed", [str(len(answer[p])) for p in programs])
print("Scroll by one client height to the view repainted")
for first, label in [(1, "page shown for the first time"), (0, "page shown before")]:
    pages = {p: [r for r in scroll[p] if r["first"] == first] for p in programs}
    print(f"  {label}")
    line("  repainted", [f"{median(pages[p], 'scroll_ms'):.2f}" for p in programs], "ms", "target <= 16" if first else "target < 8")
    line("  slowest", [f"{max(r['scroll_ms'] for r in pages[p]):.2f}" for p in programs], "ms")
    line("  pages timed", [str(len(pages[p])) for p in programs])
