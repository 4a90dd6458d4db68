# Plain mode on a terminal with the real clock, as with a screen reader:
# the world keeps its time while a line is awaited.  In a fight the rounds
# arrive on their own, each on its own lines with the prompt written again
# after it, and what was typed before a round is still part of the line.
source "$(dirname "$0")/common.bash"

T -u new-session -d -s juego -x 80 -y 40 \
    "cd '$DIR' && LANG=C.UTF-8 LC_ALL=C.UTF-8 '$BIN' --plain --seed=3; echo \$? > '$DIR/estado'; sleep 120" ||
    fallo "tmux cannot start"
T set-option -t juego status off >/dev/null
esperar_texto "TLV:>" || fallo "no prompt"
for orden in n e e e n; do
    teclas "$orden" Enter
    sleep 0.2
done
esperar_texto "paciendo tranquilamente" || fallo "no fawn"
teclas "atacar ciervo" Enter
esperar_texto "Atacas al lindo cervatillo." || fallo "no attack"
teclas "in"
# The first round comes four seconds after the attack, with no input:
# its mark after what was typed, its blows on lines of their own (how they
# fall depends on the wanderers, who move on the real clock too), and the
# prompt again.
for _ in $(seq 80); do pantalla | grep -qxF "TLV:>in (...)" && break; sleep 0.1; done
pantalla | grep -qxF "TLV:>in (...)" || fallo "no round without input"
for _ in $(seq 20); do [ "$(pantalla | grep -v '^$' | tail -n 1)" = "TLV:>" ] && break; sleep 0.1; done
[ "$(pantalla | grep -v '^$' | tail -n 1)" = "TLV:>" ] || fallo "the prompt is not written again after the round"
pantalla | sed -n '/^TLV:>in (\.\.\.)$/,$p' | grep -q "cervatillo" || fallo "the round says nothing of the fawn"
teclas "fo" Enter
esperar_texto "Eres Talvino de nivel 1" || fallo "the line typed across the round was not read whole"
kill -TERM "$(pid_del_juego)"
esperar_fin
[ "$(cat "$DIR/estado")" = 143 ] || fallo "exit status $(cat "$DIR/estado") after SIGTERM in plain mode"
echo "ok"
