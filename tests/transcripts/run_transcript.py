#!/usr/bin/env python3
"""Runs one whole-play transcript test through the plain front end.

A .tlvt file lists the lines typed and what the game must (or must not)
answer after each:

    # comment
    args: /S                    extra arguments (default: --seed=1 --virtual-clock)
    > coge la espada            a line typed at the prompt ("> " alone: empty line)
    < S                         a line that answers a question, not at a prompt
    Cogida.                     must appear in the output of the last command
    !No te entiendo             must not appear there
    = Coges la espada.          must be a whole line of that output, exactly; a
                                text the game wraps at 80 columns may span
                                consecutive lines (each break stands for a blank)
    exit: 0                     the exit status expected (default 0)
    save: nombre cambio...      before the runs, writes nombre.SAV: a new game
                                with the changes (see below); load it with
                                "args: --seed=1 --virtual-clock nombre"
    run: --seed=1 partida       a new run of the game in the same directory,
                                with these arguments; what follows is its own

A change of a saved game names what it sets by the game's own names:
    fl.TRAMPILLA_ALMACEN=ABIERTA    a puzzle flag, to a number or a value name
    c2.USTORTANOS=PARTIDA_EN_JUEGO  a conversation byte
    ob.JARRA_CERVEZA=EN_MOCHILA     an object: a number, an inventario code
                                    name, or L43 for lying at location 43
    pj.POSADERO.pmov=100            a character's loc, pvida or pmov
    jugador.monedas=50              the player's record, by field name
    ev.TRAMPILLA_ALMACEN            a scoring event already awarded

The output of a command runs from its echo after the prompt to the echo of
the next command.  A text is also looked for with the line breaks turned
into blanks, so that a long sentence wrapped at 80 columns still matches.
"""
import os
import re
import subprocess
import sys
import tempfile

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")


def names_of(header, namespace):
    """The constants `NAME = number` of one namespace block of a header."""
    text = open(os.path.join(SRC, header), encoding="utf-8").read()
    m = re.search(r"namespace " + namespace + r" \{(.*?)\}  // namespace " + namespace, text, re.S)
    block = m.group(1) if m else ""
    return {k: int(v) for k, v in re.findall(r"\b([A-Za-z_][A-Za-z0-9_]*) = (\d+)", block)}


NAMES = {}


def names(kind):
    if not NAMES:
        NAMES["fl"] = names_of("world/flags.hpp", "fl")
        NAMES["c2"] = names_of("world/flags.hpp", "c2")
        NAMES["ob"] = names_of("world/objects_table.hpp", "ob")
        NAMES["pj"] = names_of("characters/moviles_table.hpp", "pj")
        NAMES["ev"] = names_of("world/scoring_table.hpp", "ev")
        NAMES["J"] = names_of("world/state.hpp", "J")
        if not NAMES["J"]:
            fields = re.search(r"namespace J \{\s*enum : int \{(.*?)\};", open(os.path.join(SRC, "world/state.hpp"), encoding="utf-8").read(), re.S)
            NAMES["J"] = {k: int(v) for k, v in re.findall(r"(\w+) = (\d+)", fields.group(1))}
        NAMES["codes"] = {k: int(v) for k, v in re.findall(r"inline constexpr u8 (\w+) = (\d+);", open(os.path.join(SRC, "world/state.hpp"), encoding="utf-8").read())}
    return NAMES[kind]


def value(kind, v):
    if re.fullmatch(r"-?\d+", v):
        return int(v)
    if kind == "ob":
        if re.fullmatch(r"L\d+", v):
            return 100 + int(v[1:])
        return names("codes")[v]
    return names(kind)[v]


def save_changes(words):
    """The tool's numeric changes for the named ones of a save: line."""
    out = []
    for w in words:
        kind, _, rest = w.partition(".")
        if kind == "ev":
            out.append(f"punto[{names('ev')[rest]}]")
            continue
        target, _, v = rest.partition("=")
        if kind == "fl":
            out.append(f"ctrl[{names('fl')[target]}]={value('fl', v)}")
        elif kind == "c2":
            out.append(f"ctrl2[{names('c2')[target]}]={value('c2', v)}")
        elif kind == "ob":
            out.append(f"obj[{names('ob')[target]}]={value('ob', v)}")
        elif kind == "jugador":
            out.append(f"jugador[{names('J')[target]}]={int(v)}")
        elif kind == "pj":
            who, _, field = target.partition(".")
            out.append(f"mov[{names('pj')[who]}].{field}={int(v)}")
        else:
            raise ValueError(f"unknown change {w!r}")
    return out


def whole_lines(seg, text):
    """True when the text is one output line, or several consecutive lines
    joined where the writer broke them at a blank."""
    lines = [l.rstrip() for l in seg.split("\n")]
    for i in range(len(lines)):
        run = lines[i]
        if run == text:
            return True
        for j in range(i + 1, len(lines)):
            if not text.startswith(run) or len(run) >= len(text):
                break
            run = run + " " + lines[j]
            if run == text:
                return True
    return False


def new_run(args):
    return {"args": args, "steps": [{"cmd": None, "expect": [], "forbid": [], "exact": []}], "inputs": [],
            "status": 0}


def parse(path):
    runs = [new_run(None)]
    saves = []
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            run = runs[-1]
            steps = run["steps"]
            if not line.strip() or line.startswith("#"):
                continue
            if line.startswith("args:"):
                run["args"] = line[5:].split()
            elif line.startswith("save:"):
                words = line[5:].split()
                # The game keeps only letters and digits of a name.
                if not re.fullmatch(r"[a-z0-9]+", words[0]):
                    raise ValueError(f"save name {words[0]!r}: use lower-case letters and digits only")
                saves.append((words[0], save_changes(words[1:])))
            elif line.startswith("run:"):
                runs.append(new_run(line[4:].split()))
            elif line.startswith("exit:"):
                run["status"] = int(line[5:].strip())
            elif line == ">" or line.startswith("> "):
                cmd = line[2:]
                run["inputs"].append(cmd)
                steps.append({"cmd": cmd, "expect": [], "forbid": [], "exact": []})
            elif line == "<" or line.startswith("< "):
                run["inputs"].append(line[2:])
            elif line == "=" or line.startswith("= "):
                steps[-1]["exact"].append(line[2:])
            elif line.startswith("!"):
                steps[-1]["forbid"].append(line[1:])
            else:
                steps[-1]["expect"].append(line)
    for run in runs:
        if run["args"] is None:
            run["args"] = ["--seed=1", "--virtual-clock"]
        run["args"] = ["--plain"] + run["args"]
    return runs, saves


def play(binary, run, workdir, label):
    """Runs the game once; the failures found in its output."""
    args, steps, inputs, status = run["args"], run["steps"], run["inputs"], run["status"]
    data = "".join(i + "\n" for i in inputs).encode("utf-8")
    try:
        done = subprocess.run([binary] + args, input=data, capture_output=True, timeout=60, cwd=workdir)
    except subprocess.TimeoutExpired:
        return [f"{label}the game did not end within 60 s"], "", ""
    out = done.stdout.decode("utf-8", errors="replace")
    failures = []
    if done.returncode != status:
        failures.append(f"{label}exit status {done.returncode}, expected {status}")

    # Cut the output into the part before the first command and one part
    # per command, at the echo "TLV:>command".
    pos = 0
    bounds = []
    for st in steps[1:]:
        marker = "TLV:>" + st["cmd"]
        at = out.find(marker, pos)
        if at < 0:
            failures.append(f"{label}the prompt never echoed {st['cmd']!r}")
            bounds.append(None)
            continue
        bounds.append((at, at + len(marker)))
        pos = at + len(marker)
    starts = [0] + [b[1] if b else None for b in bounds]
    ends = [b[0] if b else None for b in bounds] + [len(out)]
    for i, st in enumerate(steps):
        if starts[i] is None:
            continue
        end = next((e for e in ends[i:] if e is not None), len(out))
        seg = out[starts[i]:end]
        joined = " ".join(seg.split("\n"))
        where = "the opening" if st["cmd"] is None else f"> {st['cmd']}"
        for e in st["expect"]:
            if e not in seg and e not in joined:
                failures.append(f"{label}after {where}: missing {e!r}")
        for e in st["exact"]:
            if not whole_lines(seg, e):
                failures.append(f"{label}after {where}: no whole line {e!r}")
        for e in st["forbid"]:
            if e in seg or e in joined:
                failures.append(f"{label}after {where}: unexpected {e!r}")
    return failures, out, done.stderr.decode("utf-8", errors="replace")


def main():
    binary, path = sys.argv[1], sys.argv[2]
    tool = sys.argv[3] if len(sys.argv) > 3 else os.path.join(os.path.dirname(binary), "talvino_situacion")
    runs, saves = parse(path)
    failures = []
    outputs = []
    # Each transcript plays in a directory of its own, so that the games
    # and transcripts it writes neither meet another test's nor stay behind;
    # the runs of one transcript share it.
    with tempfile.TemporaryDirectory(prefix="tlvt-") as workdir:
        for name, changes in saves:
            made = subprocess.run([tool, os.path.join(workdir, name + ".SAV")] + changes, capture_output=True)
            if made.returncode != 0:
                print(f"FAIL {path}: could not write {name}.SAV: {made.stderr.decode(errors='replace')}")
                return 1
        for n, run in enumerate(runs):
            label = f"run {n + 1}: " if len(runs) > 1 else ""
            f, out, err = play(binary, run, workdir, label)
            failures += f
            outputs.append((label, out, err))
    if failures:
        print(f"FAIL {path}")
        for f in failures:
            print("  " + f)
        for label, out, err in outputs:
            print(f"---- {label}output ----")
            print(out)
            if err:
                print(f"---- {label}stderr ----")
                print(err)
        return 1
    print(f"ok {path}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
