#!/bin/sh
# Mission 1 played in the window with --record; the recording replayed headless and in the window reaches the
# same stored progress and the same car position (the recording's own expectations), and edited into
# nonsense it is refused at its line.
# Usage: record_replay.sh SITEWORK WORK_FOLDER (run from the project root, under a display).
set -eu
sitework=$1
work=$2
here=tests/frontend/record
rm -rf "$work"
mkdir -p "$work"
recording=$work/mission01.scenario

fail() {
    echo "record_replay: $*" >&2
    exit 1
}

"$sitework" run --data-dir "$work/played" "$here/mission01.start"
"$sitework" play --data-dir "$work/played" --scene GamePlay --script "$here/mission01.session" \
    --record "$recording" --screenshot "$work/played.png"
echo "--- the recording"
cat "$recording"
grep -qx 'press Canvas/Controls/CarControls/Race' "$recording" || fail "the held throttle was not recorded"
grep -qx 'hold-key UpArrow' "$recording" || fail "the up arrow was not recorded"
grep -qx 'click Canvas/ContractPanel/Sign' "$recording" || fail "the contract's Sign was not recorded"
grep -qx 'expect-setting-int T_Levels 2' "$recording" || fail "the mission was not won"
grep -q '^expect-position Levels/Level1/Car ' "$recording" || fail "the car's position was not recorded"

echo "--- replayed headless"
"$sitework" run --data-dir "$work/headless" "$recording"
echo "--- replayed in the window"
"$sitework" play --data-dir "$work/window" --script "$recording" --screenshot "$work/replayed.png"

echo "--- edited into nonsense"
sed -e 's/^hold-key UpArrow$/hold-key/' -e 's/^frames 24$/frames soon/' "$recording" >"$work/broken.scenario"
status=0
"$sitework" run --data-dir "$work/broken" "$work/broken.scenario" 2>"$work/broken.err" || status=$?
cat "$work/broken.err"
[ "$status" -eq 2 ] || fail "a broken recording exited $status, not 2"
grep -q "broken.scenario:[0-9]*: missing KEY (usage: hold-key KEY)" "$work/broken.err" ||
    fail "the missing key was not named at its line"
grep -q "broken.scenario:[0-9]*: N must be a whole number, found soon" "$work/broken.err" ||
    fail "the bad wait was not named at its line"
[ ! -e "$work/broken/settings.db" ] || fail "a part of the broken recording ran"
echo "record_replay: the recording replays headless and in the window"
