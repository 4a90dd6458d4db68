# A line that fills all 80 columns and then ends takes one row, as on the
# PC; and the status bar's white on brown is drawn in the terminal's own
# bright white on the 256-colour table's dark orange, not the terminal's
# yellow.
source "$(dirname "$0")/common.bash"

arrancar /P --seed=1
hasta_el_prompt

# "De acuerdo. Situación " + 45 letters + ".SAV salvada." is 80 characters:
# the message, one empty row and the next prompt, as after a shorter one.
nombre=$(printf 'a%.0s' $(seq 45))
teclas "salvar $nombre" Enter
mensaje="De acuerdo. Situación $nombre.SAV salvada."
[ "${#mensaje}" = 80 ] || fallo "the message is ${#mensaje} characters long"
esperar_fila 23 "$mensaje"
[ "$(fila 24)" = "" ] || fallo "row 24 is '$(fila 24)'"
esperar_fila 25 "TLV:>"
[ -f "$DIR/$nombre.SAV" ] || fallo "no saved game written"

teclas "salvar corto" Enter
esperar_fila 23 "De acuerdo. Situación corto.SAV salvada."
[ "$(fila 24)" = "" ] || fallo "row 24 is '$(fila 24)' after a short message"
esperar_fila 25 "TLV:>"

# COLOR 6 is white on brown; tmux describes itself with 256 colours.
teclas "color 6" Enter
esperar_texto "Activado color 6 para la barra de estado." || fallo "COLOR 6 not taken"
esperar_fila 25 "TLV:>"
T capture-pane -e -p -t juego | sed -n 1p | grep -qF $'\033[97m\033[48;5;130m' ||
    T capture-pane -e -p -t juego | sed -n 1p | grep -qE $'\033\\[(97;48;5;130|48;5;130;97)m' ||
    fallo "the status bar is not white on dark orange: $(T capture-pane -e -p -t juego | sed -n 1p | cat -v)"
teclas "fin" Enter
esperar_texto "(S/N)" || fallo "no FIN question"
teclas s
esperar_fin
terminal_restaurado
echo "ok"
