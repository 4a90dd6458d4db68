#!/usr/bin/env bash
# The real binary in a real terminal: the first location is shown, a typed
# command is answered, and FIN gives the terminal back.
source "$(dirname "$0")/common.bash"

arrancar /P --seed=3
esperar_texto "TLV:>" || fallo "no prompt"
pantalla | grep -qF "Wina" || fallo "the first location is not described"
teclas "saltar a la cueva" Enter
esperar_texto "No te entiendo..." || fallo "no answer to a verb the game does not know"
[ "$(fila 25)" = "TLV:>" ] || fallo "the prompt is not on the bottom row"
teclas "fin" Enter
esperar_texto "(S/N)" || fallo "FIN does not ask"
teclas s
esperar_fin
[ "$(cat "$DIR/estado")" = 0 ] || fallo "exit status $(cat "$DIR/estado") after FIN"
terminal_restaurado

# With /M the farewell is written back as plain text, without colours.
T kill-session -t juego >/dev/null 2>&1
rm -f "$DIR/estado"
arrancar /P /M --seed=3
esperar_texto "TLV:>" || fallo "no prompt with /M"
teclas "fin" Enter
esperar_texto "(S/N)" || fallo "FIN does not ask with /M"
teclas s
esperar_fin
esperar_texto "Volviendo a la REALIDAD" || fallo "no farewell with /M"
T capture-pane -e -p -t juego | grep -F "Volviendo a la REALIDAD" | grep -q $'\033\[' &&
    fallo "the farewell has colours with /M"
terminal_restaurado
echo "ok"
