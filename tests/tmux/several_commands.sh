# The real binary in a terminal: a line of several commands in the
# Spanish a player types runs each of them in turn, and the screen and the
# history keep the line as it was typed.
source "$(dirname "$0")/common.bash"

arrancar --seed=1
hasta_el_prompt
teclas '¿Qué llevo?, z y EXAMINA LA ARCADA' Enter
esperar_fila 25 "TLV:>"
pantalla | grep -qxF "TLV:>¿Qué llevo?, z y EXAMINA LA ARCADA" || fallo "the line is not shown as typed"
pantalla | grep -qxF "No tienes ningún objeto." || fallo "the first command did not run"
pantalla | grep -qF "arcada" || fallo "the third command did not run"
[ "$(pantalla | grep -c '^TLV:>')" = 2 ] || fallo "a prompt between the commands"
# The history has the line as the prompt stores every line, small accents
# plain, and whole.
teclas Up
esperar_fila 25 "TLV:>¿Que llevo?, z y EXAMINA LA ARCADA"
# Two walks: the screen scrolls on, and the map knows both places.
teclas Escape 'norte, norte' Enter
esperar_texto "Caminas por un sendero muy descuidado" || fallo "the second walk did not run"
fila 1 | grep -q '^ Sendero ' || fallo "the status bar does not show the place walked to"
teclas Escape 'fin' Enter
esperar_texto "(S/N)" || fallo "no FIN question"
teclas S
esperar_fin
echo "ok"
