# Brannok's move in the stones game falls due while the hero has a command
# half typed: it is printed above the prompt, and the typed text, the
# cursor inside it and the status bar stay where they were; the command is
# then finished and run as typed.
source "$(dirname "$0")/common.bash"

HERRAMIENTA="$(dirname "$BIN")/talvino_situacion"
[ -x "$HERRAMIENTA" ] || { echo "talvino_situacion is missing: skipped"; exit 77; }
# At the inn, a game running with the hero to move and sixteen stones.
"$HERRAMIENTA" "$DIR/mesa.SAV" 'jugador[9]=74' 'ctrl2[8]=4' 'ctrl2[9]=2' 'ctrl2[10]=16' >/dev/null ||
    fallo "cannot write the saved game"

arrancar --seed=1 mesa
hasta_el_prompt
fila 1 | grep -q '^ El Mulo Cojo' || fallo "not at the inn"
BARRA=$(fila 1)

teclas 'quita 1 piedra' Enter
esperar_texto "Retiras una piedra." || fallo "the hero's move was not taken"
esperar_fila 25 "TLV:>"
# Half a command, the cursor moved back into it.
teclas 'examina la me' Left Left
esperar_fila 25 "TLV:>examina la me"
[ "$(T display -p -t juego '#{cursor_x},#{cursor_y}')" = "16,24" ] || fallo "cursor not inside the line"

# He answers four seconds after the hero's move.
for _ in $(seq 80); do
    pantalla | grep -qF "Brannok retira" && break
    sleep 0.1
done
pantalla | grep -qF "Brannok retira" || fallo "Brannok did not move"
sleep 0.3
[ "$(fila 25)" = "TLV:>examina la me" ] || fallo "the half-typed command was not kept"
[ "$(T display -p -t juego '#{cursor_x},#{cursor_y}')" = "16,24" ] || fallo "the cursor moved"
[ "$(fila 1)" = "$BARRA" ] || fallo "the status bar changed"
[ "$(pantalla | grep -c 'examina la me')" = 1 ] || fallo "the command is on the screen twice"
# His words and his board stand above the prompt, the board on the rows
# just above it.
fila 23 | grep -q '^ \{29\}[O░]\{4\}$' || fallo "no board above the prompt"
[ "$(fila 24)" = "" ] || fallo "no empty row between the board and the prompt"

# Typing goes on at the cursor, and the command runs as typed.
teclas End 'sa' Enter
esperar_texto "piedras. La superficie de juego está algo desgastada..." || fallo "the finished command did not run whole"
esperar_fila 25 "TLV:>"

teclas 'fin' Enter
esperar_texto "(S/N)" || fallo "no FIN question"
teclas S
esperar_fin
terminal_restaurado
echo "ok"
