#!/usr/bin/env bash
# The title sequence in a real terminal: the title screen with its blinking
# word and its letter running along the group name, the prompt blinking
# after ten seconds, the epigraph after the space bar, the game after one
# more key; and with /P none of it.
set -u
bin=$(realpath "$1")
command -v tmux >/dev/null 2>&1 || exit 77
sock="tlv-titulo-$$"
t() { tmux -L "$sock" "$@"; }
trap 't kill-server >/dev/null 2>&1' EXIT
dir=$(mktemp -d)
pane() { t capture-pane -p -t s; }
wait_for() {  # text, seconds
  for _ in $(seq 1 $(( $2 * 10 ))); do
    pane | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "no apareció: $1"; pane; return 1
}
row() { pane | sed -n "$1p"; }
# The row with its colours and attributes as escape sequences.
row_e() { t capture-pane -p -e -t s | sed -n "$1p"; }
fail() { echo "$1"; pane; exit 1; }
# True when the text read has an SGR sequence that turns blinking on: the
# parameter 5, not the 5 of a 256-colour "38;5;n".
parpadea() {
  perl -ne 'while (/\e\[([0-9;]*)m/g) { my @p = split /;/, $1; while (@p) { my $x = shift @p;
    if ($x == 38 || $x == 48) { my $m = shift @p; splice(@p, 0, $m == 5 ? 1 : 3); next } $f = 1 if $x == 5 } }
    END { exit($f ? 0 : 1) }'
}

t -f /dev/null new-session -d -s s -x 80 -y 25 "cd $dir && TERM=xterm-256color '$bin' --seed=3; echo FIN-ESTADO=\$?; sleep 30"
wait_for "Pulsa ESPACIO para empezar" 10 || exit 1
# Centred: a line of n characters starts at column (80 - n) / 2.
[ "$(row 3)" = "$(printf '%19s%s' '' 'Las Aventuras de Talvino. Primera Parte')" ] || fail "fila 3"
[ "$(row 5)" = "$(printf '%27s%s' '' 'EL PODER DE LA ZELMARION')" ] || fail "fila 5"
row 6 | grep -qF "Versión 1.9" || fail "fila 6"
[ "$(row 9)" = "$(printf '%29s%s' '' 'por Sol-Vandera 1998')" ] || fail "fila 9"
row 14 | grep -qF "ADVERTENCIA: ÉSTA ES UNA OBRA DE FICCIÓN" || fail "fila 14"
row 16 | grep -qF "DIMENSIÓN ES MERA COINCIDENCIA." || fail "fila 16"
# ADVERTENCIA blinks (SGR 5) and the prompt does not, yet.
row_e 14 | parpadea || fail "ADVERTENCIA no parpadea"
row_e 20 | parpadea && fail "el indicador parpadea antes de tiempo"
# One dark-red letter on the group name (columns 34 to 44), and it moves on
# (dark red is the terminal's own red, 31).
red_col() {
  row_e 9 | perl -CS -ne 's/\e\[(?:[0-9]*;)*31m(.)/\x{1}$1/; s/\e\[[0-9;]*m//g; my $i = index($_, "\x{1}"); print $i < 0 ? 0 : $i + 1'
}
if command -v perl >/dev/null 2>&1; then
sleep 0.5  # the first step comes 3 ticks after the title is drawn
c1=$(red_col)
{ [ "$c1" -ge 34 ] && [ "$c1" -le 44 ]; } || fail "no hay letra roja oscura en el nombre del grupo ($c1)"
sleep 0.4
c2=$(red_col)
{ [ "$c2" -ge 34 ] && [ "$c2" -le 44 ] && [ "$c2" != "$c1" ]; } || fail "la letra roja oscura no avanza ($c1, $c2)"
fi
# Sparkles on rows 19 and 21.
sleep 1
pane | sed -n '19p;21p' | grep -qF "■" || fail "no hay chispas"
# Other keys are swallowed.
t send-keys -t s "x" Enter
sleep 0.5
row 3 | grep -qF "Las Aventuras de Talvino" || fail "una tecla que no es el espacio dejó el título"
# After ten seconds the prompt blinks and ADVERTENCIA no longer does.
sleep 10
row_e 20 | parpadea || fail "el indicador no parpadea a los diez segundos"
row_e 14 | parpadea && fail "ADVERTENCIA sigue parpadeando"
t send-keys -t s " "
wait_for "Sator, Crónicas de Ella." 5 || exit 1
pane | grep -qF "Las Aventuras de Talvino" && fail "el título sigue en pantalla"
t send-keys -t s "a"
wait_for "TLV:>" 5 || exit 1
pane | grep -qF "(Teclea HISTORIA para saber cómo empezó todo y AYUDA para cómo jugar.)" || fail "falta el rótulo"
t send-keys -t s "fin" Enter
wait_for "(S/N)" 5 || exit 1
t send-keys -t s "s"
wait_for "FIN-ESTADO=0" 10 || exit 1
t kill-server >/dev/null 2>&1

# With /P the game starts at once (in a server of its own: the one just
# killed may still be going away).
sock="tlv-titulo-p-$$"
t -f /dev/null new-session -d -s s -x 80 -y 25 "cd $dir && TERM=xterm-256color '$bin' /p --seed=3; echo FIN-ESTADO=\$?; sleep 30"
wait_for "TLV:>" 5 || exit 1
pane | grep -qF "Pulsa ESPACIO" && fail "con /P se ve el título"
pane | grep -qF "El Poder de la Zelmarion" || fail "con /P falta el rótulo"

# The help and the credits are drawn over the game's screen and give it
# back as they found it.  The command's own line feed and the next prompt's
# (written after the status bar has sent the cursor to row 25) scroll the
# game's text up by two rows.
antes=$(pane | sed -n '4,22p')
t send-keys -t s "ayuda" Enter
wait_for "(AYUDA 1/2)" 5 || exit 1
[ "$(row 3)" = "MOVIMIENTO    │ (N)orte, (S)ur, (E)ste, (O)este, entrar, salir, subir, y bajar." ] || fail "ayuda, fila 3"
[ "$(row 24)" = "$(printf '%14s│' '')" ] || fail "ayuda, barra en la fila 24"
t send-keys -t s "x"
wait_for "(AYUDA 2/2)" 5 || exit 1
row 24 | grep -qF "de una forma más detallada." || fail "ayuda, fila 24"
t send-keys -t s "x"
wait_for "TLV:>ayuda" 5 || exit 1
[ "$(pane | sed -n '2,20p')" = "$antes" ] || fail "la ayuda no devolvió la pantalla"
[ "$(row 23)" = "TLV:>ayuda" ] || fail "ayuda, fila 23"
antes=$(pane | sed -n '4,22p')
t send-keys -t s "creditos" Enter
wait_for "Testeadores" 5 || exit 1
t send-keys -t s "x"
wait_for "G R A C I A S   P O R   J U G A R" 5 || exit 1
row 18 | grep -qE "Noticias del juego|Pistas y soluciones|Otras aventuras" || fail "créditos, sin línea de enlace"
t send-keys -t s "x"
wait_for "TLV:>creditos" 5 || exit 1
[ "$(pane | sed -n '2,20p')" = "$antes" ] || fail "los créditos no devolvieron la pantalla"
exit 0
