#!/usr/bin/env python3
"""Every game the game saves, it loads: saves taken all along a whole play.

Plays a transcript (the playthrough, say) as the runner decides its lines
(those of its first run), then plays it again cut short after each line, at every prompt on the way,
with one more line, "salvar" a name of its own; and starts the game on
each saved game it wrote.  Each must load ("Ok."), with its map: no value
any game comes to is refused.  A save asked for in a fight is refused by
the game ("Acaba antes la pelea.") and a line that answers a question is
no prompt: neither is a save to load.

    saves_along.py BINARY TRANSCRIPT [TOOL]
"""
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import run_transcript  # noqa: E402

TIMEOUT = 60


def run(binary, args, lines, workdir):
    data = "".join(l + "\n" for l in lines).encode("utf-8")
    done = subprocess.run([binary] + args, input=data, capture_output=True, timeout=TIMEOUT, cwd=workdir)
    return done.returncode, done.stdout.decode("utf-8", errors="replace")


def one_point(binary, args, lines, k):
    """Cut short after k lines and saved: (what happened, detail)."""
    name = f"p{k:04d}"
    with tempfile.TemporaryDirectory(prefix="tlv-saves-along-") as d:
        _, out = run(binary, args, lines[:k] + [f"salvar {name}"], d)
        echo = out.rfind(f"TLV:>salvar {name}")
        if echo < 0:
            return "question", None
        after = out[echo:]
        if "Acaba antes la pelea." in after:
            return "fight", None
        if f"De acuerdo. Situación {name}.SAV salvada." not in after:
            return "failed", f"line {k}: the save was not written:\n{after[:400]}"
        # Started on it, as "talvino partida" does.
        status, loaded = run(binary, [a for a in args] + [name], [], d)
        head = loaded[:2000]
        if "Ok." not in head or "ERROR" in head or "no es el mapa" in head:
            return "failed", f"line {k} ({lines[k - 1] if k else 'the start'!r}): {name}.SAV did not load:\n{head}"
        return "loaded", None


def main():
    binary, path = os.path.abspath(sys.argv[1]), sys.argv[2]
    tool = os.path.abspath(sys.argv[3]) if len(sys.argv) > 3 else os.path.join(os.path.dirname(binary),
                                                                               "talvino_situacion")
    runs, saves = run_transcript.parse(path)
    if saves:
        print(f"FAIL {path}: only a transcript that starts from a new game is played here")
        return 1
    with tempfile.TemporaryDirectory(prefix="tlv-saves-along-") as d:
        inputs = os.path.join(d, "lines")
        done = subprocess.run([sys.executable, run_transcript.__file__, binary, path, tool, "--inputs-out", inputs],
                              capture_output=True, text=True)
        if done.returncode != 0:
            print(f"FAIL {path}: the transcript itself fails\n{done.stdout}")
            return 1
        lines = open(inputs, encoding="utf-8").read().split("\n")[:-1]
    args = runs[0]["args"]
    counts = {"loaded": 0, "fight": 0, "question": 0, "failed": 0}
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        for what, detail in pool.map(lambda k: one_point(binary, args, lines, k), range(len(lines) + 1)):
            counts[what] += 1
            if detail:
                failures.append(detail)
    summary = (f"{counts['loaded']} saves loaded, {counts['fight']} refused in a fight, "
               f"{counts['question']} lines that answered a question")
    if failures or counts["loaded"] == 0:
        print(f"FAIL {path}: {summary}")
        for f in failures[:10]:
            print("  " + f)
        return 1
    print(f"ok {path}: {summary}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
