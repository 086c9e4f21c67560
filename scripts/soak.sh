#!/usr/bin/env bash
# Crash soak of the settings store (`make soak`; not part of `make test`). A game writes two keys with the same
# counter every frame and is killed with SIGKILL at a random moment, ROUNDS times (default 300). After each kill
# the store must pass SQLite's integrity check, hold both keys equal (a frame's writes are one transaction:
# never torn), never go below the counter before the round (never backwards), and hold at least the value of
# the last frame the game reported as done (no committed value lost).
# A first round, played to its end, measures how long the game takes to start (to its first frame) and to run
# FRAMES frames; every later round is killed at a random moment in the first nine tenths of the time between the two, so nearly all are killed
# mid-write. A game that ends by itself with a
# failure (a scenario it cannot read, a store it cannot open) fails the soak: a game that never ran proves
# nothing. Usage: scripts/soak.sh SITEWORK
set -euo pipefail

sitework=$(realpath "$1")
rounds=${ROUNDS:-300}
frames=${FRAMES:-20000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
db=$data/settings.db
mkdir -p "$data"

stored() { # KEY -> the stored int, 0 when absent
    sqlite3 "$db" "SELECT coalesce((SELECT value FROM settings WHERE key = '$1'), 0)"
}

failures=0
fail() {
    echo "round $round: $*"
    failures=$((failures + 1))
}

now() { date +%s.%N; }

# Plays a round from counter $last; killed after $1 seconds, or else played to its end, noting when its first
# frame was done in $firstFrame. Sets status.
play() {
    # Round after round the counter goes on from what the store holds.
    awk -v base="$last" -v n="$frames" 'BEGIN {
        for (i = 1; i <= n; i++) printf "setting-int Soak_A %d\nsetting-int Soak_B %d\nframes 1\n", base + i, base + i
    }' >"$work/soak.scenario"
    # Line-buffered, so every "frame N" the game printed before the kill is in the log.
    stdbuf -oL "$sitework" run --verbose --data-dir "$data" "$work/soak.scenario" >"$work/out.log" 2>&1 &
    local game=$!
    if [ -n "$1" ]; then
        sleep "$1"
        kill -KILL "$game" 2>/dev/null || true
    else
        while kill -0 "$game" 2>/dev/null && ! grep -q '^  frame 1,' "$work/out.log"; do sleep 0.005; done
        firstFrame=$(now)
    fi
    status=0
    wait "$game" 2>/dev/null || status=$?
}

# The checks of one round, once the game is gone.
check() {
    reported=$(grep -o '^  frame [0-9]*' "$work/out.log" | tail -1 | grep -o '[0-9]*' || echo 0)
    if [ "$status" -ne 137 ] && [ "$status" -ne 0 ]; then
        fail "the game did not run (exit code $status): $(head -3 "$work/out.log")"
        return
    fi
    [ -f "$db" ] || { [ "$reported" -eq 0 ] || fail "no store after $reported frames"; return; }
    check=$(sqlite3 "$db" "PRAGMA integrity_check")
    [ "$check" = "ok" ] || fail "integrity check: $check"
    a=$(stored Soak_A)
    b=$(stored Soak_B)
    [ "$a" -eq "$b" ] || fail "torn: Soak_A $a, Soak_B $b"
    [ "$a" -ge "$last" ] || fail "backwards: $a after $last"
    [ "$a" -ge $((last + reported)) ] || fail "lost: $a, but frame $reported (value $((last + reported))) was done"
    [ "$status" -eq 137 ] || [ "$reported" -eq "$frames" ] || fail "the game ended after $reported of $frames frames"
    if ls "$data" | grep -q corrupt; then fail "a store was moved aside"; fi
    committed=$((committed + a - last))
    last=$a
}

killed=0
killedEarly=0
finished=0
committed=0
last=0
start=$(now)
round=1
play ""
startup=$(awk -v s="$start" -v e="$firstFrame" 'BEGIN { printf "%.3f", e - s }')
run=$(awk -v s="$start" -v e="$(now)" 'BEGIN { printf "%.3f", e - s }')
finished=1
check
[ "$failures" -eq 0 ] || exit 1
for round in $(seq 2 "$rounds"); do
    play "$(awk -v s="$startup" -v e="$run" -v r="$RANDOM" 'BEGIN { printf "%.3f", s + 0.9 * (e - s) * (r % 1000) / 1000 }')"
    check
    if [ "$status" -ne 137 ]; then
        finished=$((finished + 1))
    elif [ "$reported" -gt 0 ]; then
        killed=$((killed + 1))
    else
        killedEarly=$((killedEarly + 1))
    fi
done

echo "soak: $rounds rounds of $frames frames (first frame after $startup s, the last after $run s) in $(printf %.0f "$(awk -v s="$start" -v e="$(now)" 'BEGIN { print e - s }')") s:" \
    "$killed killed mid-write, $killedEarly killed before their first frame, $finished finished first;" \
    "$committed frames committed (counter $last); $failures failures (lost, torn, backwards, damaged or not run)"
[ "$failures" -eq 0 ] && [ "$killed" -gt 0 ]
