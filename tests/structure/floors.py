#!/usr/bin/env python3
"""Fails when a source folder includes a folder on its own or a higher floor, or when a folder
other than host includes the window, graphics, text or network libraries.

The floors, lowest first; a folder may include only folders on lower floors (and the generated
settings). A folder's subfolders (actors/bosses, run/ui, host/audio) belong to it.
"""
import pathlib
import re
import sys

FLOORS = [
    ["platform"],
    ["engine"],
    ["host"],  # implements platform, may use engine; only app and tools include it
    ["movie"],
    ["utils", "data", "texts"],
    ["chimebox"],
    ["services"],
    ["shell"],
    ["actors"],
    ["run"],
    ["screens", "minigame"],
    ["app"],
]
GENERATED = {"brasswick"}
RANK = {folder: rank for rank, folders in enumerate(FLOORS) for folder in folders}
INCLUDE = re.compile(r'\s*#\s*include\s+"([a-z_]+)/')
DEVICE = re.compile(r"\s*#\s*include\s+<(SDL|GL|GLES|EGL|pango|cairo|curl)")

src = pathlib.Path(sys.argv[1])
faults = []
for path in sorted(src.rglob("*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    folder = path.relative_to(src).parts[0]
    if folder not in RANK:
        faults.append(f"{path}: folder '{folder}' is on no floor")
        continue
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if folder != "host" and DEVICE.match(line):
            faults.append(f"{path}:{number}: only host may include {line.strip()}")
        match = INCLUDE.match(line)
        if not match or match.group(1) in GENERATED or match.group(1) == folder:
            continue
        target = match.group(1)
        if RANK.get(target, len(FLOORS)) >= RANK[folder]:
            faults.append(f"{path}:{number}: {folder} includes {target}, which is not below it")
print("\n".join(faults) or "every include points down the floors")
sys.exit(1 if faults else 0)
