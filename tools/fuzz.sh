#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each for a given time.
#
#   tools/fuzz.sh [seconds per target] [target ...]
#
# Each target starts from a corpus seeded with the files of resources/ and tests/data that it
# reads; the corpus grows in build-fuzz/corpus/<target>, never in the source tree. Findings are
# written to build-fuzz/findings/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
# Every target the seeds file lists (fuzz/seeds: a target's name, then its seeds).
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < <(grep -v '^#' "$root/fuzz/seeds" | awk 'NF { print $1 }')

source "$root/tools/setup.sh"
QV_PACKAGES="$QV_PACKAGES clang libclang-rt-14-dev"
qv_install_missing

build="$root/build-fuzz"
flags="-g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF -DQV_BUILD_FUZZ=ON -DCMAKE_COMPILE_WARNING_AS_ERROR="${QV_WERROR:-OFF}" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"

# The seed files of a target, as fuzz/seeds lists them (patterns expanded here).
seeds_of() {
    local pattern patterns
    read -r -a patterns <<<"$(awk -v t="$1" '$1 == t { $1 = ""; print }' "$root/fuzz/seeds")"
    for pattern in "${patterns[@]}"; do
        # shellcheck disable=SC2086
        echo "$root"/$pattern
    done
}

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$build/findings"
status=0
for t in "${targets[@]}"; do
    corpus="$build/corpus/$t"
    mkdir -p "$corpus"
    for f in $(seeds_of "$t"); do
        [ -f "$f" ] && cp -n "$f" "$corpus/" 2>/dev/null || true
    done
    echo "== $t for ${seconds}s"
    if ! "$build/fuzz/$t" -max_total_time="$seconds" -max_len=262144 -timeout=10 \
        -rss_limit_mb=4096 -artifact_prefix="$build/findings/$t-" -print_final_stats=1 \
        "$corpus" 2>"$build/findings/$t.log"; then
        echo "   $t found a problem: see $build/findings/$t.log"
        tail -n 40 "$build/findings/$t.log"
        status=1
    else
        grep -E "stat::number_of_executed_units|cov:" "$build/findings/$t.log" | tail -n 2 || true
    fi
done
exit $status
