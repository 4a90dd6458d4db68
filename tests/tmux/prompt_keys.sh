# The real binary in a terminal: the status bar on the top row, the prompt
# on the bottom row, editing keys, bad bytes among the keys, a function
# key, the history, Alt-U for DESHACER, Alt-P for PISTAS, Ctrl-C asking the FIN question, and
# the terminal given back after FIN.
source "$(dirname "$0")/common.bash"

arrancar --seed=1
hasta_el_prompt
fila 1 | grep -q '^ Salida norte de Wina  *0 puntos de 136$' || fallo "no status bar on the top row"
[ "$(T capture-pane -e -p -t juego | sed -n 25p | head -c 40 | grep -c $'\033\[')" -ge 1 ] ||
    fallo "the prompt has no colour"

teclas 'mira' Left Left 'X' Home 'Y' End 'Z'
esperar_fila 25 "TLV:>YiXaZ"
[ "$(T display -p -t juego '#{cursor_x},#{cursor_y}')" = "10,24" ] || fallo "cursor not after the line"

# Esc alone empties the line at once, not after a second's wait for the
# rest of an escape sequence.
esperar_fila 25 "TLV:>YiXaZ"
teclas Escape
sleep 0.2
[ "$(fila 25)" = "TLV:>" ] || fallo "Esc was slow to empty the line"
teclas F1 'piedra'
esperar_fila 25 "TLV:>Examina piedra"
teclas Escape Up
esperar_fila 25 "TLV:>Talvino"
teclas Escape 'a' 'c' Left IC 'b'
esperar_fila 25 "TLV:>abc"
teclas BSpace DC
esperar_fila 25 "TLV:>a"
# Accented letters typed in UTF-8: shown as typed in overwrite mode, as
# stored (plain) when insert mode redraws the line.  Esc leaves the mode
# alone, so the first word is typed in the insert mode chosen above.
teclas Escape 'cógela'
esperar_fila 25 "TLV:>cogela"
teclas Escape IC 'cógela'
esperar_fila 25 "TLV:>cógela"

# A byte that is not UTF-8 is dropped alone: the keys typed with it in the
# same burst still arrive, accented letters among them; a character cut
# short by another byte is dropped.
teclas Escape
esperar_fila 25 "TLV:>"
T send-keys -t juego -H 61 ff 62 63 64
esperar_fila 25 "TLV:>abcd"
teclas Escape
T send-keys -t juego -H 78 c3 b1 c3 79 80 7a
esperar_fila 25 "TLV:>xñyz"

# F5 runs INFO at once.
teclas Escape F5
esperar_texto "Eres Talvino de nivel 1" || fallo "F5 did not run INFO"
esperar_fila 25 "TLV:>"
fila 1 | grep -q '^ Salida norte de Wina' || fallo "no status bar after a command"

# Alt-U is DESHACER, shown on the line and run at once; at a question it
# waits for the answer.
teclas 'norte' Enter
esperar_texto "Te encuentras en una bifurcación" || fallo "no walk north"
teclas 'coge' M-u
esperar_texto 'Deshecha la orden "norte".' || fallo "Alt-U did not run DESHACER"
esperar_fila 25 "TLV:>"
fila 1 | grep -q '^ Salida norte de Wina' || fallo "DESHACER did not give back the gate"
teclas 'fin' Enter
esperar_texto "¿Estás seguro (S/N)?" || fallo "no FIN question"
teclas M-u
esperar_texto "No puedes deshacer antes de responder." || fallo "Alt-U at a question did not wait for the answer"
teclas n
esperar_fila 25 "TLV:>"

# Alt-P is PISTAS, run at once.
teclas M-p
esperar_texto "[Pista 1 de 3]" || fallo "Alt-P did not run PISTAS"
esperar_fila 25 "TLV:>"

# Ctrl-C asks instead of killing the game.
teclas 'coge' C-c
esperar_texto "(S/N)" || fallo "Ctrl-C did not ask the FIN question"
teclas n
esperar_fila 25 "TLV:>"

teclas 'fin' Enter
esperar_texto "(S/N)" || fallo "no FIN question"
teclas S
esperar_fin
[ "$(cat "$DIR/estado")" = 0 ] || fallo "exit status $(cat "$DIR/estado") after FIN"
terminal_restaurado
# The farewell stays on the terminal's own screen in its colours: cyan and
# light cyan, the terminal's own basic and bright ones.
T capture-pane -e -p -t juego | grep -F "De acuerdo. Volviendo a la REALIDAD" | grep -qF $'\033[36m' ||
    fallo "the farewell lost its cyan"
T capture-pane -e -p -t juego | grep -F "Talvino Parte I: El Poder de la Zelmarion" | grep -qF $'\033[96m' ||
    fallo "the farewell lost its light cyan"

# A terminal whose keys are not the ones its TERM describes (here tmux's
# keys under TERM=vt100, which knows no Home, Insert or F5), started with no
# UTF-8 locale in the environment: the keys still work, a key sequence the
# game has no use for types nothing, and accented letters, also typed as a
# letter and a combining accent, still arrive.
if infocmp vt100 >/dev/null 2>&1; then
    T kill-session -t juego >/dev/null 2>&1
    rm -f "$DIR/estado"
    lanzar 80 25 "env -u LANG -u LC_ALL -u LC_CTYPE TERM=vt100" --seed=1
    hasta_el_prompt
    teclas 'mira' Home 'Y' End 'Z' Left Left IC 'X'
    esperar_fila 25 "TLV:>YirXaZ"
    teclas DC C-Left S-F3 F11 'W'
    esperar_fila 25 "TLV:>YirXWZ"
    # The keypad's plus sign in application mode, which vt100 does not name.
    teclas Escape 'a'
    T send-keys -t juego -H 1b 4f 6b
    esperar_fila 25 "TLV:>a+"
    teclas Escape F1
    esperar_fila 25 "TLV:>Examina"
    teclas F10
    esperar_fila 25 "TLV:>Color"
    teclas Escape IC 'cógela ñ '
    esperar_fila 25 "TLV:>cógela ñ"
    teclas Escape $'co\xcc\x81gela n\xcc\x83'
    esperar_fila 25 "TLV:>cógela ñ"
    teclas Escape F6
    esperar_texto "La hora del sistema es" || fallo "F6 did not run HORA"
    teclas 'fin' Enter
    esperar_texto "(S/N)" || fallo "no FIN question"
    teclas S
    esperar_fin
    terminal_restaurado
fi
echo "ok"
