#!/bin/sh
# Plays every career autopilot headless, each from a fresh install, and prints one line per mission: what the
# game logged when the mission was won (seconds used, the limit, the reward, the coins and the cash).
# Usage: scripts/career-autopilot.sh [SITEWORK]   (default build/app/sitework)
sitework=${1:-build/app/sitework}
status=0
for scenario in content/autopilot/mission*.scenario; do
    data=$(mktemp -d)
    output=$("$sitework" run --data-dir "$data" "$scenario" 2>&1)
    if [ $? -eq 0 ]; then
        echo "$output" | sed -n 's/^log: \(Mission [0-9]*: \)/\1/p'
    else
        echo "$output" | grep -v '^log:' >&2
        echo "$scenario: FAILED" >&2
        status=1
    fi
    rm -rf "$data"
done
exit $status
