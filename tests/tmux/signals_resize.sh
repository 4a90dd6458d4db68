# Signals and window sizes: an outside SIGINT asks the FIN question, a
# window below 80 x 24 asks for a larger one and the game comes back intact
# when it grows, and SIGTERM and SIGHUP end the game with the terminal
# given back and 128 + the signal as the exit status.
source "$(dirname "$0")/common.bash"

arrancar --seed=1
hasta_el_prompt
PID=$(pid_del_juego)

teclas 'mi'
esperar_fila 25 "TLV:>mi"
T resize-window -t juego -x 70 -y 20
esperar_texto "al menos 80 x 24" || fallo "no message for a small window"
# Narrower, the message is broken to the window's width instead of cut.
T resize-window -t juego -x 40 -y 10
esperar_texto "(ahora: 40 x 10)" || fallo "no message at 40 x 10"
pantalla | grep -qxF "80 x 24 caracteres." || fallo "the message is cut at 40 x 10"
pantalla | grep -qF "Ctrl-C para" || fallo "the message is cut at 40 x 10"
T resize-window -t juego -x 80 -y 25
esperar_fila 25 "TLV:>mi"
fila 1 | grep -q '^ Salida norte de Wina' || fallo "status bar lost after the resize"
teclas 'ra' Enter
esperar_texto "Estás junto a la vieja arcada"

# Something else writes over the screen; Ctrl-L paints it all again.
printf '\033[1;1HBASURA BASURA' > "$(T display -p -t juego '#{pane_tty}')"
esperar_texto "BASURA BASURA" || fallo "could not write over the screen"
teclas C-l
for _ in $(seq 50); do pantalla | grep -qF "BASURA" || break; sleep 0.1; done
pantalla | grep -qF "BASURA" && fallo "Ctrl-L did not paint the screen again"
fila 1 | grep -q '^ Salida norte de Wina' || fallo "no status bar after Ctrl-L"
esperar_fila 25 "TLV:>"

kill -INT "$PID"
esperar_texto "(S/N)" || fallo "SIGINT did not ask the FIN question"
teclas n
esperar_fila 25 "TLV:>"

kill -TERM "$PID"
esperar_fin
[ "$(cat "$DIR/estado")" = 143 ] || fallo "exit status $(cat "$DIR/estado") after SIGTERM"
terminal_restaurado
limpiar_sesion() { T kill-session -t juego >/dev/null 2>&1; rm -f "$DIR/estado"; }
limpiar_sesion

arrancar --seed=1
hasta_el_prompt
kill -HUP "$(pid_del_juego)"
esperar_fin
[ "$(cat "$DIR/estado")" = 129 ] || fallo "exit status $(cat "$DIR/estado") after SIGHUP"
terminal_restaurado
limpiar_sesion

# SIGTERM away from the prompt, on the title screen.
arrancar --seed=1
esperar_texto "Pulsa ESPACIO para empezar" || fallo "no title screen"
kill -TERM "$(pid_del_juego)"
esperar_fin
[ "$(cat "$DIR/estado")" = 143 ] || fallo "exit status $(cat "$DIR/estado") after SIGTERM on the title"
terminal_restaurado
limpiar_sesion

# Started in a small window, the game waits for a larger one.
lanzar 60 20 "" --seed=1
esperar_texto "al menos 80 x 24" || fallo "no message for a small window at start-up"
T resize-window -t juego -x 80 -y 25
hasta_el_prompt
kill -TERM "$(pid_del_juego)"
esperar_fin
terminal_restaurado
limpiar_sesion

# While the window is too small, Ctrl-C still leaves the game.
lanzar 60 20 "" /P --seed=1
esperar_texto "Ctrl-C para salir" || fallo "the small-window message does not say how to leave"
teclas C-c
esperar_fin
[ "$(cat "$DIR/estado")" = 130 ] || fallo "exit status $(cat "$DIR/estado") after Ctrl-C in a small window"
terminal_restaurado
limpiar_sesion

# A TERM with no description on this machine still gives a game; a
# terminal that cannot place the cursor is refused with a clear reason.
lanzar 80 25 TERM=terminal-sin-describir --seed=1
hasta_el_prompt
teclas 'fin' Enter
esperar_texto "(S/N)" || fallo "no FIN question under an unknown TERM"
teclas S
esperar_fin
limpiar_sesion
lanzar 80 25 TERM=dumb --seed=1
esperar_fin
[ "$(cat "$DIR/estado")" = 3 ] || fallo "exit status $(cat "$DIR/estado") on a dumb terminal"
esperar_texto "no puede situar el cursor" || fallo "no reason given on a dumb terminal"
pantalla | awk '{ if (length($0) > 80) { print; bad = 1 } } END { exit bad }' ||
    fallo "the dumb terminal's message is wider than 80 columns"
echo "ok"
