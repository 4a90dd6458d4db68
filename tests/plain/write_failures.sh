# A file that cannot be written is never a silent empty file: the player
# is told at once, on the screen, and the end of the game says so again
# and leaves with status 4.
source "$(dirname "$0")/common.bash"

# The recording on a device that takes nothing.
printf 'mira\nfin\nS\n' | "$BIN" --plain --seed=1 --virtual-clock --record=/dev/full >out 2>err
estado=$?
[ "$estado" = 4 ] || fallo "exit status $estado with the recording on a full disk"
grep -qxF "ERROR: No se ha podido escribir la grabación /dev/full (no queda espacio en el" out ||
    fallo "the screen does not tell of the recording"
grep -qxF "talvino: la grabación /dev/full quedó incompleta: no queda espacio en el disco." err ||
    fallo "the end does not tell of the recording"

# A transcript on a disk that fills up (a limit on the size of files
# stands in for it, which the output, a pipe, is not held to).
{ echo "script partida"; yes "examina arcada" | head -n 40; printf 'fin\nS\n'; } |
    (trap '' XFSZ; ulimit -f 1; "$BIN" --plain --seed=1 --virtual-clock 2>err) | cat >out
estado=${PIPESTATUS[1]}
[ "$estado" = 4 ] || fallo "exit status $estado with the transcript on a full disk"
grep -qF "ERROR: No se ha podido escribir en el script partida.SCR" out || fallo "the screen does not tell of the transcript"
grep -qF "talvino: el script partida.SCR quedó incompleto:" err || fallo "the end does not tell of the transcript"
[ "$(grep -c "No se ha podido escribir" out)" = 1 ] || fallo "the failure is told more than once"
echo "ok"
