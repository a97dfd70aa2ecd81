#!/usr/bin/env bash
# Runs a program in a real window on a virtual X display: the window shows the frame the
# program draws, letterboxed at 4:3 in three window sizes, and whole after Alt+Enter to
# fullscreen and back (there is no window manager); a key typed into the window ends the
# program with status 0; so does an interrupt.
#   window_test.sh PROGRAM WINDOW_CHECK WORKDIR
# The program draws a picture and waits for a key.
set -euo pipefail
program=$1 check=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
export PC_HEADLESS=0

fail() { echo "FAIL: $*"; exit 1; }
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null' EXIT

# The frame the window should show, from a headless run one second in.
PC_HEADLESS=1 PC_CAPTURE="$work/expected" PC_CAPTURE_AT=70 PC_KEYS="+2s x" "$program" >/dev/null \
    || fail "headless run of the program failed"
expected=$(ls "$work"/expected/*.png | head -1)

# Waits until the window of process $1 is mapped; prints its id.
find_window() {
    for _ in $(seq 300); do
        if id=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1) && [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# Screenshots window $1 until it shows the expected picture (the program may still be
# drawing, the window still settling after a resize).
expect_picture() {
    local shot="$work/$2.xwd"
    for _ in $(seq 150); do
        xwd -silent -id "$1" -out "$shot" && "$check" "$expected" "$shot" >"$work/$2.log" && {
            cat "$work/$2.log"
            return 0
        }
        sleep 0.1
    done
    cat "$work/$2.log"
    fail "the window does not show the picture ($2)"
}

# Waits up to 15 s for process $1 to end; sets status to its exit status.
wait_for_exit() {
    for _ in $(seq 150); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$1" 2>/dev/null && { kill -9 "$1"; fail "the program did not end"; }
    status=0
    wait "$1" || status=$?
    pid=
}

"$program" >"$work/window.out" 2>&1 &
pid=$!
win=$(find_window $pid) || fail "no window appeared"
expect_picture "$win" default
xdotool windowsize --sync "$win" 1000 500 || xdotool windowsize "$win" 1000 500
expect_picture "$win" wide
xdotool windowsize --sync "$win" 500 700 || xdotool windowsize "$win" 500 700
expect_picture "$win" tall
xdotool windowfocus --sync "$win"

# Prints the size of window $1 once it is $2 (waiting up to 5 s for it).
size_becomes() {
    local size
    for _ in $(seq 50); do
        size=$(xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p')
        [ "$size" = "$2" ] && break
        sleep 0.1
    done
    echo "$size"
}
xdotool key alt+Return
screen=$(xdotool getdisplaygeometry | tr ' ' x)
size=$(size_becomes "$win" "$screen")
[ "$size" = "$screen" ] || fail "in fullscreen the window is $size (expected $screen)"
expect_picture "$win" fullscreen
xdotool key alt+Return
size=$(size_becomes "$win" 500x700)
[ "$size" = 500x700 ] || fail "back from fullscreen the window is $size (expected 500x700)"
expect_picture "$win" windowed

xdotool key --delay 50 x
wait_for_exit $pid
[ "$status" -eq 0 ] || fail "exit status $status after the key (expected 0)"
echo "the key ended the program with status 0"

"$program" >"$work/interrupt.out" 2>&1 &
pid=$!
find_window $pid >/dev/null || fail "no window appeared for the interrupt run"
kill -INT $pid
wait_for_exit $pid
[ "$status" -eq 0 ] || fail "exit status $status after an interrupt (expected 0)"
echo "an interrupt ended the program with status 0"
