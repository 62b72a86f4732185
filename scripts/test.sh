#!/usr/bin/env bash
# Checks the C++ sources against .clang-format, builds Quadview with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every test suite, builds the browser page and plays it in headless
# Chromium, then runs each fuzz target for its share of a bounded time on a copy of its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh test
bash scripts/check-format.sh
jobs=$(nproc)

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

# The web's libraries are built once into build/web-deps (a few minutes), then reused.
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
(cd tests/web && npm ci --ignore-scripts --no-audit --no-fund --silent)
node --test tests/web/browser.test.mjs

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
# The targets share QV_FUZZ_TOTAL_SECONDS (180 s by default, three targets' minute each), each at
# least 10 s, so that more targets do not make the stage longer; QV_FUZZ_SECONDS gives every target
# that time instead.
targets=()
for target in build/fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] && targets+=("$target")
done
share=$(( ${QV_FUZZ_TOTAL_SECONDS:-180} / ${#targets[@]} ))
seconds=${QV_FUZZ_SECONDS:-$(( share > 10 ? share : 10 ))}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
  name=${target##*/fuzz_}
  mkdir -p "$work/$name"
  cp -r "fuzz/corpus/$name/." "$work/$name/"
  echo "Fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -artifact_prefix="$work/" -print_final_stats=0 "$work/$name" 2>"$work/$name.log" \
    || { tail -50 "$work/$name.log"; echo "fuzz_$name found a failure"; exit 1; }
  grep -E "^Done|DONE" "$work/$name.log" | tail -1 || true
done
echo "All tests and fuzz runs passed."
