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
    exit: 0                     the exit status expected (default 0)
    run: --seed=1 partida       a new run of the game in the same directory,
                                with these arguments; what follows is its own

The output of a command runs from its echo after the prompt to the echo of
the next command.  A text is also looked for with the line breaks turned
into blanks, so that a long sentence wrapped at 80 columns still matches.
"""
import os
import subprocess
import sys
import tempfile


def new_run(args):
    return {"args": args, "steps": [{"cmd": None, "expect": [], "forbid": []}], "inputs": [], "status": 0}


def parse(path):
    runs = [new_run(None)]
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            run = runs[-1]
            steps = run["steps"]
            if not line.strip() or line.startswith("#"):
                continue
            if line.startswith("args:"):
                run["args"] = line[5:].split()
            elif line.startswith("run:"):
                runs.append(new_run(line[4:].split()))
            elif line.startswith("exit:"):
                run["status"] = int(line[5:].strip())
            elif line == ">" or line.startswith("> "):
                cmd = line[2:]
                run["inputs"].append(cmd)
                steps.append({"cmd": cmd, "expect": [], "forbid": []})
            elif line == "<" or line.startswith("< "):
                run["inputs"].append(line[2:])
            elif line.startswith("!"):
                steps[-1]["forbid"].append(line[1:])
            else:
                steps[-1]["expect"].append(line)
    for run in runs:
        if run["args"] is None:
            run["args"] = ["--seed=1", "--virtual-clock"]
        run["args"] = ["--plain"] + run["args"]
    return runs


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
        for e in st["forbid"]:
            if e in seg or e in joined:
                failures.append(f"{label}after {where}: unexpected {e!r}")
    return failures, out, done.stderr.decode("utf-8", errors="replace")


def main():
    binary, path = sys.argv[1], sys.argv[2]
    runs = parse(path)
    failures = []
    outputs = []
    # Each transcript plays in a directory of its own, so that the games
    # and transcripts it writes neither meet another test's nor stay behind;
    # the runs of one transcript share it.
    with tempfile.TemporaryDirectory(prefix="tlvt-") as workdir:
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
