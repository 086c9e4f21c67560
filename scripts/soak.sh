#!/usr/bin/env bash
# Crash soak of the settings store (`make soak`; not part of `make test`). A game writes two keys with the same
# counter every frame and is killed with SIGKILL at a random moment, ROUNDS times (default 300). After each kill
# the store must pass SQLite's integrity check, hold both keys equal (a frame's writes are one transaction:
# never torn), never go below the counter before the round (never backwards), and hold at least the value of
# the last frame the game reported as done (no committed value lost). Usage: scripts/soak.sh SITEWORK
set -euo pipefail

sitework=$(realpath "$1")
rounds=${ROUNDS:-300}
frames=${FRAMES:-4000}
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

killed=0
finished=0
committed=0
start=$(date +%s)
last=0
for round in $(seq 1 "$rounds"); do
    # Round after round the counter goes on from what the store holds.
    awk -v base="$last" -v n="$frames" 'BEGIN {
        for (i = 1; i <= n; i++) printf "setting-int Soak_A %d\nsetting-int Soak_B %d\nframes 1\n", base + i, base + i
    }' >"$work/soak.scenario"
    # Line-buffered, so every "frame N" the game printed before the kill is in the log.
    stdbuf -oL "$sitework" run --verbose --data-dir "$data" "$work/soak.scenario" >"$work/out.log" 2>&1 &
    game=$!
    sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 0.05 + (r % 600) / 1000 }')"
    if kill -KILL "$game" 2>/dev/null; then
        killed=$((killed + 1))
    else
        finished=$((finished + 1))
    fi
    wait "$game" 2>/dev/null || true

    reported=$(grep -o '^  frame [0-9]*' "$work/out.log" | tail -1 | grep -o '[0-9]*' || echo 0)
    [ -f "$db" ] || { [ "$reported" -eq 0 ] || fail "no store after $reported frames"; continue; }
    check=$(sqlite3 "$db" "PRAGMA integrity_check")
    [ "$check" = "ok" ] || fail "integrity check: $check"
    a=$(stored Soak_A)
    b=$(stored Soak_B)
    [ "$a" -eq "$b" ] || fail "torn: Soak_A $a, Soak_B $b"
    [ "$a" -ge "$last" ] || fail "backwards: $a after $last"
    [ "$a" -ge $((last + reported)) ] || fail "lost: $a, but frame $reported (value $((last + reported))) was done"
    ls "$data" | grep -q corrupt && fail "a store was moved aside"
    committed=$((committed + a - last))
    last=$a
done

echo "soak: $rounds rounds in $(($(date +%s) - start)) s, $killed killed mid-run, $finished finished first;" \
    "$committed frames committed (counter $last); $failures failures (lost, torn, backwards or damaged)"
[ "$failures" -eq 0 ]
