#!/usr/bin/env bash
# What the window costs in a real window under Xvfb, beside a reference PC emulator
# measured in the same run.
#   bench/window/window_cpu.sh [--rounds N] BIN_DIR...
# BIN_DIR is a folder of built programs (build/release/bin); their sample data is in
# BIN_DIR/../data, the benchmark's probe and first-picture timer in BIN_DIR/../bench (or
# BIN_DIR). For each folder and each case below, in each round:
#   - CPU time (utime + stime of all its threads, read at ns resolution from schedstat)
#     over 10 s after 2 s of start-up, in a 960x720 window (the default size);
#   - peak RSS (VmHWM) at the end of those 12 s;
#   - the time from start until the window first shows a pixel that is not black;
#   - the same program headless for 10 emulated seconds: what the emulation alone costs.
# In the same round DOSBox from Debian (a generic PC emulator, used only as a reference:
# machine=vgaonly, no sound, its default surface output in a 640x400 window) runs
# retrace.asm, a DOS program of ours that waits for each retrace on port 3DAh and changes
# one pixel a frame. Each case prints its CPU as a ratio to that round's DOSBox run, with the
# target: at most 1/5 for a program paced by the retrace, 1/20 at a key wait. The summary
# gives the median of the rounds.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
rounds=3
if [ "${1:-}" = --rounds ]; then
    rounds=$2
    shift 2
fi
[ $# -ge 1 ] || { echo "usage: $0 [--rounds N] BIN_DIR..." >&2; exit 2; }
dirs=()
for d in "$@"; do dirs+=("$(cd "$d" && pwd)"); done

# What it needs, from Debian.
need=()
for p in xvfb dosbox nasm; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
    sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd=sudo
    $sudo_cmd apt-get update >/dev/null
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${need[@]}" >/dev/null
fi

work=$(mktemp -d)
xpid=
cleanup() {
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/dos"
nasm -f bin -o "$work/dos/RETRACE.COM" "$here/retrace.asm"
cat >"$work/dosbox.conf" <<EOF
[sdl]
output=surface
[dosbox]
machine=vgaonly
[render]
scaler=normal2x
[mixer]
nosound=true
[autoexec]
mount c $work/dos
c:
RETRACE.COM
EOF

Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -br -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -1 "$work/display")"
export PC_HEADLESS=0

# name | program | kind: paced (by the retrace) or wait (for a key)
cases=(
    "starfly|starfly|paced"
    "cubespin|cubespin|paced"
    "toasterfly|toasterfly|paced"
    "retrace probe|bench_window_probe|paced"
    "key wait, text|pixelplot|wait"
    "key wait, picture|mergepic|wait"
)

cpu_ns() {
    local sum=0 run rest
    for t in /proc/"$1"/task/*/schedstat; do
        read -r run rest <"$t" || continue
        sum=$((sum + run))
    done
    echo "$sum"
}

# Runs command "$@" (in the current folder) for 12 s; prints "CPU_NS RSS_KB".
measure() {
    "$@" >/dev/null 2>&1 &
    local pid=$! a b rss
    sleep 2
    a=$(cpu_ns $pid)
    sleep 10
    b=$(cpu_ns $pid)
    rss=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' /proc/$pid/status)
    kill -TERM $pid
    for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    kill -KILL $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    echo "$((b - a)) $rss"
}

# CPU ns of 10 emulated seconds of program $1 headless (clock ticks of 10 ms: the run takes
# many of them).
headless_ns() {
    local me=$BASHPID before after
    before=$(awk '{print $16 + $17}' /proc/$me/stat)
    PC_HEADLESS=1 PC_BUDGET=10 PC_KEYS='+20s x' "$1" >/dev/null 2>&1 || true
    after=$(awk '{print $16 + $17}' /proc/$me/stat)
    echo $(((after - before) * 10000000))
}

# Program $2 of build folder $1: a program in BIN_DIR, or one of this benchmark's own in the
# build tree's bench folder beside it.
find_program() {
    local p
    for p in "$1/$2" "$1/../bench/$2"; do
        [ -x "$p" ] && { echo "$p"; return 0; }
    done
    return 1
}

first_picture=-
for d in "${dirs[@]}"; do
    first_picture=$(find_program "$d" bench_first_picture) && break
    first_picture=-
done

results="$work/results"
: >"$results"
percent() { awk -v ns="$1" 'BEGIN { printf "%.2f", ns / 1e8 }'; }  # of a core over 10 s

for ((round = 1; round <= rounds; ++round)); do
    read -r dosbox_ns dosbox_rss < <(cd "$work" && measure env SDL_AUDIODRIVER=dummy dosbox -conf "$work/dosbox.conf" -noconsole)
    echo "round $round: DOSBox $(percent "$dosbox_ns") % of a core, peak RSS $((dosbox_rss / 1024)) MB"
    echo "dosbox - $round $dosbox_ns $dosbox_rss - -" >>"$results"
    for dir in "${dirs[@]}"; do
        for c in "${cases[@]}"; do
            IFS='|' read -r name program kind <<<"$c"
            exe=$(find_program "$dir" "$program") || continue
            cd "$dir/../data"
            read -r ns rss < <(measure "$exe")
            first=$("$first_picture" 5 "$exe" 2>/dev/null || echo -)
            alone=$(headless_ns "$exe")
            ratio=$(awk -v a="$ns" -v b="$dosbox_ns" 'BEGIN { printf "%.3f", a / b }')
            printf '  %-60s %6s %% of a core = %5s of DOSBox, peak RSS %5.1f MB, first picture %s s, headless %s %%\n' \
                "$dir: $name" "$(percent "$ns")" "$ratio" "$(awk -v k="$rss" 'BEGIN { print k / 1024 }')" \
                "$first" "$(percent "$alone")"
            echo "${name// /_} $dir $round $ns $rss $first $alone $kind $ratio" >>"$results"
        done
    done
done

echo
echo "Median of $rounds rounds (CPU in % of a core; ratio to the same round's DOSBox run; target"
echo "1/5 = 0.200 paced by the retrace, 1/20 = 0.050 at a key wait; RSS target 20 MB, first"
echo "picture 0.1 s):"
awk -v rounds="$rounds" '
function median(list, n,    i, j, t, a, all) {
    n = 0
    split(list, all, " ")
    for (i in all) if (all[i] != "-") a[++n] = all[i]  # a run whose first picture was not seen
    if (n == 0) return "-"
    for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
$1 == "dosbox" { dos = dos " " $4; next }
{
    key = $2 "|" $1
    if (!(key in seen)) { seen[key] = 1; order[++n] = key; kind[key] = $8 }
    cpu[key] = cpu[key] " " $4; ratio[key] = ratio[key] " " $9
    rss[key] = rss[key] " " $5; first[key] = first[key] " " $6; alone[key] = alone[key] " " $7
}
END {
    printf "%-60s %7s %7s %7s %9s %8s %9s\n", "", "CPU", "ratio", "target", "peak RSS", "first", "headless"
    printf "%-60s %7.2f\n", "DOSBox, retrace.asm", median(dos) / 1e8
    for (i = 1; i <= n; ++i) {
        k = order[i]; split(k, part, "|"); name = part[2]; gsub("_", " ", name)
        f = median(first[k])
        printf "%-60s %7.2f %7.3f %7.3f %6.1f MB %7ss %8.2f\n", part[1] ": " name, median(cpu[k]) / 1e8,
               median(ratio[k]), kind[k] == "paced" ? 0.2 : 0.05, median(rss[k]) / 1024,
               f == "-" ? f : sprintf("%.3f", f), median(alone[k]) / 1e8
    }
}' "$results"
