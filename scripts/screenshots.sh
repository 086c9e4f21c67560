#!/bin/sh
# Redraws the README's pictures of the game: each docs/screenshots/NAME.png that has a window script
# tests/content/NAME.play is the last frame of that script, played under Xvfb at 1280 x 720 with Mesa's
# software OpenGL, on a data folder of its own (a fresh player).
# Usage: scripts/screenshots.sh [PROGRAM]   (default build/app/sitework)
set -eu
program=${1:-build/app/sitework}
cd "$(dirname "$0")/.."
[ -x "$program" ] || { echo "screenshots: no program at $program (make build-app)" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
status=0
for shot in docs/screenshots/*.png; do
    name=$(basename "$shot" .png)
    script=tests/content/$name.play
    [ -f "$script" ] || continue
    rm -rf "$data/$name" && mkdir -p "$data/$name"
    if SITEWORK_DATA_DIR="$data/$name" ALSOFT_DRIVERS=null LIBGL_ALWAYS_SOFTWARE=1 \
        xvfb-run -a -s '-screen 0 1280x720x24' "$program" play --script "$script" --screenshot "$shot" \
        >"$data/$name.log" 2>&1; then
        echo "screenshots: $shot"
    else
        echo "screenshots: $script failed:" >&2
        cat "$data/$name.log" >&2
        status=1
    fi
done
exit $status
