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

The output of a command runs from its echo after the prompt to the echo of
the next command.  A text is also looked for with the line breaks turned
into blanks, so that a long sentence wrapped at 80 columns still matches.
"""
import os
import subprocess
import sys
import tempfile


def parse(path):
    args = ["--seed=1", "--virtual-clock"]
    custom_args = None
    steps = [{"cmd": None, "expect": [], "forbid": []}]
    inputs = []
    status = 0
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            if line.startswith("args:"):
                custom_args = line[5:].split()
            elif line.startswith("exit:"):
                status = int(line[5:].strip())
            elif line == ">" or line.startswith("> "):
                cmd = line[2:]
                inputs.append(cmd)
                steps.append({"cmd": cmd, "expect": [], "forbid": []})
            elif line == "<" or line.startswith("< "):
                inputs.append(line[2:])
            elif line.startswith("!"):
                steps[-1]["forbid"].append(line[1:])
            else:
                steps[-1]["expect"].append(line)
    if custom_args is not None:
        args = custom_args
    return ["--plain"] + args, steps, inputs, status


def main():
    binary, path = sys.argv[1], sys.argv[2]
    args, steps, inputs, status = parse(path)
    data = "".join(i + "\n" for i in inputs).encode("utf-8")
    # Each transcript plays in a directory of its own, so that the games
    # and transcripts it writes neither meet another test's nor stay behind.
    with tempfile.TemporaryDirectory(prefix="tlvt-") as workdir:
        try:
            run = subprocess.run([binary] + args, input=data, capture_output=True, timeout=60, cwd=workdir)
        except subprocess.TimeoutExpired:
            print(f"FAIL {path}: the game did not end within 60 s")
            return 1
    out = run.stdout.decode("utf-8", errors="replace")
    failures = []
    if run.returncode != status:
        failures.append(f"exit status {run.returncode}, expected {status}")

    # Cut the output into the part before the first command and one part
    # per command, at the echo "TLV:>command".
    pos = 0
    bounds = []
    for st in steps[1:]:
        marker = "TLV:>" + st["cmd"]
        at = out.find(marker, pos)
        if at < 0:
            failures.append(f"the prompt never echoed {st['cmd']!r}")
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
        label = "the opening" if st["cmd"] is None else f"> {st['cmd']}"
        for e in st["expect"]:
            if e not in seg and e not in joined:
                failures.append(f"after {label}: missing {e!r}")
        for e in st["forbid"]:
            if e in seg or e in joined:
                failures.append(f"after {label}: unexpected {e!r}")
    if failures:
        print(f"FAIL {path}")
        for f in failures:
            print("  " + f)
        print("---- output ----")
        print(out)
        if run.stderr:
            print("---- stderr ----")
            print(run.stderr.decode("utf-8", errors="replace"))
        return 1
    print(f"ok {path}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
