# Ctrl-Z stops the game and gives the terminal back to the shell, as any
# terminal program does; fg brings it back with the screen painted again
# and the half-typed command as it was.  The time stopped does not count:
# a combat round that was due comes as long after fg as it would have come
# after the Ctrl-Z.  The same in plain mode, and on the title screen.
source "$(dirname "$0")/common.bash"

# An interactive shell with job control in the pane.  The game is started
# from it in a subshell, which is one job with it: the status is written
# when the game ends, not when it stops.
shell_en_panel() {
    T -u new-session -d -s juego -x 80 -y 25 \
        "cd '$DIR' && LANG=C.UTF-8 LC_ALL=C.UTF-8 PS1='$ ' bash --norc --noprofile -i" ||
        fallo "tmux cannot start"
    T set-option -t juego status off >/dev/null
    T resize-window -t juego -x 80 -y 25 >/dev/null 2>&1
    esperar_texto '$' || fallo "no shell prompt"
}
limpiar_sesion() { T kill-session -t juego >/dev/null 2>&1; rm -f "$DIR/estado"; }

# Stopped: the shell says so and has its terminal back as it was.
parado() {
    esperar_texto "Stopped" || fallo "Ctrl-Z did not stop the game"
    [ "$(T display -p -t juego '#{alternate_on}')" = 0 ] || fallo "the game's screen is still up while stopped"
}

# A round falls due about four seconds after the attack; stopped for six
# seconds at once, it comes some three to four seconds after fg, not at fg.
ronda_aplazada() {
    sleep 2
    pantalla | grep -qF "(...)" && fallo "the round came at once after fg: the time stopped was counted"
    for _ in $(seq 60); do
        pantalla | grep -qF "(...)" && return 0
        sleep 0.1
    done
    fallo "no round after fg"
}

# The terminal front end.
shell_en_panel
teclas "('$BIN' /P --seed=1; echo \$? > estado)" Enter
hasta_el_prompt
pelea_con_el_cervatillo
teclas "examina el cie"
esperar_fila 25 "TLV:>examina el cie"
BARRA=$(fila 1)
teclas C-z
parado
sleep 6
teclas fg Enter
esperar_fila 25 "TLV:>examina el cie"
[ "$(fila 1)" = "$BARRA" ] || fallo "the status bar was not painted again"
[ "$(T display -p -t juego '#{alternate_on}')" = 1 ] || fallo "the game's screen did not come back"
[ "$(T display -p -t juego '#{cursor_x},#{cursor_y}')" = "19,24" ] || fallo "the cursor is not after the typed text"
ronda_aplazada
# The command typed before the stop is still there to be finished.
teclas "rvo" Enter
esperar_texto "Es un cervatillo precioso" || fallo "the half-typed command was lost"
teclas fin Enter
esperar_texto "(S/N)" || fallo "no FIN question"
teclas S
esperar_fin
[ "$(cat "$DIR/estado")" = 0 ] || fallo "exit status $(cat "$DIR/estado") after FIN"
terminal_restaurado
limpiar_sesion

# Plain mode: the lines are the terminal's own, the world's time is not.
shell_en_panel
teclas "('$BIN' --plain --seed=1; echo \$? > estado)" Enter
esperar_texto "TLV:>" || fallo "no plain prompt"
for d in n e e e n; do teclas "$d" Enter; sleep 0.2; done
esperar_texto "cervatillo se halla aquí" || fallo "the fawn is not in the forest (plain)"
teclas "atacar ciervo" Enter
esperar_texto "Atacas al lindo cervatillo." || fallo "no fight (plain)"
teclas C-z
esperar_texto "Stopped" || fallo "Ctrl-Z did not stop the plain game"
sleep 6
teclas fg Enter
ronda_aplazada
teclas fin Enter
esperar_texto "(S/N)" || fallo "no FIN question (plain)"
teclas S Enter
esperar_fin
[ "$(cat "$DIR/estado")" = 0 ] || fallo "exit status $(cat "$DIR/estado") after FIN (plain)"
limpiar_sesion

# Any wait for a key stops the same way: the title screen comes back.
shell_en_panel
teclas "('$BIN' --seed=1; echo \$? > estado)" Enter
esperar_texto "Pulsa ESPACIO para empezar" || fallo "no title screen"
teclas C-z
parado
pantalla | grep -qF "Pulsa ESPACIO" && fallo "the title stays on the shell's screen"
teclas fg Enter
esperar_texto "Pulsa ESPACIO para empezar" || fallo "the title screen did not come back"
hasta_el_prompt
teclas fin Enter
esperar_texto "(S/N)" || fallo "no FIN question after the title"
teclas S
esperar_fin
terminal_restaurado
echo "ok"
