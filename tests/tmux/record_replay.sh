# A session played on the terminal with --record, on the real clock: a
# fight in real time, a line typed while the rounds come, the help pages
# and their pauses, the window made too small for a while.  (The seed only
# makes sure the fawn dies before the hero does.)  Replayed with --replay in plain mode, it is
# the same game: the same rounds, experience, life, score and place, and
# the replay's own check of the state of chance at every event holds.
source "$(dirname "$0")/common.bash"

orden() {
    teclas "$1" Enter
    esperar_fila 25 "TLV:>"
}

arrancar /P --seed=134 --record=sesion.tlvrec
hasta_el_prompt
for d in n e e e n; do orden "$d"; done
esperar_texto "cervatillo se halla aquí" || fallo "the fawn is not in the forest"
orden agresiva
orden "atacar ciervo"
esperar_texto "Atacas al lindo cervatillo." || fallo "no fight"
# A command half typed while a round comes, and the window too small for
# a while (the fight is held meanwhile).
teclas "examina el"
sleep 5
T resize-window -t juego -x 70 -y 20
esperar_texto "al menos 80 x 24" || fallo "no message for a small window"
sleep 3
T resize-window -t juego -x 80 -y 25
esperar_fila 25 "TLV:>examina el"
teclas " suelo" Enter
for _ in $(seq 300); do
    pantalla | grep -qF "cervaticidio" && break
    pantalla | grep -qF "Has muerto" && break
    sleep 0.1
done
pantalla | grep -qF "cervaticidio" || fallo "the fight did not end with the fawn dead"
esperar_fila 25 "TLV:>"
# The help pages wait for a key each.
teclas ayuda Enter
esperar_texto "AYUDA 1/2" || fallo "no help"
teclas ' '
esperar_texto "AYUDA 2/2" || fallo "no second help page"
teclas ' '
esperar_fila 25 "TLV:>"
RONDAS=$(pantalla | grep -E '^(Golpeas|Rozas|Arañas|Destrozas|DEMUELES|Fallas|El cervatillo|Esquivas|¡Acabas|Ganas)' |
    tr '\n' '|')
orden info
INFO=$(pantalla | grep -E '^(Eres Talvino|Has conseguido|Puntos de vida)' | tail -n 3)
[ "$(printf '%s\n' "$INFO" | wc -l)" = 3 ] || fallo "no info on the screen"
orden mira
LUGAR=$(pantalla | grep -A1 -xF "TLV:>mira" | tail -n 1)
[ -n "$LUGAR" ] || fallo "no description of the place"
teclas fin Enter
esperar_texto "(S/N)" || fallo "no FIN question"
teclas S
esperar_fin
[ "$(cat "$DIR/estado")" = 0 ] || fallo "exit status $(cat "$DIR/estado") after FIN"

head -n 1 "$DIR/sesion.tlvrec" | grep -qx "talvino-grabacion 1" || fallo "the recording has no version line"
grep -q '^[0-9]* H [0-9a-f]\{8\} [1-9]' "$DIR/sesion.tlvrec" || fallo "the held time is not in the recording"
grep -q '^[0-9]* P ' "$DIR/sesion.tlvrec" || fallo "the help pages' pauses are not in the recording"

(cd "$DIR" && "$BIN" --replay=sesion.tlvrec >repeticion.txt 2>errores.txt)
ESTADO=$?
[ "$ESTADO" = 0 ] || { cat "$DIR/errores.txt"; fallo "the replay ended with status $ESTADO"; }
[ -s "$DIR/errores.txt" ] && { cat "$DIR/errores.txt"; fallo "the replay complained"; }
R=$DIR/repeticion.txt
RONDAS_R=$(grep -E '^(Golpeas|Rozas|Arañas|Destrozas|DEMUELES|Fallas|El cervatillo|Esquivas|¡Acabas|Ganas)' "$R" |
    tr '\n' '|')
[ -n "$RONDAS" ] && case "$RONDAS_R" in *"$RONDAS"*) ;; *) fallo "the replay fought other rounds: $RONDAS_R / $RONDAS" ;; esac
printf '%s\n' "$INFO" | while IFS= read -r l; do
    grep -qxF -- "$l" "$R" || fallo "the replay has not '$l'"
done || exit 1
grep -A1 -xF "TLV:>mira" "$R" | tail -n 1 | grep -qxF -- "$LUGAR" || fallo "the replay ends elsewhere than '$LUGAR'"
grep -qxF "TLV:>examina el suelo" "$R" || fallo "the line typed around the small window is not in the replay"

# A file that is not a recording, or of another version, is refused
# clearly with status 2, before anything is played.
printf 'hola\n' >"$DIR/mala.tlvrec"
(cd "$DIR" && "$BIN" --replay=mala.tlvrec >salida.txt 2>errores.txt)
[ $? = 2 ] || fallo "a bad recording was not refused with status 2"
grep -qF "no es una grabación de talvino" "$DIR/errores.txt" || fallo "no reason for a bad recording"
[ -s "$DIR/salida.txt" ] && fallo "a bad recording was played"
sed '1s/.*/talvino-grabacion 9/' "$DIR/sesion.tlvrec" >"$DIR/otra.tlvrec"
(cd "$DIR" && "$BIN" --replay=otra.tlvrec >salida.txt 2>errores.txt)
[ $? = 2 ] || fallo "a recording of another version was not refused with status 2"
grep -qF "versión 9" "$DIR/errores.txt" || fallo "no reason for a recording of another version"
echo "ok"
