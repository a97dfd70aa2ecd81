#!/usr/bin/env bash
# Without a display the program says how to run headless and ends with status 2.
#   no_display_test.sh PROGRAM
set -uo pipefail
out=$(timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u PC_HEADLESS -u SDL_VIDEODRIVER "$1" 2>&1 </dev/null)
status=$?
echo "status $status: $out"
[ "$status" -eq 2 ] || { echo "FAIL: expected exit status 2"; exit 1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "FAIL: expected one line"; exit 1; }
[[ "$out" == *PC_HEADLESS=1* ]] || { echo "FAIL: the message does not name PC_HEADLESS=1"; exit 1; }
