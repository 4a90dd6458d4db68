# Ctrl-C at every wait that is not the prompt leaves the program at once,
# with the terminal given back and exit status 130: on the title screen,
# on the epigraph, at a page pause, on the help and the credits and at a
# question.  At the prompt it asks the FIN question and keeps the
# half-typed line in the history.
source "$(dirname "$0")/common.bash"

otra_vez() { T kill-session -t juego >/dev/null 2>&1; rm -f "$DIR/estado"; arrancar "$@"; }
sale_con_130() {  # what
    teclas C-c
    esperar_fin
    [ "$(cat "$DIR/estado")" = 130 ] || fallo "exit status $(cat "$DIR/estado") after Ctrl-C $1"
    terminal_restaurado
}

arrancar --seed=1
esperar_texto "Pulsa ESPACIO para empezar" || fallo "no title screen"
sale_con_130 "on the title"

otra_vez --seed=1
esperar_texto "Pulsa ESPACIO para empezar" || fallo "no title screen"
teclas ' '
esperar_texto "Sator, Crónicas de Ella." || fallo "no epigraph"
sale_con_130 "on the epigraph"

# The story is long enough to stop at a page pause.
otra_vez /P --seed=1
esperar_fila 25 "TLV:>"
teclas 'historia' Enter
esperar_texto "[MÁS:SPC/RET]" || fallo "no page pause in the story"
sale_con_130 "at a page pause"

otra_vez /P --seed=1
esperar_fila 25 "TLV:>"
teclas 'ayuda' Enter
esperar_texto "(AYUDA 1/2)" || fallo "no help"
sale_con_130 "on the help"

otra_vez /P --seed=1
esperar_fila 25 "TLV:>"
teclas 'creditos' Enter
esperar_texto "Testeadores" || fallo "no credits"
sale_con_130 "on the credits"

# At the prompt Ctrl-C asks; the half-typed line comes back with Up.  At
# the question it asks, Ctrl-C leaves.
otra_vez /P --seed=1
esperar_fila 25 "TLV:>"
teclas 'coge pie' C-c
esperar_texto "¿Estás seguro (S/N)?" || fallo "Ctrl-C at the prompt did not ask"
teclas n
esperar_fila 25 "TLV:>"
teclas Up
esperar_fila 25 "TLV:>coge pie"
teclas Escape 'fin' Enter
esperar_texto "¿Estás seguro (S/N)?" || fallo "FIN did not ask"
sale_con_130 "at a question"
echo "ok"
