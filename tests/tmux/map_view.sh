# The map over the prompt in the real terminal: after a walk, F12 shows the
# places visited with the current one in its double frame and the roads
# between them; the arrows pan a map wider than the window; Esc gives back
# the screen as it was, the half-typed line with it; Alt-M opens it too,
# and the key that closes it types nothing.
source "$(dirname "$0")/common.bash"

arrancar --seed=1
hasta_el_prompt
for paso in norte norte norte oeste oeste este este sur sur este este; do
    teclas "$paso" Enter
    sleep 0.15
done
esperar_texto "Camino" || fallo "the walk did not reach the road"
sleep 0.5
fila 1 | grep -q '^ Camino  ' || fallo "the walk did not end on the road to the woodcutter's"

teclas 'coge la'
esperar_fila 25 "TLV:>coge la"
antes=$(pantalla)

teclas F12
esperar_texto "Mapa de los lugares visitados" || fallo "F12 did not show the map"
fila 1 | grep -q 'Camino *$' || fallo "the title does not name the place"
pantalla | grep -qF '╢    Camino    ║→' || fallo "the current place is not marked"
pantalla | grep -qF '┤  Cruce de la ├────╢' || fallo "no road from the crossroads to the current place"
pantalla | grep -qF 'Atracadero' && fallo "the map starts away from the current place"
fila 25 | grep -qF 'Esc: volver' || fallo "no keys on the bottom row"

# The map is wider than the window: the arrow shows its western end.
teclas Left
esperar_texto "Atracadero Sur" || fallo "Left did not pan the map"
pantalla | grep -qF '    Camino    ║' && fallo "the view did not move"

teclas Escape
sleep 0.3
[ "$(pantalla)" = "$antes" ] || fallo "Esc did not give the screen back as it was"
[ "$(T display -p -t juego '#{cursor_x},#{cursor_y}')" = "12,24" ] || fallo "the cursor is not after the line"

teclas M-m
esperar_texto "Mapa de los lugares visitados" || fallo "Alt-M did not show the map"
teclas x
sleep 0.3
[ "$(pantalla)" = "$antes" ] || fallo "a key closed the map but the screen is not as it was"
teclas 's' Enter
esperar_texto "No ves eso" || esperar_texto "TLV:>coge las" || fallo "the line was not kept"

teclas 'fin' Enter
esperar_texto "(S/N)" || fallo "no FIN question"
teclas S
esperar_fin
echo "ok"
