# The end menu after a death in a fight's round, which comes while the
# prompt waits: Ctrl-C and an outside SIGINT leave there with status 130,
# as at every wait but the prompt, and a key typed after Ctrl-C reaches no
# question of the menu.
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
echo "ok"
