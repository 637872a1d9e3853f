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
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_pump_data fuzz_tank_file fuzz_prefs_file fuzz_help_index
    fuzz_project_file fuzz_recents_file fuzz_update_list)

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

seeds_of() {
    case "$1" in
    fuzz_pump_data) echo "$root/resources/PumpData.xml" "$root"/tests/data/pumpdata/* "$root"/tests/data/chart/*.xml ;;
    fuzz_tank_file) echo "$root/resources/TankData.xml" "$root"/tests/data/tank/* "$root"/tests/data/prefs/tanks_* ;;
    fuzz_prefs_file) echo "$root"/tests/data/prefs/*.plist ;;
    fuzz_help_index) echo "$root"/resources/Quorvid_Rorizu_Help/help.xml "$root"/tests/data/app/help*.xml ;;
    fuzz_project_file) echo "$root"/tests/data/projectfiles/*.qvk ;;
    fuzz_recents_file) echo "$root"/tests/data/projectfiles/*.recent.plist ;;
    fuzz_update_list) echo "$root"/tests/data/update/*.xml ;;
    esac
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
