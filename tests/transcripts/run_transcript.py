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
    wait: 30                    30 empty lines (30 seconds on the virtual clock),
                                checked as one step: what must appear may come
                                after any of them (a fight's rounds, a move)
    exit: 0                     the exit status expected (default 0)
    save: nombre cambio...      before the runs, writes nombre.SAV: a new game
                                with the changes (see below); load it with
                                "args: --seed=1 --virtual-clock nombre"
    run: --seed=1 partida       a new run of the game in the same directory,
                                with these arguments; what follows is its own
    include: otro.tlvs          the lines of another file (a path relative to
                                this one), read here as if written here

Chance (a fight, a character's random move, a wanderer) is met with lines
that look at what the game has answered so far, the way a player reads the
screen before typing on:

    wait: 90 until TEXTO        empty lines, one second each, until TEXTO has
                                appeared, at most 90; checked as one step that
                                must show TEXTO ("until A | B": one of them);
                                none when the last step showed it
    repeat: 20 until TEXTO      the lines up to the matching "end" again and
      > espera                  again, until one pass has shown TEXTO (at most
    end                         20 passes), none when the last step showed it;
                                the checks inside apply to each pass
    when: TEXTO                 the lines up to "end" are typed only when the
      > quita 4 piedras         last step shown (a command, or a whole wait)
    end                         showed TEXTO; "when:" blocks that follow one
    when: OTRO                  another are alternatives, the first that holds
      > quita 3 piedras         is taken, and "otherwise:" ... "end" is taken
    end                         when none held
    otherwise:
      > espera
    end
    repeat: 3                   without until: the lines up to "end" 3 times
    wait: 5 per pass            inside a repeat: 5 seconds times the number of
    repeat: 2 per pass          the pass (5 in the first, 10 in the second...);
                                a repeat inside another, so many times more
                                passes as its pass number

Checks inside a block belong to its steps, in every pass or alternative
played; a check right after "end", or right at the start of a block, is
refused (it would belong to a step that may not have been played).

A text after until or when may be "A | B": either of them.  A pass that ends
in the hero's death can load a saved game from the end menu ("< C" and
"< nombre") and try again as a player would.  Waiting or listening before
the fight does not change what the world has in store: the wanderers draw
their dice at their own times and soon fall back into step.  Once a fight
has begun nobody wanders, and a command that draws a number, such as
ESCUCHA, shifts every blow to come: listening once more in each pass before
the first round, each try meets different chances.

The runner finds what to type by playing the game from the start with the
lines chosen so far: with --seed and --virtual-clock a plain run gives the
same output every time, so the choice made on a trial run holds for the run
that is checked.  Those trial runs play in directories of their own.

After a run, its files can be checked:
    file: FINALTLV.SAV 596 270=18   the file exists in the work directory,
                                    has that many bytes, and those bytes (at
                                    the offsets given) hold those values
    nofile: rescate-1.SAV           no such file is there
and what it wrote on standard error:
    stderr: TEXTO                   TEXTO is in it

A change of a saved game names what it sets by the game's own names:
    fl.TRAMPILLA_ALMACEN=ABIERTA    a puzzle flag, to a number or a value name
    c2.USTORTANOS=PARTIDA_EN_JUEGO  a conversation byte
    ob.JARRA_CERVEZA=EN_MOCHILA     an object: a number, an inventario code
                                    name, or L43 for lying at location 43
    pj.POSADERO.pmov=100            a character's loc, pvida or pmov
    jugador.monedas=50              the player's record, by field name
    ev.TRAMPILLA_ALMACEN            a scoring event already awarded
    trampa                          a check record that does not match, as
                                    if the player's values had been edited

The output of a command runs from its echo after the prompt to the echo of
the next command.  A text is also looked for with the line breaks turned
into blanks, so that a long sentence wrapped at 80 columns still matches.

    run_transcript.py BINARY FILE [TOOL] [--show] [--inputs-out PATH]

--show prints the output of every run even when the test passes;
--inputs-out writes the lines typed in the first run, as chosen, to PATH
(one per line), so that the same play can be timed or replayed by hand.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")
TIMEOUT = 60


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
        NAMES["pj"] = names_of("world/moviles_table.hpp", "pj")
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
        if w == "trampa":
            out.append(w)
            continue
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


def shows(seg, text):
    """True when the text is in the output, also across a wrapped line."""
    return text in seg or text in " ".join(seg.split("\n"))


def shows_any(seg, texts):
    """True when one of the texts of "A | B" is in the output."""
    return any(shows(seg, t) for t in texts.split(" | "))


# ---- reading a transcript -------------------------------------------------
#
# A run is a list of items: a command ("step"), an answer, a wait, a repeated
# block or a choice between blocks.  Checks belong to the step or wait that
# comes last before them in the file.

def new_checks():
    return {"expect": [], "forbid": [], "exact": []}


def new_run(args):
    return {"args": args, "opening": new_checks(), "items": [], "status": 0, "files": [], "nofiles": [],
            "stderr": []}


def read_lines(path, seen=()):
    """The lines of a file with its includes in place, each with where it
    was written."""
    path = os.path.abspath(path)
    if path in seen:
        raise ValueError(f"{path} includes itself")
    out = []
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if line.startswith("include:"):
                other = os.path.join(os.path.dirname(path), line[8:].strip())
                out += read_lines(other, seen + (path,))
            else:
                out.append((line, f"{os.path.basename(path)}:{n}"))
    return out


def until_of(text, keyword):
    """Splits "N [per pass] [until TEXTO]" into (N, per pass, TEXTO or None)."""
    m = re.fullmatch(r"\s*(\d+)(\s+per pass)?(?:\s+until\s+(.+?))?\s*", text)
    if not m:
        raise ValueError(f"expected a number, maybe followed by 'until TEXTO', after {keyword}")
    return int(m.group(1)), bool(m.group(2)), m.group(3)


def parse(path):
    runs = [new_run(None)]
    saves = []
    stack = []          # open blocks: the item list being filled, and its kind
    last = None         # the checks the next check lines belong to

    def items():
        return stack[-1][1] if stack else runs[-1]["items"]

    for line, where in read_lines(path):
        run = runs[-1]
        stripped = line.strip()
        if not stripped or line.startswith("#"):
            continue
        if line.startswith("args:"):
            run["args"] = line[5:].split()
        elif line.startswith("save:"):
            words = line[5:].split()
            # The game keeps only letters and digits of a name.
            if not re.fullmatch(r"[a-z0-9]+", words[0]):
                raise ValueError(f"{where}: save name {words[0]!r}: use lower-case letters and digits only")
            saves.append((words[0], save_changes(words[1:])))
        elif line.startswith("run:"):
            if stack:
                raise ValueError(f"{where}: run: inside a block")
            runs.append(new_run(line[4:].split()))
            last = runs[-1]["opening"]
        elif line.startswith("exit:"):
            run["status"] = int(line[5:].strip())
        elif line.startswith("file:"):
            words = line[5:].split()
            wanted = {int(k): int(v) for k, v in (w.split("=") for w in words[2:])}
            run["files"].append((words[0], int(words[1]), wanted, where))
        elif line.startswith("nofile:"):
            run["nofiles"].append((line[7:].strip(), where))
        elif line.startswith("stderr:"):
            run["stderr"].append((line[7:].strip(), where))
        elif line.startswith("wait:"):
            n, per_pass, until = until_of(line[5:], "wait:")
            if per_pass and (until or not any(k == "repeat" for k, _ in stack)):
                raise ValueError(f"{where}: 'per pass' is for a plain wait inside a repeat:")
            item = {"kind": "wait", "n": n, "per_pass": per_pass, "until": until, "checks": new_checks(),
                    "where": where}
            items().append(item)
            last = item["checks"]
        elif line.startswith("repeat:"):
            n, per_pass, until = until_of(line[7:], "repeat:")
            if per_pass and not any(k == "repeat" for k, _ in stack):
                raise ValueError(f"{where}: 'per pass' is for a repeat: inside another")
            item = {"kind": "repeat", "n": n, "per_pass": per_pass, "until": until, "body": [], "where": where}
            items().append(item)
            stack.append(("repeat", item["body"]))
            last = None
        elif line.startswith("when:") or stripped == "otherwise:":
            cond = line[5:].strip() if line.startswith("when:") else None
            here = items()
            chain = here[-1] if here and here[-1]["kind"] == "choose" and here[-1]["open"] else None
            if chain is None:
                if cond is None:
                    raise ValueError(f"{where}: otherwise: without a when: before it")
                chain = {"kind": "choose", "cases": [], "open": True, "where": where}
                here.append(chain)
            chain["cases"].append((cond, []))
            if cond is None:
                chain["open"] = False
            stack.append(("when", chain["cases"][-1][1]))
            last = None
        elif stripped == "end":
            if not stack:
                raise ValueError(f"{where}: end without a block")
            stack.pop()
            # What follows the block would belong to whichever step came
            # last in the file, perhaps one of a pass or an alternative
            # never played: a check must follow a step of its own.
            last = None
        elif line == ">" or line.startswith("> "):
            item = {"kind": "step", "cmd": line[2:], "checks": new_checks(), "where": where}
            items().append(item)
            last = item["checks"]
        elif line == "<" or line.startswith("< "):
            items().append({"kind": "answer", "text": line[2:], "where": where})
        else:
            if last is None and (stack or run["items"]):
                raise ValueError(f"{where}: a check must follow a step of its own block, not its start or end")
            target = last if last is not None else run["opening"]
            if line == "=" or line.startswith("= "):
                target["exact"].append(line[2:])
            elif line.startswith("!"):
                target["forbid"].append(line[1:])
            else:
                target["expect"].append(line)
        # Anything but a new alternative ends an open chain of alternatives.
        if not (line.startswith("when:") or stripped in ("otherwise:", "end")):
            for x in items()[:-1]:
                if x["kind"] == "choose":
                    x["open"] = False
    if stack:
        raise ValueError(f"{path}: a block is not closed with end")
    for run in runs:
        if run["args"] is None:
            run["args"] = ["--seed=1", "--virtual-clock"]
        run["args"] = ["--plain"] + run["args"]
    return runs, saves


# ---- playing --------------------------------------------------------------

def game(binary, args, inputs, workdir):
    """One run of the game: its exit status, output and errors."""
    data = "".join(i + "\n" for i in inputs).encode("utf-8")
    try:
        done = subprocess.run([binary] + args, input=data, capture_output=True, timeout=TIMEOUT, cwd=workdir)
    except subprocess.TimeoutExpired:
        return None, "", ""
    return (done.returncode, done.stdout.decode("utf-8", errors="replace"),
            done.stderr.decode("utf-8", errors="replace"))


class Trials:
    """Trial runs of one run of a transcript, each in a fresh copy of the
    directory as it was when the run began, remembered by their input."""

    def __init__(self, binary, args, template):
        self.binary, self.args, self.template = binary, args, template
        self.seen = {}

    def output(self, inputs):
        key = tuple(inputs)
        if key not in self.seen:
            with tempfile.TemporaryDirectory(prefix="tlvt-trial-") as d:
                for name in os.listdir(self.template):
                    shutil.copy(os.path.join(self.template, name), d)
                self.seen[key] = game(self.binary, self.args, inputs, d)[1]
        return self.seen[key]

    def since(self, before, after):
        """What the game wrote for the lines of `after` past `before`."""
        a, b = self.output(before), self.output(after)
        # The longest common beginning, found by halves (the outputs of a
        # whole game are long).
        lo, hi = 0, min(len(a), len(b))
        while lo < hi:
            mid = (lo + hi + 1) // 2
            if a[:mid] == b[:mid]:
                lo = mid
            else:
                hi = mid - 1
        return b[lo:]


def resolve(run, trials):
    """The steps and the lines typed, with every wait, repetition and choice
    decided; and the failures met on the way."""
    steps = [{"cmd": None, "repeat": 1, "start": 0, **{k: list(v) for k, v in run["opening"].items()}}]
    inputs = []
    failures = []

    def add_step(cmd, repeat, checks, where):
        steps.append({"cmd": cmd, "repeat": repeat, "start": len(inputs), "where": where,
                      **{k: list(v) for k, v in checks.items()}})
        inputs.extend([cmd] * repeat)

    passes = [0]    # the pass of each repeat being emitted, innermost last

    def emit(items):
        for it in items:
            kind = it["kind"]
            if kind == "step":
                add_step(it["cmd"], 1, it["checks"], it["where"])
            elif kind == "answer":
                inputs.append(it["text"])
            elif kind == "wait":
                n, until = it["n"], it["until"]
                if it["per_pass"]:
                    n *= passes[-1]
                    if n == 0:
                        continue
                checks = {k: list(v) for k, v in it["checks"].items()}
                # No waiting for what the last step has just shown.
                if until is not None and shows_any(trials.since(inputs[:steps[-1]["start"]], inputs), until):
                    continue
                if until is not None:
                    before = list(inputs)
                    if not shows_any(trials.since(before, before + [""] * n), until):
                        failures.append(f"{it['where']}: {until!r} did not appear within {n} s")
                    else:
                        lo, hi = 1, n
                        while lo < hi:
                            mid = (lo + hi) // 2
                            if shows_any(trials.since(before, before + [""] * mid), until):
                                hi = mid
                            else:
                                lo = mid + 1
                        n = lo
                add_step("", n, checks, it["where"])
                if until is not None:
                    steps[-1]["any"] = until
            elif kind == "repeat":
                n, until = it["n"], it["until"]
                if it["per_pass"]:
                    n *= passes[-1]
                # Nothing to repeat when the last step has just shown it.
                if until is not None and shows_any(trials.since(inputs[:steps[-1]["start"]], inputs), until):
                    continue
                passes.append(0)
                for done in range(1, n + 1):
                    passes[-1] = done
                    before = list(inputs)
                    emit(it["body"])
                    if until is not None and shows_any(trials.since(before, inputs), until):
                        break
                else:
                    if until is not None:
                        failures.append(f"{it['where']}: {until!r} did not appear in {n} passes")
                passes.pop()
            elif kind == "choose":
                last = steps[-1]["start"]
                shown = trials.since(inputs[:last], inputs)
                for cond, body in it["cases"]:
                    if cond is None or shows_any(shown, cond):
                        emit(body)
                        break

    emit(run["items"])
    return steps, inputs, failures


def check(out, steps, label):
    """The failures of the checks of each step in the output of a run."""
    failures = []
    # Cut the output into the part before the first command and one part
    # per command, at the echo "TLV:>command".
    pos = 0
    bounds = []
    for st in steps[1:]:
        # A line longer than the prompt's row goes on in the rows below it.
        marker = "TLV:>" + st["cmd"][:75]
        at = out.find(marker, pos)
        if at < 0:
            failures.append(f"{label}the prompt never echoed {st['cmd']!r} ({st['where']})")
            bounds.append(None)
            continue
        bounds.append((at, at + len(marker)))
        pos = at + len(marker)
        # A wait's further empty lines belong to the same step.
        for _ in range(st["repeat"] - 1):
            nxt = out.find(marker, pos)
            if nxt < 0:
                break
            pos = nxt + len(marker)
    starts = [0] + [b[1] if b else None for b in bounds]
    ends = [b[0] if b else None for b in bounds] + [len(out)]
    for i, st in enumerate(steps):
        if starts[i] is None:
            continue
        end = next((e for e in ends[i:] if e is not None), len(out))
        seg = out[starts[i]:end]
        where = ("the opening" if st["cmd"] is None else
                 f"wait: {st['repeat']}" if st["cmd"] == "" else f"> {st['cmd']}")
        if st["cmd"] is not None:
            where += f" ({st['where']})"
        for e in st["expect"]:
            if not shows(seg, e):
                failures.append(f"{label}after {where}: missing {e!r}")
        if "any" in st and not shows_any(seg, st["any"]):
            failures.append(f"{label}after {where}: missing {st['any']!r}")
        for e in st["exact"]:
            if not whole_lines(seg, e):
                failures.append(f"{label}after {where}: no whole line {e!r}")
        for e in st["forbid"]:
            if shows(seg, e):
                failures.append(f"{label}after {where}: unexpected {e!r}")
    return failures


def check_files(run, workdir, label):
    failures = []
    for name, size, wanted, where in run["files"]:
        path = os.path.join(workdir, name)
        if not os.path.exists(path):
            failures.append(f"{label}{where}: no file {name}")
            continue
        data = open(path, "rb").read()
        if len(data) != size:
            failures.append(f"{label}{where}: {name} has {len(data)} bytes, expected {size}")
        for off, v in wanted.items():
            if off >= len(data) or data[off] != v:
                got = data[off] if off < len(data) else None
                failures.append(f"{label}{where}: {name} byte {off} is {got}, expected {v}")
    for name, where in run["nofiles"]:
        if os.path.exists(os.path.join(workdir, name)):
            failures.append(f"{label}{where}: {name} is there")
    return failures


def play(binary, run, workdir, label):
    """Decides the run's lines, runs it for good in the work directory and
    checks it; the failures, the output, the errors and the lines typed."""
    with tempfile.TemporaryDirectory(prefix="tlvt-template-") as template:
        for name in os.listdir(workdir):
            shutil.copy(os.path.join(workdir, name), template)
        steps, inputs, failures = resolve(run, Trials(binary, run["args"], template))
    failures = [label + f for f in failures]
    status, out, err = game(binary, run["args"], inputs, workdir)
    if status is None:
        return failures + [f"{label}the game did not end within {TIMEOUT} s"], out, err, inputs
    if status != run["status"]:
        failures.append(f"{label}exit status {status}, expected {run['status']}")
    failures += check(out, steps, label)
    failures += check_files(run, workdir, label)
    for text, where in run["stderr"]:
        if text not in err:
            failures.append(f"{label}{where}: {text!r} is not on standard error")
    return failures, out, err, inputs


def main():
    argv = sys.argv[1:]
    show = "--show" in argv
    argv = [a for a in argv if a != "--show"]
    inputs_out = None
    if "--inputs-out" in argv:
        i = argv.index("--inputs-out")
        inputs_out = argv[i + 1]
        del argv[i:i + 2]
    binary, path = os.path.abspath(argv[0]), argv[1]
    tool = os.path.abspath(argv[2]) if len(argv) > 2 else os.path.join(os.path.dirname(binary), "talvino_situacion")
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
            f, out, err, inputs = play(binary, run, workdir, label)
            if n == 0 and inputs_out:
                with open(inputs_out, "w", encoding="utf-8") as o:
                    o.write("".join(i + "\n" for i in inputs))
            failures += f
            outputs.append((label, out, err))
    if failures or show:
        print(f"FAIL {path}" if failures else f"ok {path}")
        for f in failures:
            print("  " + f)
        for label, out, err in outputs:
            print(f"---- {label}output ----")
            print(out)
            if err:
                print(f"---- {label}stderr ----")
                print(err)
        return 1 if failures else 0
    print(f"ok {path}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
