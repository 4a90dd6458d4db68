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

# A page pause (the story is long enough to stop at one), the help and the
# credits.
for caso in "historia|[MÁS:SPC/RET]|at a page pause" "ayuda|(AYUDA 1/2)|on the help" \
            "creditos|Testeadores|on the credits"; do
    IFS='|' read -r orden texto donde <<<"$caso"
    otra_vez /P --seed=1
    esperar_fila 25 "TLV:>"
    teclas "$orden" Enter
    esperar_texto "$texto" || fallo "no '$texto' after $orden"
    sale_con_130 "$donde"
done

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
