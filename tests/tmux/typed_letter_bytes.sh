# A letter typed at the prompt costs the terminal no more than 8 bytes:
# the letter itself, not its colours again and the cursor placed afresh.
# The game runs behind the benchmark's pty relay, which keeps every byte
# it writes to its terminal; bytes, unlike times, are the same on every
# machine.
source "$(dirname "$0")/common.bash"
command -v python3 >/dev/null 2>&1 || { echo "python3 is missing: skipped"; exit 77; }
RELAY=$(cd "$(dirname "$0")/../../bench" && pwd)/relay.py
SALIDA=$DIR/salida

lanzar 80 25 "python3 '$RELAY' '$SALIDA' --" /P --seed=1
hasta_el_prompt

bytes() { stat -c %s "$SALIDA"; }
# Waits until the game has written past the size given and then been quiet
# for a tenth of a second; prints the size.
quieto_tras() {
    local antes=$1 ahora previo
    for _ in $(seq 100); do
        ahora=$(bytes)
        [ "$ahora" -gt "$antes" ] && break
        sleep 0.02
    done
    previo=-1
    while [ "$ahora" != "$previo" ]; do
        previo=$ahora
        sleep 0.1
        ahora=$(bytes)
    done
    echo "$ahora"
}
inicio=$(quieto_tras 0)

palabra="examinalapiedraconcuidado"
antes=$inicio
maximo=0
for ((i = 0; i < ${#palabra}; i++)); do
    teclas -l "${palabra:i:1}"
    ahora=$(quieto_tras "$antes")
    n=$((ahora - antes))
    [ "$n" -gt 0 ] || fallo "letter $((i + 1)) of '$palabra' wrote nothing"
    [ "$n" -gt "$maximo" ] && maximo=$n
    [ "$n" -le 8 ] || fallo "letter $((i + 1)) of '$palabra' cost $n bytes: $(tail -c "$n" "$SALIDA" | od -c | head -3)"
    antes=$ahora
done
esperar_fila 25 "TLV:>$palabra"
echo "typed ${#palabra} letters in $((antes - inicio)) bytes (at most $maximo for one)"

teclas Escape
teclas fin Enter
esperar_texto "(S/N)" || fallo "no FIN question"
teclas s
esperar_fin
echo "ok"
