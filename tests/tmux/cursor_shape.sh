# Insert mode turns the cursor into a block and overwrite mode back into
# an underline, on a terminal that can change its cursor shape; the
# terminal's own shape comes back when the game ends.
source "$(dirname "$0")/common.bash"
infocmp -x tmux-256color 2>/dev/null | grep -q 'Ss=' || { echo "no tmux-256color terminfo: skipped"; exit 77; }

lanzar 80 25 TERM=tmux-256color --seed=1
hasta_el_prompt
T pipe-pane -o -t juego "cat >> '$DIR/salida'"
sleep 0.3
teclas 'ab' IC
esperar_fila 25 "TLV:>ab"
sleep 0.3
grep -q $'\033\\[1 q' "$DIR/salida" || fallo "no block cursor in insert mode"
teclas IC
sleep 0.3
grep -q $'\033\\[3 q' "$DIR/salida" || fallo "no underline cursor back in overwrite mode"
teclas Escape 'fin' Enter
esperar_texto "(S/N)" || fallo "no FIN question"
teclas S
esperar_fin
sleep 0.3
grep -q $'\033\\[2 q' "$DIR/salida" || fallo "the terminal's cursor shape was not given back"
terminal_restaurado
echo "ok"
