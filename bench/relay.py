#!/usr/bin/env python3
"""A pty between the terminal it runs in and a program, which keeps what the
program writes to its terminal and when.

    relay.py LOG -- program [arguments...]

The program gets a terminal of its own, of the size of ours; keys typed
here reach it unchanged and what it writes reaches us unchanged.  Beside
that, LOG receives every byte the program wrote, and LOG.idx one line per
event, with times on the system's monotonic clock in nanoseconds:

    start T PID        the program was started with this process id
    out T BYTES        it had written BYTES bytes in all by time T
    exit T STATUS CPU_US MAXRSS_KB   it ended (its CPU time and peak memory)

The benchmark starts it in a tmux pane, so that tmux is the terminal the
game draws on and the relay counts only the game's own bytes.
"""
import errno
import fcntl
import os
import select
import sys
import termios
import time
import tty


def main():
    log_path = sys.argv[1]
    if len(sys.argv) < 4 or sys.argv[2] != "--":
        sys.exit("usage: relay.py LOG -- program [arguments...]")
    cmd = sys.argv[3:]
    log = open(log_path, "wb", buffering=0)
    idx = open(log_path + ".idx", "w", buffering=1)

    size = fcntl.ioctl(0, termios.TIOCGWINSZ, b"\0" * 8)
    master, slave = os.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, size)
    # Our own terminal passes every byte through untouched.
    saved = termios.tcgetattr(0)
    tty.setraw(0)
    t0 = time.monotonic_ns()
    pid = os.fork()
    if pid == 0:
        os.close(master)
        os.setsid()
        fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
        for fd in (0, 1, 2):
            os.dup2(slave, fd)
        if slave > 2:
            os.close(slave)
        try:
            os.execvp(cmd[0], cmd)
        finally:
            os._exit(127)
    os.close(slave)
    idx.write(f"start {t0} {pid}\n")

    total = 0
    try:
        while True:
            r, _, _ = select.select([master, 0], [], [])
            if master in r:
                try:
                    data = os.read(master, 65536)
                except OSError as e:
                    if e.errno != errno.EIO:
                        raise
                    data = b""
                if not data:
                    break
                now = time.monotonic_ns()
                log.write(data)
                total += len(data)
                idx.write(f"out {now} {total}\n")
                os.write(1, data)
            if 0 in r:
                keys = os.read(0, 4096)
                if keys:
                    os.write(master, keys)
    finally:
        _, status, usage = os.wait4(pid, 0)
        now = time.monotonic_ns()
        cpu = int((usage.ru_utime + usage.ru_stime) * 1e6)
        idx.write(f"exit {now} {os.waitstatus_to_exitcode(status)} {cpu} {usage.ru_maxrss}\n")
        termios.tcsetattr(0, termios.TCSADRAIN, saved)


if __name__ == "__main__":
    main()
