#!/usr/bin/env bash
# The X server goes away under a program in a window: while it runs, and while it ends on
# an interrupt. Each time the program must be gone within 2 s (no hang, no spin); a lost
# display is one line on stderr and exit status 1. Rounds run five at a time, each on an
# X server of its own, to meet the race at different moments.
#   display_loss_test.sh PROGRAM WORKDIR [ROUNDS]
set -uo pipefail
program=$1 work=$2 rounds=${3:-20}
rm -rf "$work"
mkdir -p "$work"
export PC_HEADLESS=0

# Starts an X server; prints its pid and display number. Without -noreset the server resets
# when its last client (an xdotool search) leaves, and refuses the program connecting then.
start_x() {
    local fd_file=$1
    : >"$fd_file"
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 640x480x24 3>"$fd_file" >/dev/null 2>&1 &
    local x=$!
    for _ in $(seq 100); do
        [ -s "$fd_file" ] && { echo "$x $(head -1 "$fd_file")"; return 0; }
        sleep 0.05
    done
    kill -9 $x 2>/dev/null
    return 1
}

# Waits up to 5 s until process $1 has a visible window on display $2.
wait_for_window() {
    for _ in $(seq 100); do
        DISPLAY=":$2" xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1 && return 0
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

# One run: $1 names it; $2 is "lost" (the server dies) or "interrupt" (SIGTERM, then the
# server dies); $3 is how long the program runs in its window first. Prints FAIL lines.
run() {
    local name=$1 how=$2 settle=$3 x display pid status=0
    read -r x display < <(start_x "$work/$name.display") || { echo "FAIL $name: no X server"; return; }
    DISPLAY=":$display" "$program" >"$work/$name.out" 2>"$work/$name.err" &
    pid=$!
    if ! wait_for_window $pid "$display"; then
        echo "FAIL $name: no window appeared; stderr: $(cat "$work/$name.err")"
        kill -9 $pid $x 2>/dev/null
        return
    fi
    sleep "$settle"
    [ "$how" = interrupt ] && kill -TERM $pid
    kill -TERM $x
    for _ in $(seq 40); do
        kill -0 $pid 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 $pid 2>/dev/null; then
        echo "FAIL $name: still running 2 s after the display went ($(ps -o stat=,time= -p $pid))"
        kill -9 $pid
        wait $pid 2>/dev/null
        wait $x 2>/dev/null
        return
    fi
    wait $pid || status=$?
    wait $x 2>/dev/null
    local lines
    lines=$(wc -l <"$work/$name.err")
    if [ "$how" = lost ]; then
        [ "$status" -eq 1 ] || echo "FAIL $name: exit status $status (expected 1)"
        [ "$lines" -eq 1 ] || echo "FAIL $name: $lines lines on stderr (expected 1): $(cat "$work/$name.err")"
        grep -q display "$work/$name.err" || echo "FAIL $name: stderr does not name the display"
    else
        [ "$status" -eq 0 ] || [ "$status" -eq 1 ] || echo "FAIL $name: exit status $status"
        [ "$lines" -le 1 ] || echo "FAIL $name: $lines lines on stderr: $(cat "$work/$name.err")"
    fi
}

for ((first = 1; first <= rounds; first += 5)); do
    for ((r = first; r < first + 5 && r <= rounds; ++r)); do
        settle=0.$((2 + r % 5))
        { run "lost-$r" lost "$settle"; run "interrupt-$r" interrupt "$settle"; } >"$work/round-$r.log" &
    done
    wait
done
cat "$work"/round-*.log >"$work/all.log"
if grep -q FAIL "$work/all.log"; then
    cat "$work/all.log"
    exit 1
fi
echo "$rounds rounds: the program ended within 2 s each time the display went"
