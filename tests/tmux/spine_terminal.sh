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
