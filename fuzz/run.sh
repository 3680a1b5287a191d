#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for
# the given seconds (default 30) from the seed corpus in fuzz/corpus/<target>.
# New inputs go to a scratch corpus in build-fuzz/, not into the repository;
# a crash leaves its input in build-fuzz/ and fails the script.
#
#   bash fuzz/run.sh [SECONDS] [TARGET...]     targets: answer_reading entry_field numbers
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(answer_reading entry_field numbers)
build=build-fuzz

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCURVEPARK_FUZZ=ON -DCURVEPARK_SDL=OFF -DCURVEPARK_TESTS=OFF >/dev/null
cmake --build "$build" --target "${targets[@]/%/_fuzz}"

status=0
for t in "${targets[@]}"; do
  scratch="$build/corpus/$t"
  mkdir -p "$scratch" "$build/findings/$t"
  log="$build/$t.log"
  echo "== $t: ${seconds} s"
  if ! "$build/fuzz/${t}_fuzz" -max_total_time="$seconds" -max_len=256 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/findings/$t/" "$scratch" "fuzz/corpus/$t" >"$log" 2>&1; then
    echo "FAILED: $t (see $log and $build/findings/$t/)"
    tail -40 "$log"
    status=1
  fi
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)|^#[0-9]+.*DONE' "$log" || true
done
exit $status
