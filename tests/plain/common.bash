# Helpers for the checks of plain mode as a process among others: its
# input and output are pipes, files and devices, and it is sent signals
# (sourced, not a test).  Each check runs in a directory of its own.

BIN=${1:?usage: bash check.sh /path/to/talvino}
BIN=$(cd "$(dirname "$BIN")" && pwd)/$(basename "$BIN")
DIR=$(mktemp -d /tmp/tlv_plain_XXXXXX)
trap 'rm -rf "$DIR"' EXIT
cd "$DIR" || exit 1
export LANG=C.UTF-8 LC_ALL=C.UTF-8

fallo() {
    echo "FAIL: $*"
    [ -f "$DIR/err" ] && { echo "---- stderr ----"; cat "$DIR/err"; }
    exit 1
}

# The rescue file is there, whole, and the player was told.
rescate_guardado() {  # what
    [ "$(stat -c %s rescate-1.SAV 2>/dev/null)" = 596 ] || fallo "no rescue file $1"
    grep -qF "la partida quedó guardada en rescate-1.SAV" err || fallo "the player is not told of the rescue $1"
    rm -f rescate-*.SAV rescate-*.MAP
}

# Waits up to about 20 s (a busy machine) for the process to end; its
# status in $estado.
esperar_proceso() {  # pid what
    for _ in $(seq 200); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$1" 2>/dev/null && { kill -KILL "$1"; fallo "the game did not end $2"; }
    wait "$1"
    estado=$?
}
