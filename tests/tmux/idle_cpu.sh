# The game waiting at the prompt sleeps: over ten idle seconds it uses
# less than 1 % of the processor.
source "$(dirname "$0")/common.bash"

arrancar --seed=1
hasta_el_prompt
PID=$(pid_del_juego)
[ -n "$PID" ] || fallo "no game process"
tiempo() { awk '{print $14 + $15}' "/proc/$PID/stat"; }
HZ=$(getconf CLK_TCK)
antes=$(tiempo)
sleep 10
despues=$(tiempo)
usado=$((despues - antes))
echo "processor time over 10 s idle: $usado ticks of 1/$HZ s"
# 1 % of 10 s.
[ "$usado" -lt $((HZ / 10)) ] || fallo "the idle game used $usado ticks in 10 s"
kill -TERM "$PID"
esperar_fin
echo "ok"
