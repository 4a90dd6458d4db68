# Rescues of real sessions cut off in plain mode, on the real clock: two
# games hung up in one folder keep one rescue each, beside the player's own
# game saved as "rescate", and a game nobody has played yet keeps none; the
# rescue keeps its map; a folder that has gone from under the game sends
# the rescue to the player's own folder, where the next start finds it; a
# fight cut off is not fought again; and a rescue loaded and left with FIN
# is offered no more.
source "$(dirname "$0")/common.bash"

HERRAMIENTA="$(dirname "$BIN")/talvino_situacion"
[ -x "$HERRAMIENTA" ] || { echo "talvino_situacion is missing: skipped"; exit 77; }
export XDG_STATE_HOME="$DIR/estado"
export LANG=C.UTF-8 LC_ALL=C.UTF-8

# A game named $2 in the background in folder $1, on the real clock, its
# input a pipe kept open by this script (teclear writes to it), its output
# and errors in $DIR/$2.out and $DIR/$2.err.
empezar() {  # carpeta nombre args...
    local carpeta=$1 nombre=$2
    shift 2
    rm -f "$DIR/$nombre.in"
    mkfifo "$DIR/$nombre.in"
    (cd "$carpeta" && exec "$BIN" --plain "$@" <"$DIR/$nombre.in" >"$DIR/$nombre.out" 2>"$DIR/$nombre.err") &
    eval "PID_$nombre=$!"
    eval "exec {FD_$nombre}>\"$DIR/$nombre.in\""
}
teclear() {  # nombre linea...
    local nombre=$1 fd
    shift
    eval "fd=\$FD_$nombre"
    printf '%s\n' "$@" >&"$fd"
}
# Waits for a text in the game's output.
esperar_en() {  # nombre texto
    for _ in $(seq 100); do
        grep -qF -- "$2" "$DIR/$1.out" 2>/dev/null && return 0
        sleep 0.05
    done
    echo "FAIL: '$2' never came"
    cat "$DIR/$1.out"
    exit 1
}
colgar() {  # nombre senal estado
    local pid fd
    eval "pid=\$PID_$1; fd=\$FD_$1"
    kill -"$2" "$pid"
    wait "$pid"
    local e=$?
    eval "exec $fd>&-"
    [ "$e" = "$3" ] || { echo "FAIL: exit status $e after SIG$2, expected $3"; exit 1; }
}
# A whole run with these lines, on the virtual clock: its output, the lines
# the writer broke at 80 columns joined again.
partida() {  # carpeta args... -- lineas...
    local carpeta=$1 args=()
    shift
    while [ "$1" != -- ]; do args+=("$1"); shift; done
    shift
    (cd "$carpeta" && printf '%s\n' "$@" | "$BIN" --plain --seed=1 --virtual-clock "${args[@]}" 2>&1) | tr '\n' ' '

}
falla() { echo "FAIL: $*"; exit 1; }

# Two games in one folder, where the player's own game is saved as
# "rescate", both cut off.
A=$DIR/a
mkdir "$A"
partida "$A" -- "n" "salvar rescate" "fin" "S" >/dev/null
SUYA=$(md5sum <"$A/rescate.SAV")
empezar "$A" uno --seed=9 /P
empezar "$A" dos --seed=9 /P
teclear uno n e e
teclear dos n
esperar_en uno "Sigues un camino de tierra que cruza la Roja Llanura"
esperar_en dos "Te encuentras en una bifurcación"
colgar uno HUP 129
colgar dos TERM 143
[ "$(md5sum <"$A/rescate.SAV")" = "$SUYA" ] || falla "the player's own rescate.SAV was written over"
for f in rescate-1 rescate-2; do
    [ "$(stat -c %s "$A/$f.SAV")" = 596 ] || falla "no $f.SAV"
    [ -e "$A/$f.MAP" ] || falla "no $f.MAP"
done
# A third, cut off before anything was typed: nothing of the player's to
# keep, and no rescue takes the newest one's place.
empezar "$A" tres --seed=9 /P
esperar_en tres "TLV:>"
colgar tres HUP 129
[ -e "$A/rescate-3.SAV" ] && falla "a game nobody played was kept as a rescue"
grep -qF "guardada" "$DIR/tres.err" && falla "a game nobody played was said to be kept"
grep -qF "quedó guardada en rescate-1.SAV" "$DIR/uno.err" || falla "rescate-1 not named: $(cat "$DIR/uno.err")"
grep -qF "quedó guardada en rescate-2.SAV" "$DIR/dos.err" || falla "rescate-2 not named: $(cat "$DIR/dos.err")"
S=$(partida "$A" -- "cargar rescate" "fin" "S")
echo "$S" | grep -qF "Hay dos partidas que se cortaron antes de acabar. La última quedó guardada en rescate-2.SAV" ||
    falla "the start-up does not name the newest of the two: $S"
echo "$S" | grep -qF "Te encuentras en una bifurcación" || falla "CARGAR RESCATE did not take the newest: $S"
# Left with FIN: that one is offered no more; the other still is, with the
# map of the places its game had walked.
[ -e "$A/rescate-2.SAV" ] && falla "the rescue loaded and left is still there"
S=$(partida "$A" --map -- "cargar rescate" "fin" "S")
echo "$S" | grep -qF "La última partida se cortó antes de acabar y quedó guardada en rescate-1.SAV" ||
    falla "the other rescue is not offered: $S"
echo "$S" | grep -qF "Sigues un camino de tierra que cruza la Roja Llanura" || falla "the other rescue did not load: $S"
MAPA=${S#*Mapa de los lugares visitados:}
for lugar in "Bifurcación" "Cruce de la" "Camino"; do
    echo "$MAPA" | grep -qF "$lugar" || falla "'$lugar' is not on the rescue's map: $MAPA"
done

# The current folder goes from under the game: the rescue goes to the
# player's own folder, where the next start, anywhere, finds it.
B=$DIR/b
mkdir "$B"
empezar "$B" cuatro --seed=9 /P
teclear cuatro n
esperar_en cuatro "Te encuentras en una bifurcación"
rmdir "$B"
colgar cuatro HUP 129
PROPIA="$XDG_STATE_HOME/talvino/rescate-1.SAV"
[ "$(stat -c %s "$PROPIA")" = 596 ] || falla "no rescue in the player's own folder"
grep -qF "quedó guardada en $PROPIA" "$DIR/cuatro.err" || falla "the player is not told where: $(cat "$DIR/cuatro.err")"
C=$DIR/c
mkdir "$C"
S=$(partida "$C" -- "cargar rescate" "mira" "fin" "S")
echo "$S" | grep -qF "$PROPIA" || falla "the start-up does not name the rescue in the player's folder: $S"
echo "$S" | grep -qF "Te encuentras en una bifurcación" || falla "the rescue in the player's folder did not load: $S"
[ -e "$PROPIA" ] && falla "the rescue loaded and left is still in the player's folder"

# Cut off in the warrior tree's fight: the rescue is the game before it.
D=$DIR/d
mkdir "$D"
"$HERRAMIENTA" "$D/bosque.SAV" 'jugador[9]=9' >/dev/null || falla "cannot write the saved game"
empezar "$D" cinco --seed=1 /P bosque
teclear cinco mira e
esperar_en cinco "PELEANDO CONTIGO"
colgar cinco HUP 129
S=$(partida "$D" -- "cargar rescate" "o" "fin" "S")
echo "$S" | grep -qF "PELEANDO CONTIGO" && falla "the rescue threw the hero back into the fight: $S"
echo "$S" | grep -qF "IMPOSIBLE. Ahora estás peleando." && falla "the fight went on after the rescue: $S"
echo "$S" | grep -qF "Te encuentras en el interior del bosque" || falla "not back where the fight was not: $S"
echo "ok"
