# A window of 80 x 24, the size most terminals open at: the game is played
# in it, and every fixed screen keeps all of its text.  The same keys go to
# a second game in an 80 x 25 window; at each screen every line of text the
# larger window shows must be in the smaller one too (in play, all but the
# oldest row under the status bar).
source "$(dirname "$0")/common.bash"

mkdir -p "$DIR/a" "$DIR/b"
empezar() {  # session, rows, directory
    T -u new-session -d -s "$1" -x 80 -y "$2" \
        "cd '$3' && LANG=C.UTF-8 LC_ALL=C.UTF-8 '$BIN' --seed=3 --virtual-clock; echo \$? > '$3/estado'; sleep 120" ||
        fallo "tmux cannot start"
    T set-option -t "$1" status off >/dev/null
    T resize-window -t "$1" -x 80 -y "$2" >/dev/null 2>&1
}
empezar juego 24 "$DIR/a"
empezar ref 25 "$DIR/b"

P() { T capture-pane -p -t "$1"; }
# The rows with text, sparkles blanked and trailing blanks dropped.
filas() { P "$1" | sed 's/■/ /g; s/ *$//' | grep -v '^$'; }
ambos() { teclas "$@"; T send-keys -t ref "$@"; }
esperar_en() {  # session, text
    for _ in $(seq 50); do
        P "$1" | grep -qF -- "$2" && return 0
        sleep 0.1
    done
    fallo "no '$2' in $1"
}
esperar_ambos() { esperar_en juego "$1"; esperar_en ref "$1"; }
# Every line of text of the 80 x 25 screen is on the 80 x 24 one.  With
# "juego" the reference's row 2 may be missing: in play it is the oldest
# row of the scrolling text.
comparar() {  # what, [juego]
    local menos=""
    [ "${2:-}" = juego ] && menos=$(P ref | sed -n 2p | sed 's/ *$//')
    local en24
    en24=$(filas juego)
    while IFS= read -r l; do
        [ -n "$menos" ] && [ "$l" = "$menos" ] && continue
        # The credits' link line takes turns on its own clock.
        case "$l" in *"Noticias del juego"*|*"Pistas y soluciones"*|*"Otras aventuras"*) continue ;; esac
        grep -qxF -- "$l" <<<"$en24" || {
            echo "---- 80 x 25 ----"; P ref; fallo "$1: '$l' is not shown in 80 x 24"
        }
    done < <(filas ref)
}

esperar_ambos "Pulsa ESPACIO para empezar"
sleep 0.3
comparar "title"
ambos ' '
esperar_ambos "Sator, Crónicas de Ella."
comparar "epigraph"
ambos 'a'
esperar_en juego "Teclea HISTORIA"
esperar_en ref "Teclea HISTORIA"
for _ in $(seq 50); do [ "$(fila 24)" = "TLV:>" ] && break; sleep 0.1; done
[ "$(fila 24)" = "TLV:>" ] || fallo "the prompt is not on the bottom row of 24"
fila 1 | grep -q '^ Salida norte de Wina' || fallo "no status bar on the top row"
comparar "the first prompt" juego

ambos 'ayuda' Enter
esperar_ambos "(AYUDA 1/2)"
comparar "help, page 1"
ambos 'x'
esperar_ambos "(AYUDA 2/2)"
comparar "help, page 2"
ambos 'x'
esperar_ambos "TLV:>ayuda"

ambos 'creditos' Enter
esperar_ambos "Testeadores"
comparar "credits, page 1"
ambos 'x'
esperar_ambos "G R A C I A S   P O R   J U G A R"
comparar "credits, page 2"
ambos 'x'
esperar_ambos "TLV:>creditos"

# The mouse scene, from a saved game with the mouse in the backpack.
ambos 'salvar raton' Enter
esperar_ambos "Situación raton.SAV salvada."
for d in a b; do printf '\001' | dd of="$DIR/$d/raton.SAV" bs=1 seek=0 conv=notrunc 2>/dev/null; done
ambos 'cargar raton' Enter
esperar_ambos "TLV:>cargar raton"
ambos 'coge raton' Enter
for paso in 1 2 3 4; do
    esperar_ambos "[MÁS:SPC/RET]"
    sleep 0.2
    comparar "the mouse scene, pause $paso" juego
    antes=$(P juego)
    ambos ' '
    for _ in $(seq 50); do [ "$(P juego)" != "$antes" ] && break; sleep 0.1; done
done
esperar_ambos "Srinik está aquí."
comparar "the mouse scene's end" juego

ambos 'fin' Enter
esperar_ambos "(S/N)"
ambos 's'
for d in a b; do
    for _ in $(seq 50); do [ -s "$DIR/$d/estado" ] && break; sleep 0.1; done
done
esperar_ambos "Volviendo a la REALIDAD"
comparar "the farewell"
terminal_restaurado
echo "ok"
