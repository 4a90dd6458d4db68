# A recording's saved game is a name, never an option: "partida --map"
# names the game --map, and does not turn the map on.
source "$(dirname "$0")/common.bash"

printf 'talvino-grabacion 1\nsemilla 1\ninicio 946728000000 0\npartida --map\n' >sesion.tlvr
"$BIN" --replay=sesion.tlvr >out 2>err
estado=$?
[ "$estado" = 0 ] || fallo "exit status $estado replaying"
grep -q "Mapa de los lugares visitados" out && fallo "the saved game's name was read as --map"
grep -qxF "No existe la situación map.SAV." out || fallo "the game named --map was not looked for"
echo "ok"
