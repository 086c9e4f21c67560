#!/bin/sh
# Mission 1 played in the window with --record; the recording replayed headless and in the window reaches the
# same stored progress and the same car position (the recording's own expectations), and edited into
# nonsense it is refused at its lines. A rewarded video watched on the stand-in replays the same way.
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

# A session played in the window from SCENE after NAME.start, recorded, then replayed headless and in the
# window on fresh data folders: each replay must meet the recording's own expectations.
record_and_replay() {
    name=$1
    "$sitework" run --data-dir "$work/$name-played" "$here/$name.start"
    "$sitework" play --data-dir "$work/$name-played" --scene "$2" --script "$here/$name.session" \
        --record "$work/$name.scenario" --screenshot "$work/$name-played.png"
    echo "--- the recording of $name"
    cat "$work/$name.scenario"
    grep -q '^# Where the session ended' "$work/$name.scenario" || fail "$name: the recording has no end"
    echo "--- $name replayed headless"
    "$sitework" run --data-dir "$work/$name-headless" "$work/$name.scenario"
    echo "--- $name replayed in the window"
    "$sitework" play --data-dir "$work/$name-window" --script "$work/$name.scenario" \
        --screenshot "$work/$name-replayed.png"
    cmp -s "$work/$name-played.png" "$work/$name-replayed.png" || fail "$name: the window replay ends on another picture"
}

record_and_replay mission01 GamePlay
grep -qx 'press Canvas/Controls/CarControls/Race' "$recording" || fail "the held throttle was not recorded"
grep -qx 'hold-key UpArrow' "$recording" || fail "the up arrow was not recorded"
grep -qx 'click Canvas/ContractPanel/Contract/Sign' "$recording" || fail "the contract's Sign was not recorded"
grep -qx 'expect-setting-int T_Levels 2' "$recording" || fail "the mission was not won"
grep -q '^expect-position Levels/Level1/Car ' "$recording" || fail "the car's position was not recorded"

record_and_replay ad_video Splash
grep -qx 'ad-finish' "$work/ad_video.scenario" || fail "the stand-in's end of the video was not recorded"
grep -qx 'expect-setting-int Cash 1200' "$work/ad_video.scenario" || fail "the video did not pay"

echo "--- edited into nonsense"
sed -e 's/^hold-key UpArrow$/hold-key/' -e '0,/^frames [0-9]*$/s//frames soon/' "$recording" >"$work/broken.scenario"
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
