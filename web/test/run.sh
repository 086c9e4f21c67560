#!/usr/bin/env bash
# The browser build's tests (make web-test): the scenarios under Node with the career lines compared with the
# desktop build's, the window scripts and the smoke test in headless Chromium. Each prints "N passed, N failed";
# all three run, and the exit code says whether all passed. Installs puppeteer-core and pngjs from the committed
# lock file when they are missing. Usage: web/test/run.sh BUILD_WEB DESKTOP_SITEWORK [JOBS] [all|scripts|node];
# "scripts" runs the scenarios and the window scripts, "node" the scenarios only.
set -uo pipefail
build=$(cd "$1" && pwd)
desktop=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
jobs=${3:-4}
parts=${4:-all}
cd "$(dirname "$0")"
if [ ! -d node_modules/puppeteer-core ] || [ ! -d node_modules/pngjs ]; then
    npm ci --no-audit --no-fund || exit 1
fi
mkdir -p "$build/screenshots"
status=0
timed() {
    local started=$SECONDS
    "$@" || status=1
    echo "($(($SECONDS - started)) s)"
}
timed node scenarios.mjs "$build" "$desktop" "$jobs"
if [ "$parts" = node ]; then
    exit $status
fi
# SwiftShader draws on the CPU: two pages at a time are plenty on a small machine.
timed node windows.mjs "$build" 2
if [ "$parts" = scripts ]; then
    exit $status
fi
timed node smoke.mjs "$build"
exit $status
