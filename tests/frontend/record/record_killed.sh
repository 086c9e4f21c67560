#!/bin/sh
# A recording whose program is killed (SIGKILL) mid-session keeps what was played: it replays headless up to
# where it stopped, and the clicks it kept land as they did.
# Usage: record_killed.sh SITEWORK WORK_FOLDER (run from the project root, under a display).
set -eu
sitework=$1
work=$2
here=tests/frontend/record
rm -rf "$work"
mkdir -p "$work"
recording=$work/killed.scenario

fail() {
    echo "record_killed: $*" >&2
    exit 1
}

"$sitework" play --data-dir "$work/played" --scene "$here/../fixtures/Recorded.json" \
    --script "$here/killed.session" --record "$recording" &
game=$!
# The session taps Go three times, then plays on; it is killed once the third tap and two seconds of play
# after it are written.
tries=0
until [ "$(grep -c '^click Canvas/Go\[1\]$' "$recording" 2>/dev/null)" = 3 ] &&
    [ "$(grep -c '^frames 60$' "$recording")" -ge 2 ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 600 ] || { kill -KILL "$game"; fail "the third tap and the play after it never reached the recording"; }
    sleep 0.1
done
kill -KILL "$game"
wait "$game" || true
echo "--- the recording as the kill left it"
cat "$recording"
grep -q '^# Where the session ended' "$recording" && fail "a killed session wrote its end"
# Replayed, then checked on the same data folder: the three taps fired the lamp three times.
"$sitework" run --data-dir "$work/replayed" "$recording" "$here/killed.after"
echo "record_killed: the cut-off recording replays up to where it stopped"
