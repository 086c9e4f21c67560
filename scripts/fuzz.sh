#!/usr/bin/env bash
# Runs each libFuzzer target for SECONDS: first its regression inputs (every input that once crashed), then
# fresh fuzzing from the seed corpus. Usage: scripts/fuzz.sh SECONDS TARGET...  (run by `make fuzz`)
# FUZZ_SEED fixes libFuzzer's random seed (the smoke run in `make test` uses 1, so it is the same every time);
# 0 or unset lets libFuzzer pick one.
# Findings land in build-fuzz/findings/; copy one into fuzz/regressions/TARGET/ once it is fixed.
set -euo pipefail

seconds=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
mkdir -p "$build/findings" "$build/logs"

for target in "$@"; do
    binary=$build/fuzz/$target
    corpus=$build/corpus/$target
    log=$build/logs/$target.log
    mkdir -p "$corpus"
    regressions=("$root"/fuzz/regressions/"$target"/*)
    if [ -e "${regressions[0]}" ]; then
        "$binary" -runs=1 "${regressions[@]}" >"$log.regressions" 2>&1 ||
            { cat "$log.regressions"; echo "$target: a regression input fails again"; exit 1; }
    fi
    # The first corpus folder takes what the run learns; the project's seeds stay as they are.
    "$binary" -seed="${FUZZ_SEED:-0}" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/findings/$target-" "$corpus" "$root/fuzz/corpus/$target" >"$log" 2>&1 ||
        { tail -60 "$log"; echo "$target: finding in build-fuzz/findings/"; exit 1; }
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$')
    coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)
    echo "$target: $runs runs in $seconds s, $coverage, no finding"
done
