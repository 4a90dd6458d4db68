# Plain mode on a terminal (a screen reader's way to play): Ctrl-C at the
# prompt asks the FIN question, as it does in the terminal's own mode, and
# the game goes on when the answer is no; at the question itself Ctrl-C
# leaves with status 130.
source "$(dirname "$0")/common.bash"

empezar() {
    T kill-session -t juego >/dev/null 2>&1
    rm -f "$DIR/estado"
    T -u new-session -d -s juego -x 80 -y 40 \
        "cd '$DIR' && LANG=C.UTF-8 LC_ALL=C.UTF-8 '$BIN' --plain $*; echo \$? > '$DIR/estado'; sleep 120" ||
        fallo "tmux cannot start"
    T set-option -t juego status off >/dev/null
    esperar_texto "TLV:>" || fallo "no prompt"
}
ultima() { pantalla | grep -v '^$' | tail -n 1; }

# On the real clock (waiting for the line or the world) and on the virtual
# one (reading the line).
for reloj in "--seed=1" "--seed=1 --virtual-clock"; do
    empezar "$reloj"
    teclas C-c
    esperar_texto "¿Estás seguro (S/N)?" || fallo "Ctrl-C at the prompt did not ask ($reloj)"
    [ -s "$DIR/estado" ] && fallo "Ctrl-C at the prompt ended the game ($reloj)"
    teclas n Enter
    for _ in $(seq 50); do [ "$(ultima)" = "TLV:>" ] && break; sleep 0.1; done
    [ "$(ultima)" = "TLV:>" ] || fallo "no prompt after answering no ($reloj)"
    teclas "normal" Enter
    esperar_texto "Táctica normal." || fallo "the game does not go on after no ($reloj)"
    teclas C-c
    for _ in $(seq 50); do [ "$(ultima)" = "¿Estás seguro (S/N)?" ] && break; sleep 0.1; done
    teclas C-c
    esperar_fin
    [ "$(cat "$DIR/estado")" = 130 ] || fallo "exit status $(cat "$DIR/estado") after Ctrl-C at the question ($reloj)"
done

# Yes ends the game as FIN does.
empezar --seed=1 --virtual-clock
teclas C-c
esperar_texto "¿Estás seguro (S/N)?" || fallo "Ctrl-C at the prompt did not ask"
teclas S Enter
esperar_fin
[ "$(cat "$DIR/estado")" = 0 ] || fallo "exit status $(cat "$DIR/estado") after yes"
echo "ok"
