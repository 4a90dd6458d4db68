# Helpers for the tmux checks of the real terminal (sourced, not a test).
# Each check runs the game in a private tmux server on an 80 x 25 window,
# types keys and reads the pane.

BIN=${1:?usage: bash check.sh /path/to/talvino}
command -v tmux >/dev/null 2>&1 || { echo "tmux is missing: skipped"; exit 77; }
BIN=$(cd "$(dirname "$BIN")" && pwd)/$(basename "$BIN")

SOCK=tlvtest_$$_$RANDOM
DIR=$(mktemp -d /tmp/tlv_tmux_XXXXXX)
T() { tmux -L "$SOCK" -f /dev/null "$@"; }
limpiar() { T kill-server >/dev/null 2>&1; rm -rf "$DIR"; }
trap limpiar EXIT

fallo() {
    echo "FAIL: $*"
    echo "---- pane ----"
    T capture-pane -p -t juego 2>/dev/null
    exit 1
}

# Starts the game in a window of the given columns and rows, in a UTF-8
# locale, with a folder of its own for what the game keeps outside the
# current directory, its command put after the third argument (more
# variables, or a wrapper such as "env -u LANG"; "" for none) and given the
# rest as its arguments.  The pane keeps showing what the terminal looks like after it
# ends, with the exit status in $DIR/estado.
lanzar() {
    local columnas=$1 filas=$2 entorno=$3
    shift 3
    T -u new-session -d -s juego -x "$columnas" -y "$filas" \
        "cd '$DIR' && LANG=C.UTF-8 LC_ALL=C.UTF-8 XDG_STATE_HOME='$DIR/.estado' $entorno '$BIN' $* ; echo \$? > '$DIR/estado'; sleep 120" ||
        fallo "tmux cannot start"
    T set-option -t juego status off >/dev/null
    T resize-window -t juego -x "$columnas" -y "$filas" >/dev/null 2>&1
}
# The same in an 80 x 25 window with nothing more in the environment.
arrancar() { lanzar 80 25 "" "$@"; }

pantalla() { T capture-pane -p -t juego; }
fila() { pantalla | sed -n "${1}p"; }
teclas() { T send-keys -t juego "$@"; }

# Waits up to about 5 s for a text on the screen.
esperar_texto() {
    for _ in $(seq 50); do
        pantalla | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    return 1
}

# Waits for a row to read exactly the text.
esperar_fila() {
    for _ in $(seq 50); do
        [ "$(fila "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    fallo "row $1 is '$(fila "$1")', expected '$2'"
}

# Gets past the title screens to the first prompt.
hasta_el_prompt() {
    for _ in $(seq 40); do
        [ "$(fila 25)" = "TLV:>" ] && return 0
        teclas ' '
        sleep 0.25
    done
    fallo "no prompt on the bottom row"
}

pid_del_juego() { pgrep -n -P "$(T list-panes -t juego -F '#{pane_pid}')" talvino; }

esperar_fin() {
    for _ in $(seq 50); do
        [ -s "$DIR/estado" ] && return 0
        sleep 0.1
    done
    fallo "the game did not end"
}

# The terminal is back in its normal state: main screen, cursor shown,
# keypad and cursor keys in normal mode, colours reset.
terminal_restaurado() {
    local f
    f=$(T display -p -t juego '#{alternate_on} #{cursor_flag} #{keypad_flag} #{keypad_cursor_flag}')
    [ "$f" = "0 1 0 0" ] || fallo "terminal not restored (alternate cursor keypad keypad_cursor: $f)"
    T capture-pane -e -p -t juego | tail -n 5 | grep -q $'\033\[[0-9;]*[1-9][0-9;]*m$' &&
        fallo "colours left on after the game"
    return 0
}

# From the village gate to the fawn in the forest, walking with the game's
# prompt after each step, and a fight with it begun.
pelea_con_el_cervatillo() {
    for d in n e e e n; do
        teclas "$d" Enter
        esperar_fila 25 "TLV:>"
    done
    esperar_texto "cervatillo se halla aquí" || fallo "the fawn is not in the forest"
    teclas "atacar ciervo" Enter
    esperar_texto "Atacas al lindo cervatillo." || fallo "no fight"
}
