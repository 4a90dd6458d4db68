# Paging back in the real terminal: after several long answers PgUp shows
# the lines above the screen under the status bar, with the lines in view
# and the keys on the bottom row; further back as far as the title, and
# PgDn forward again; PgDn at the bottom and any other key give the screen
# back exactly, the half-typed line and the cursor with it, and that key
# types nothing.  Shift-PgUp and Shift-PgDn do the same.  A round that falls
# due while the player reads back closes the pages and is there below.
source "$(dirname "$0")/common.bash"

arrancar --seed=1
hasta_el_prompt
for _ in 1 2 3 4; do
    teclas mira Enter
    sleep 0.2
done
teclas historia Enter
esperar_texto "[MÁS:SPC/RET]" || esperar_texto "TLV:>" || fallo "no story"
# Through the story's pages to the prompt.
for _ in $(seq 10); do
    [ "$(fila 25)" = "TLV:>" ] && break
    teclas Enter
    sleep 0.3
done
esperar_fila 25 "TLV:>"
teclas mira Enter
sleep 0.3
teclas 'coge la'
esperar_fila 25 "TLV:>coge la"
BARRA=$(fila 1)
antes=$(pantalla)
cursor=$(T display -p -t juego '#{cursor_x},#{cursor_y}')

teclas PPage
esperar_texto "RePág AvPág: pasar página" || fallo "PgUp did not page back"
fila 25 | grep -q '^ Líneas [0-9]*-[0-9]* de [0-9]*   RePág AvPág: pasar página   Otra tecla: volver$' ||
    fallo "the bottom row does not say where the pages are"
[ "$(fila 1)" = "$BARRA" ] || fallo "the status bar did not stay"
[ "$(pantalla)" != "$antes" ] || fallo "the screen did not change"
primera=$(fila 25 | sed 's/^ Líneas \([0-9]*\)-.*/\1/')

# Back to the title sequence, the first lines written, past the story's
# beginning, which the pages of its answer had sent up off the screen.
# A page key, and the wait until the bottom row has changed.
pasar() {
    local antes
    antes=$(fila 25)
    teclas "$1"
    for _ in $(seq 50); do
        [ "$(fila 25)" != "$antes" ] && return 0
        sleep 0.1
    done
    fallo "$1 did not turn the page"
}
historia=no
for _ in $(seq 80); do
    pantalla | grep -qF "Naciste en Wina, una aldea de casas bajas" && historia=si
    fila 25 | grep -q '^ Líneas 1-' && break
    pasar PPage
done
[ "$historia" = si ] || fallo "no page showed the story's beginning"
fila 25 | grep -q '^ Líneas 1-23 de ' || fallo "PgUp did not reach the first line"
pantalla | grep -qF "Pulsa ESPACIO para empezar" || fallo "the first page is not the title's"
teclas PPage
sleep 0.2
fila 25 | grep -q '^ Líneas 1-23 de ' || fallo "PgUp went past the first line"

# Forward again, page by page, to the bottom: the game's screen as it was.
for _ in $(seq 80); do
    [ "$(fila 25)" = "TLV:>coge la" ] && break
    pasar NPage
done
sleep 0.3
[ "$(pantalla)" = "$antes" ] || fallo "PgDn at the bottom did not give the screen back as it was"
[ "$(T display -p -t juego '#{cursor_x},#{cursor_y}')" = "$cursor" ] || fallo "the cursor is not after the line"

# Any other key gives it back too, and types nothing.
for tecla in x Escape Left; do
    teclas PPage
    esperar_texto "Otra tecla: volver" || fallo "PgUp did not page back again"
    teclas PPage
    sleep 0.2
    teclas "$tecla"
    sleep 0.3
    [ "$(pantalla)" = "$antes" ] || fallo "$tecla did not give the screen back as it was"
done
teclas S-PPage
esperar_texto "Otra tecla: volver" || fallo "Shift-PgUp did not page back"
[ "$(fila 25 | sed 's/^ Líneas \([0-9]*\)-.*/\1/')" = "$primera" ] || fallo "Shift-PgUp is not PgUp"
teclas S-NPage
sleep 0.3
[ "$(pantalla)" = "$antes" ] || fallo "Shift-PgDn did not give the screen back"
teclas 's' Enter
esperar_texto "TLV:>coge las" || fallo "the half-typed line was not kept"

# A fight: the round comes while the pages are open, and closes them.
pelea_con_el_cervatillo
esperar_fila 25 "TLV:>"
teclas 'mir'
esperar_fila 25 "TLV:>mir"
teclas PPage
esperar_texto "Otra tecla: volver" || fallo "PgUp did not page back in the fight"
pantalla | grep -qF "(...)" && fallo "a round was already on the screen"
for _ in $(seq 60); do
    pantalla | grep -qF "TLV:>mir (...)" && break
    sleep 0.1
done
pantalla | grep -qF "TLV:>mir (...)" || fallo "the round did not close the pages"
pantalla | grep -qF "Otra tecla: volver" && fallo "the pages are still open after the round"
[ "$(fila 1)" != "" ] || fallo "no status bar after the round"
fila 25 | grep -q '^TLV:>mir' || fallo "the prompt is not below the round"

teclas C-c
esperar_texto "(S/N)" || fallo "no FIN question"
teclas S
esperar_fin
echo "ok"
