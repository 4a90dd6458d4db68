# Nothing is lost on a hang-up: SIGTERM, SIGHUP or the terminal closed
# under the game keeps the game in play in rescate-1.SAV (in a fight, as it
# stood before the fight), the exit status is still 128 + the signal, the
# player is told on the way out, the next start says the file is there and
# loads it with CARGAR RESCATE, and once that game is left with FIN the
# rescue is offered no more.
source "$(dirname "$0")/common.bash"

limpiar_sesion() { T kill-session -t juego >/dev/null 2>&1; rm -f "$DIR/estado"; }

orden() {
    teclas "$1" Enter
    esperar_fila 25 "TLV:>" 
}

# Into the forest where the fawn grazes, and a fight with it that waits for
# "ok" (calm mode), so that it is still on when the signal comes.
hasta_la_pelea() {
    arrancar /P --seed=1
    hasta_el_prompt
    for d in n e e e n; do orden "$d"; done
    esperar_texto "cervatillo se halla aquí" || fallo "the fawn is not in the forest"
    orden tranquilo
    orden "atacar ciervo"
    esperar_texto "Atacas al lindo cervatillo." || fallo "no fight"
}

retomar() {
    arrancar /P --seed=1
    hasta_el_prompt
    esperar_texto "teclea CARGAR RESCATE" || fallo "the start does not mention the rescue file"
    orden "cargar rescate"
    esperar_texto "Ok." || fallo "the rescue file was not loaded"
    esperar_texto "cervatillo se halla aquí" || fallo "not back in the forest with the fawn"
    # No fight: the hero may walk away.
    orden n
    pantalla | grep -qF "IMPOSIBLE. Ahora estás peleando." && fallo "the fight goes on after the load"
    teclas fin Enter
    esperar_texto "(S/N)" || fallo "no FIN question"
    teclas S
    esperar_fin
    [ -e "$DIR/rescate-1.SAV" ] && fallo "the rescue is still there after its game was left with FIN"
    return 0
}

for senal in TERM HUP; do
    rm -f "$DIR"/rescate*
    hasta_la_pelea
    kill -"$senal" "$(pid_del_juego)"
    esperar_fin
    esperado=$([ "$senal" = TERM ] && echo 143 || echo 129)
    [ "$(cat "$DIR/estado")" = "$esperado" ] || fallo "exit status $(cat "$DIR/estado") after SIG$senal"
    terminal_restaurado
    [ "$(stat -c %s "$DIR/rescate-1.SAV" 2>/dev/null)" = 596 ] || fallo "no rescue file after SIG$senal"
    [ -e "$DIR/rescate-1.MAP" ] || fallo "no map beside the rescue after SIG$senal"
    esperar_texto "quedó guardada en rescate-1.SAV" || fallo "the player is not told where the game is"
    ls "$DIR" | grep -q 'rescate-1.SAV.' && fallo "a temporary file was left beside the rescue"
    limpiar_sesion
    retomar
    limpiar_sesion
done

# The terminal itself goes away (the window closed): no status to read,
# but the game is kept all the same.
rm -f "$DIR"/rescate*
hasta_la_pelea
PID=$(pid_del_juego)
T kill-session -t juego
for _ in $(seq 50); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$PID" 2>/dev/null && fallo "the game outlived its terminal"
[ "$(stat -c %s "$DIR/rescate-1.SAV" 2>/dev/null)" = 596 ] || fallo "no rescue file when the terminal closed"
limpiar_sesion
retomar
limpiar_sesion

# Before the game has begun there is nothing to keep.
rm -f "$DIR"/rescate*
arrancar --seed=1
esperar_texto "Pulsa ESPACIO para empezar" || fallo "no title screen"
kill -TERM "$(pid_del_juego)"
esperar_fin
ls "$DIR" | grep -q '^rescate' && fallo "a rescue file written from the title screen"
echo "ok"
