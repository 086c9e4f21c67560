#!/usr/bin/env bash
# Crash soak of the settings store (`make soak`; not part of `make test`). A game writes two keys with the same
# counter every frame and is killed with SIGKILL at a random moment, ROUNDS times (default 300). After each kill
# the store must pass SQLite's integrity check, hold both keys equal (a frame's writes are one transaction:
# never torn), never go below the counter before the round (never backwards), and hold at least the value of
# the last frame the game reported as done (no committed value lost).
# Each round is killed once the game has reported a frame drawn at random from the first nine tenths of the
# round, whatever the speed of the machine, so nearly every round is killed mid-write; the kill then lands at any
# point of a later frame's writes. A game that ends by itself with a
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

lastFrame() { # the last frame the game reported, 0 before the first
    tail -n 5 "$work/out.log" | grep -o '^  frame [0-9]*' | tail -1 | grep -o '[0-9]*' || echo 0
}

# Plays a round from counter $last and kills it once it has reported frame $1. Sets status.
play() {
    # Round after round the counter goes on from what the store holds.
    awk -v base="$last" -v n="$frames" 'BEGIN {
        for (i = 1; i <= n; i++) printf "setting-int Soak_A %d\nsetting-int Soak_B %d\nframes 1\n", base + i, base + i
    }' >"$work/soak.scenario"
    # Emptied here, before the game starts: the watch below must never read the last round's frames.
    : >"$work/out.log"
    # Line-buffered, so every "frame N" the game printed before the kill is in the log.
    stdbuf -oL "$sitework" run --verbose --data-dir "$data" "$work/soak.scenario" >"$work/out.log" 2>&1 &
    local game=$!
    while kill -0 "$game" 2>/dev/null && [ "$(lastFrame)" -lt "$1" ]; do sleep 0.005; done
    kill -KILL "$game" 2>/dev/null || true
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
finished=0
committed=0
last=0
start=$(date +%s)
window=$((frames * 9 / 10 > 0 ? frames * 9 / 10 : 1))
for round in $(seq 1 "$rounds"); do
    play $((1 + RANDOM % window))
    check
    if [ "$status" -eq 137 ]; then
        killed=$((killed + 1))
    else
        finished=$((finished + 1))
    fi
done

echo "soak: $rounds rounds of $frames frames in $(($(date +%s) - start)) s:" \
    "$killed killed mid-write, $finished finished first;" \
    "$committed frames committed (counter $last); $failures failures (lost, torn, backwards, damaged or not run)"
[ "$failures" -eq 0 ] && [ "$killed" -gt 0 ]
