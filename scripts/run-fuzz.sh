#!/usr/bin/env bash
# Builds the libFuzzer targets (preset fuzz: clang, ASan + UBSan) and runs
# each one over its seed corpus for a bounded time, all side by side.
#
#   BRENNIC_FUZZ_SECONDS  seconds per target (default 60)
#
# New inputs are kept in build/fuzz/corpus/<target> (the committed seeds in
# fuzz/corpus are only read), findings go to build/fuzz/artifacts/<target>/
# and each run's output to build/fuzz/<target>.log. A crash, a sanitizer
# report, a violated property or a unit over 10 s fails the script; units
# over 1 s are listed as slow.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${BRENNIC_FUZZ_SECONDS:-60}
targets=(fuzz_plan_lines fuzz_calculate fuzz_contingency fuzz_stored_files fuzz_plan_document)
declare -A dictionary=(
  [fuzz_plan_lines]=fuzz/plan.dict
  [fuzz_calculate]=fuzz/plan.dict
  [fuzz_contingency]=fuzz/plan.dict
  [fuzz_stored_files]=fuzz/stored_files.dict
  [fuzz_plan_document]=fuzz/plan_document.dict
)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

run_target() {
  local target=$1
  local corpus=build/fuzz/corpus/$target
  local artifacts=build/fuzz/artifacts/$target
  mkdir -p "$corpus" "$artifacts"
  "build/fuzz/fuzz/$target" "$corpus" "fuzz/corpus/$target" \
    -dict="${dictionary[$target]}" -max_total_time="$seconds" -timeout=10 -report_slow_units=1 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" >"build/fuzz/$target.log" 2>&1
}

echo "Fuzzing ${targets[*]} for ${seconds} s each"
declare -A pid
for target in "${targets[@]}"; do
  run_target "$target" &
  pid[$target]=$!
done

failed=0
printf '%-20s %12s %10s %s\n' target executions slow outcome
for target in "${targets[@]}"; do
  outcome=ok
  wait "${pid[$target]}" || { outcome="FAILED (see build/fuzz/$target.log)"; failed=1; }
  log=build/fuzz/$target.log
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  slowest=$(sed -n 's/.*Slowest unit: \([0-9]*\) s:.*/\1/p' "$log" | tail -n 1)
  printf '%-20s %12s %10s %s\n' "$target" "${executions:-?}" "${slowest:+${slowest} s}" "$outcome"
done
if [ "$failed" -ne 0 ]; then
  echo "A target failed; the input that did it is in build/fuzz/artifacts/<target>/." >&2
fi
exit "$failed"
