# The end menu after a death in a fight's round, which comes while the
# prompt waits: Ctrl-C and an outside SIGINT leave there with status 130,
# as at every wait but the prompt, and a key typed after Ctrl-C reaches no
# question of the menu; a hang-up there keeps the game its DESHACER gives
# back, and D gives it back.
source "$(dirname "$0")/common.bash"

HERRAMIENTA="$(dirname "$BIN")/talvino_situacion"
[ -x "$HERRAMIENTA" ] || { echo "talvino_situacion is missing: skipped"; exit 77; }
# In the forest with one life point left, a step from the warrior tree.
"$HERRAMIENTA" "$DIR/debil.SAV" 'jugador[9]=9' 'jugador[4]=1' >/dev/null || fallo "cannot write the saved game"

hasta_el_menu() {
    T kill-session -t juego >/dev/null 2>&1
    rm -f "$DIR/estado"
    arrancar /P --seed=1 debil
    hasta_el_prompt
    teclas e Enter
    esperar_texto "¡Es un árbol guerrero!" || fallo "the tree did not attack"
    # The arrival's text may stop at a page pause before the prompt.
    for _ in $(seq 100); do
        pantalla | grep -qF "Volver al DOS" && return 0
        pantalla | grep -qF "[MÁS:SPC/RET]" && teclas ' '
        sleep 0.2
    done
    fallo "no end menu after the fight"
}

hasta_el_menu
teclas C-c
teclas c
esperar_fin
[ "$(cat "$DIR/estado")" = 130 ] || fallo "exit status $(cat "$DIR/estado") after Ctrl-C at the end menu"
pantalla | grep -qF "Nombre del fichero" && fallo "the key after Ctrl-C reached the menu"
terminal_restaurado

hasta_el_menu
kill -INT "$(pid_del_juego)"
esperar_fin
[ "$(cat "$DIR/estado")" = 130 ] || fallo "exit status $(cat "$DIR/estado") after SIGINT at the end menu"
terminal_restaurado

# A hang-up at the menu keeps, as the rescue, the game its DESHACER gives
# back: in the forest before the step east, with the one life point.
rm -f "$DIR"/rescate*
hasta_el_menu
pantalla | grep -qF "D - Deshacer la última orden" || fallo "the end menu does not offer DESHACER"
kill -HUP "$(pid_del_juego)"
esperar_fin
[ "$(cat "$DIR/estado")" = 129 ] || fallo "exit status $(cat "$DIR/estado") after SIGHUP at the end menu"
[ "$(stat -c %s "$DIR/rescate-1.SAV" 2>/dev/null)" = 596 ] || fallo "no rescue after SIGHUP at the end menu"
lugar=$(od -An -tu1 -j363 -N1 "$DIR/rescate-1.SAV" | tr -d ' ')
vida=$(od -An -tu1 -j358 -N1 "$DIR/rescate-1.SAV" | tr -d ' ')
[ "$lugar" = 9 ] && [ "$vida" = 1 ] || fallo "the rescue is in place $lugar with $vida life points, not before the fight"

# D takes the game back there, to the prompt.
rm -f "$DIR"/rescate*
hasta_el_menu
teclas d
esperar_texto 'Deshecha la orden "e".' || fallo "D did not undo the step into the fight"
esperar_fila 25 "TLV:>"
fila 1 | grep -q '^ En el bosque' || fallo "not back in the forest"
# No fight: the hero may walk away west.
teclas o Enter
esperar_fila 25 "TLV:>"
sleep 0.2
fila 1 | grep -q '^ Claro del bosque' || fallo "the fight came back with the game"
echo "ok"
