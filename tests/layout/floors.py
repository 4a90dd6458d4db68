#!/usr/bin/env python3
"""The folders of src/ stand in floors, each using only the floors below it.

Reads every #include "folder/file" of src/ and fails when a file includes a
folder on its own floor (other than its own folder) or on a floor above.
It also fails for a folder of src/ that has no floor, and when the README's
"How the code is laid out" does not name the folders in this order.

    floors.py <source root>
"""
import pathlib
import re
import sys

# From the bottom up.  Folders on one floor do not include each other.
FLOORS = [
    ["platform"],
    ["words"],
    ["screen"],
    ["input"],
    ["world"],
    ["commands", "map"],
    ["characters"],
    ["story", "locations", "hints"],
    ["shell"],
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/[^"]+"', re.M)


def main(root: pathlib.Path) -> int:
    floor = {folder: n for n, folders in enumerate(FLOORS) for folder in folders}
    faults = []
    src = root / "src"
    for d in sorted(p for p in src.iterdir() if p.is_dir()):
        if d.name not in floor:
            faults.append(f"src/{d.name}/ stands on no floor: add it to FLOORS in {pathlib.Path(__file__).name}")
    for f in sorted(src.rglob("*")):
        if f.suffix not in (".hpp", ".cpp", ".h") or not f.is_file():
            continue
        own = f.relative_to(src).parts[0]
        if own not in floor:
            continue
        for n, line in enumerate(f.read_text(encoding="utf-8").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m or m.group(1) == own:
                continue
            used = m.group(1)
            if used not in floor:
                faults.append(f"{f.relative_to(root)}:{n}: includes {used}/, which is no folder of src/")
            elif floor[used] >= floor[own]:
                where = "its own floor" if floor[used] == floor[own] else "a floor above"
                faults.append(f"{f.relative_to(root)}:{n}: {own}/ includes {used}/, on {where}")

    # The README's map names the folders from the bottom up.
    readme = (root / "README.md").read_text(encoding="utf-8")
    m = re.search(r"^## How the code is laid out\n(.*?)(?=^## |\Z)", readme, re.S | re.M)
    if not m:
        faults.append('README.md has no "How the code is laid out" section')
    else:
        named = []
        for folder in re.findall(r"^- `src/([a-z_]+)/`", m.group(1), re.M):
            if folder not in named:
                named.append(folder)
        expected = [f for folders in FLOORS for f in folders if (src / f).is_dir()]
        if named != expected:
            faults.append("README.md's layout names " + ", ".join(named) + "; the floors from the bottom up are "
                          + ", ".join(expected))

    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")))
