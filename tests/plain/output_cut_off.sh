# The output of plain mode cut off is a hang-up: a reader of the pipe that
# goes away, or an output that cannot be written, ends the game with
# status 129, as SIGHUP does, and keeps it as a rescue (rescate-1.SAV).
source "$(dirname "$0")/common.bash"

# The reader takes 1,000 bytes and goes; the game reads on.  The opening
# words are fewer (some 660 bytes), and written before any line is read:
# a reader that left within them could leave before the first command, and
# a game in which nothing has been typed keeps no rescue.
{ echo norte; yes mira; } | "$BIN" --plain --seed=1 --virtual-clock 2>err | head -c 1000 >/dev/null
estado=${PIPESTATUS[1]}
[ "$estado" = 129 ] || fallo "exit status $estado with the pipe's reader gone"
rescate_guardado "with the pipe's reader gone"

# On the real clock too, while it waits for a line with nothing to write:
# the reader has gone and the input has not ended.
# The reader stays a moment, so that the game has written its first words
# and answered a command before it goes (a game in which nothing has been
# typed keeps no rescue).
mkfifo entrada
"$BIN" --plain --seed=1 <entrada 2>err | { head -c 100 >/dev/null; sleep 1; } &
exec 3>entrada
echo norte >&3
for _ in $(seq 200); do [ -z "$(jobs -pr)" ] && break; sleep 0.1; done
exec 3>&-
wait
[ -s err ] || fallo "the game did not notice its reader had gone while it waited"
rescate_guardado "with the pipe's reader gone while the game waits"

# A device that takes nothing: the game's first words cannot be written, so
# nothing has been typed yet and there is no game to keep.
printf 'norte\nmira\n' | "$BIN" --plain --seed=1 --virtual-clock >/dev/full 2>err
estado=$?
[ "$estado" = 129 ] || fallo "exit status $estado on a full output"
! ls rescate-*.SAV >/dev/null 2>&1 || fallo "a rescue was kept of a game in which nothing was typed"
echo "ok"
