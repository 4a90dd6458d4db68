#!/usr/bin/env bash
# The real binary in a real terminal: the first location is shown, a typed
# command is answered, and FIN gives the terminal back.
set -u
bin=$(realpath "$1")
command -v tmux >/dev/null 2>&1 || exit 77
sock="tlv-spine-$$"
t() { tmux -L "$sock" "$@"; }
trap 't kill-server >/dev/null 2>&1' EXIT
dir=$(mktemp -d)
t -f /dev/null new-session -d -s s -x 80 -y 25 "cd $dir && TERM=xterm-256color '$bin' /P --seed=3; echo FIN-ESTADO=\$?; sleep 30"
wait_for() {  # text, seconds
  for _ in $(seq 1 $(( $2 * 10 ))); do
    t capture-pane -p -t s | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "no apareció: $1"; t capture-pane -p -t s; return 1
}
wait_for "TLV:>" 10 || exit 1
t capture-pane -p -t s | grep -qF "Wina" || { echo "falta la descripción"; t capture-pane -p -t s; exit 1; }
t send-keys -t s "saltar a la cueva" Enter
wait_for "No te entiendo..." 5 || exit 1
# The prompt stands on the bottom row.
t capture-pane -p -t s | tail -n 1 | grep -qF "TLV:>" || { echo "el indicador no está abajo"; t capture-pane -p -t s; exit 1; }
t send-keys -t s "fin" Enter
wait_for "(S/N)" 5 || exit 1
t send-keys -t s "s"
wait_for "FIN-ESTADO=0" 10 || exit 1
exit 0
