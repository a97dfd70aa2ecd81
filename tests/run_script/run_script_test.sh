#!/usr/bin/env bash
# ./run with no name, or a name that is no program, lists the thirty programs from the
# source tree and ends with status 2 before any build: run here on a copy of the script
# and the program trees alone, with no build folder and no build scripts.
#   run_script_test.sh SOURCE_DIR
set -uo pipefail
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cp -r "$1/run" "$1/demos3d" "$1/effects" "$1/animation" "$1/primitives" "$tree/"

expected="blockshift circlepal cubemenu cubemenuplain cubespin fadehalf fadeloop fadeswap fadeswapb fontscroll
letterfly letterflyplus letterflysolid linefan linefanalt linefanonce mergepic palettecubes panlogo pixelplot
plasmafx ringtrail shapemenu spiraltables starfly starflylogo toasterfly virtscreen zoompic zoomtrail"
expected=$(echo $expected)

fail=0
check() {  # check FIRST-LINE ARGS...
  local first=$1
  shift
  local out status
  out=$("$tree/run" "$@" 2>&1 </dev/null)
  status=$?
  local listed
  listed=$(echo $(tail -n +2 <<<"$out"))
  if [ "$status" -ne 2 ] || [ "$(head -1 <<<"$out")" != "$first" ] || [ "$listed" != "$expected" ]; then
    echo "FAIL: ./run $* gave status $status:"
    echo "$out"
    fail=1
  fi
}
check "usage: ./run NAME, where NAME is one of these programs:"
check "usage: ./run NAME, where NAME is one of these programs:" plasmafx starfly
check "no program named 'nosuch'; the programs are:" nosuch
check "no program named 'common'; the programs are:" common
check "no program named 'Plasmafx'; the programs are:" Plasmafx
check "no program named '-h'; the programs are:" -h
[ -e "$tree/build" ] && { echo "FAIL: a build folder was made"; fail=1; }
exit $fail
