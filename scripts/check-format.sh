#!/usr/bin/env bash
# Fails, listing the files, when a C++ source does not match .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=()
while IFS= read -r -d '' f; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done < <(git ls-files -z '*.cpp' '*.h')
if [ ${#bad[@]} -gt 0 ]; then
  printf '%s\n' "${bad[@]}"
  echo "${#bad[@]} files do not match .clang-format (fix: clang-format -i FILE)"
  exit 1
fi
echo "All C++ sources match .clang-format."
