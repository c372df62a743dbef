#!/usr/bin/env bash
# Runs clang-tidy, as .clang-tidy configures it, over src, tools and tests, and fails on any finding.
# Arguments narrow the run to the files whose path matches one of them, e.g. scripts/tidy.sh src/economy/
# Debian 12's clang-tidy cannot compile the range views of g++ 12's library, nor a lambda that uses a structured
# binding: a file with either is reported as an error, so such loops are written plainly.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/prepare.sh

install_missing_packages
build release

# clang cannot read the precompiled headers of g++, so it is given their text, copied where no .gch sits beside it.
# The two g++ flags that go with them, and g++'s own warning names, mean nothing to clang.
db=build/tidy
mkdir -p "$db"
commands=$(<build/release/compile_commands.json)
for header in build/release/*/CMakeFiles/*.dir/cmake_pch.hxx; do
    copy=$db/$(basename "$(dirname "$header")" .dir).hxx
    cp "$header" "$copy"
    commands=${commands//"$PWD/$header"/"$PWD/$copy"}
done
sed -e 's/ -Winvalid-pch//; s/ -fpch-preprocess//' <<<"$commands" >"$db/compile_commands.json"

step "Running clang-tidy"
paths=("$PWD/(src|tools|tests)/")
(($#)) && paths=("${@/#/$PWD/}")
status=0
nice -n 10 run-clang-tidy -quiet -p "$db" -j "${TIDY_JOBS:-$(nproc)}" -extra-arg=-Wno-unknown-warning-option "${paths[@]}" \
    >"$db/output.txt" 2>&1 || status=$?

# Colours off; a header's findings come once for each file that includes it.
sed 's/\x1b\[[0-9;]*m//g' "$db/output.txt" | grep -E '^/.*: (warning|error): ' | sort -u >"$db/findings.txt" || true
if [[ -s $db/findings.txt ]]; then
    cat "$db/findings.txt"
    sed -E 's/.*\[([^]]+)\]$/\1/' "$db/findings.txt" | sort | uniq -c | sort -rn
    fail "clang-tidy has $(wc -l <"$db/findings.txt") findings; the whole output is in $db/output.txt"
fi
grep -q -- "-p=$db" "$db/output.txt" || fail "no file matches ${*:-src, tools or tests}"
((status == 0)) || fail "clang-tidy did not run through; see $db/output.txt"
echo "clang-tidy found nothing."
