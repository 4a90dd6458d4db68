# A line with no end (a device, a stream gone wrong) is read in bounded
# memory and refused whole; SIGTERM and SIGHUP end the game at once all the
# same, with its rescue, the status 128 + the signal.
source "$(dirname "$0")/common.bash"

for senal in TERM HUP; do
    # A command first: a game in which nothing has been typed keeps no rescue.
    { printf 'e\n'; cat /dev/zero; } | "$BIN" --plain --seed=1 --virtual-clock >out 2>err &
    pid=$!
    # Well into the line: the first prompt has been written.
    for _ in $(seq 100); do grep -q "TLV:>" out 2>/dev/null && break; sleep 0.1; done
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || fallo "the game ended before SIG$senal"
    kill -"$senal" "$pid"
    esperar_proceso "$pid" "after SIG$senal while an endless line was read"
    esperado=$([ "$senal" = TERM ] && echo 143 || echo 129)
    [ "$estado" = "$esperado" ] || fallo "exit status $estado after SIG$senal"
    rescate_guardado "after SIG$senal"
done

# After a line far too long, the next one is read as ever.
{ head -c 200000 /dev/zero | tr '\0' 'x'; printf '\nnormal\n'; } | "$BIN" --plain --seed=1 --virtual-clock >out 2>err
grep -qxF "La línea es demasiado larga (caben 73 caracteres): no se ha hecho nada." out ||
    fallo "the long line was not refused"
grep -qxF "Táctica normal." out || fallo "the line after the long one was not read"
echo "ok"
