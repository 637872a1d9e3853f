#!/usr/bin/env bash
# Runs the window test programs again and again while every core is busy with other work, as
# the current user and, when that is the superuser, as an ordinary user too, and reports every
# run that failed. A test that waits for luck instead of for the state it needs fails here long
# before it fails on a developer's busy machine. Each run gets a home folder of its own, empty,
# which must still be empty afterwards: the tests keep to the home they make themselves.
#
#   tools/under-load.sh [-n runs] [-l loops per core] [-j parallel runs] [-u ordinary user]
#                       [-b build folder] [test program...]
#   tools/under-load.sh -s [-n runs] [-l loops per core] [-j tests at a time] [-u ordinary user]
#                       [-b build folder] [-- ctest option...]
#
# Defaults: 20 runs of each program, 2 busy loops per core, one run at a time, the user
# "nobody" (-u "" for none), ./build, and every window test program of the build
# (test_*_gui, test_window, test_mainwindow, test_prefswindow). The busy loops are this
# script's own processes; it ends them, and only them, when it ends.
#
# With -s the whole suite runs instead, as ctest runs it: every test program of the build, -j
# of them at once (ctest --parallel; as many as there are cores by default), one suite after the
# other, so that each test program also meets the others at work in the temporary folder. The
# ctest options after "--" choose among them (-R prefswindow, -E install). A failed run lists
# the test programs that failed and their failed tests. ctest keeps its logs in the build folder
# and the package test installs from it: the ordinary user runs the suite only where that user
# may write there.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

runs=20
loops_per_core=2
parallel=
other_user=nobody
build="$root/build"
suite=false
usage() {
    sed -n '8,11p' "$0" | sed 's/^# //' >&2
    exit 2
}
while getopts "n:l:j:u:b:sh" opt; do
    case $opt in
    n) runs=$OPTARG ;;
    l) loops_per_core=$OPTARG ;;
    j) parallel=$OPTARG ;;
    u) other_user=$OPTARG ;;
    b) build=$(cd "$OPTARG" && pwd) ;;
    s) suite=true ;;
    *) usage ;;
    esac
done
shift $((OPTIND - 1))

# What one run runs: a test program, or the word "suite" for the whole of ctest's.
programs=()
ctest_options=()
if $suite; then
    ctest_options=("$@")
    parallel=${parallel:-$(nproc)}
    if [ ! -f "$build/CTestTestfile.cmake" ]; then
        echo "No test suite in $build: build it first (qv_build)." >&2
        exit 2
    fi
    programs=(suite)
else
    parallel=${parallel:-1}
    programs=("$@")
    if [ ${#programs[@]} -eq 0 ]; then
        for p in "$build"/tests/test_*_gui "$build"/tests/test_window "$build"/tests/test_mainwindow \
            "$build"/tests/test_prefswindow; do
            [ -x "$p" ] && programs+=("$p")
        done
    fi
    if [ ${#programs[@]} -eq 0 ]; then
        echo "No window test program in $build/tests: build them first (qv_build)." >&2
        exit 2
    fi
    for i in "${!programs[@]}"; do
        programs[i]=$(cd "$(dirname "${programs[i]}")" && pwd)/$(basename "${programs[i]}")
    done
fi

users=("$(id -un)")
if [ "$(id -u)" -eq 0 ] && [ -n "$other_user" ]; then
    if ! id "$other_user" >/dev/null 2>&1; then
        echo "No user \"$other_user\" to run the tests as an ordinary user (-u)." >&2
        exit 2
    fi
    if $suite; then
        # ctest writes its logs into the build folder (making their folder at its first run),
        # and the package test installs the program from it.
        mkdir -p "$build/Testing/Temporary"
        if runuser -u "$other_user" -- test -w "$build" -a -w "$build/Testing/Temporary"; then
            users+=("$other_user")
        else
            echo "The suite runs as $(id -un) alone: the user $other_user may not write in the" \
                "build folder $build, where ctest keeps its logs and the package test installs."
        fi
    else
        users+=("$other_user")
    fi
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/under-load.XXXXXX")
chmod 755 "$work"
busy=()
finish() {
    # Only the loops this script started, by their ids.
    if [ ${#busy[@]} -gt 0 ]; then
        kill "${busy[@]}" 2>/dev/null || true
        wait "${busy[@]}" 2>/dev/null || true
    fi
}
trap finish EXIT
trap 'exit 130' INT TERM

loops=$(($(nproc) * loops_per_core))
for ((i = 0; i < loops; i++)); do
    (while :; do :; done) &
    busy+=($!)
done
if $suite; then
    echo "Busy loops: $loops on $(nproc) cores. Runs: $runs of the suite, $parallel tests at a" \
        "time, as ${users[*]}. Logs: $work"
else
    echo "Busy loops: $loops on $(nproc) cores. Runs: $runs of ${#programs[@]} programs," \
        "$parallel at a time, as ${users[*]}. Logs: $work"
fi

# One run of one program (or of the suite) as one user, in a home of its own: "pass", or why
# it failed, in the run's result file; the output is kept for a failed run.
run_one() {
    local user=$1 program=$2 run=$3
    local name
    name="$user-$(basename "$program")-$run"
    local home="$work/home-$name"
    mkdir "$home"
    chown "$user" "$home" 2>/dev/null || true
    local as=()
    [ "$user" != "$(id -un)" ] && as=(runuser -u "$user" --)
    local command=("$program") folder
    folder=$(dirname "$program")
    if [ "$program" = suite ]; then
        command=(ctest --test-dir "$build" --parallel "$parallel" --output-on-failure
            "${ctest_options[@]}")
        folder=$build
    fi
    local status=0
    (cd "$folder" &&
        timeout --kill-after=30 1800 "${as[@]}" env -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
            -u XDG_CACHE_HOME -u XDG_STATE_HOME -u XDG_RUNTIME_DIR HOME="$home" \
            QT_QPA_PLATFORM=offscreen LANG=C LC_ALL=C "${command[@]}") >"$work/$name.log" 2>&1 ||
        status=$?
    local left
    left=$(find "$home" -mindepth 1 -printf '%P ' 2>/dev/null | head -c 300)
    if [ "$status" -ne 0 ]; then
        echo "exit $status" >"$work/$name.result"
    elif [ -n "$left" ]; then
        echo "wrote into its home: $left" >"$work/$name.result"
    else
        echo pass >"$work/$name.result"
        rm -f "$work/$name.log"
    fi
    rm -rf "$home"
}

start=$(date +%s)
running=()
# The suites run one after the other: each is parallel in itself, and ctest keeps one log.
parallel_runs=$parallel
if $suite; then
    parallel_runs=1
fi
for user in "${users[@]}"; do
    for ((run = 1; run <= runs; run++)); do
        for program in "${programs[@]}"; do
            while [ ${#running[@]} -ge "$parallel_runs" ]; do
                wait -n "${running[@]}" || true
                alive=()
                for pid in "${running[@]}"; do
                    kill -0 "$pid" 2>/dev/null && alive+=("$pid")
                done
                running=("${alive[@]}")
            done
            run_one "$user" "$program" "$run" &
            running+=($!)
        done
    done
done
[ ${#running[@]} -eq 0 ] || wait "${running[@]}" || true
load=$(cut -d' ' -f1-3 /proc/loadavg)
finish
busy=()

failed=0
echo
printf '%-12s %-24s %s\n' user program passed
for user in "${users[@]}"; do
    for program in "${programs[@]}"; do
        base=$(basename "$program")
        passed=$(cat "$work/$user-$base"-*.result 2>/dev/null | grep -cx pass || true)
        printf '%-12s %-24s %d/%d\n' "$user" "$base" "$passed" "$runs"
        for result in "$work/$user-$base"-*.result; do
            [ -e "$result" ] || continue
            if ! grep -qx pass "$result"; then
                failed=$((failed + 1))
                log=${result%.result}.log
                echo "    run ${log##*-}: $(cat "$result"); log $log" | sed 's/\.log:/:/'
                # The suite's: the test programs ctest saw fail, each with the tests that did.
                sed -n '/^The following tests FAILED:/,$p' "$log" 2>/dev/null |
                    grep -E '^[[:space:]]+[0-9]+ - ' | sed 's/^[[:space:]]*/        /' || true
                grep -oE '^\[  FAILED  \] [^ ]+\.[^ ]+' "$log" 2>/dev/null |
                    sed 's/^/        /' | sort -u || true
            fi
        done
    done
done
echo
echo "$(($(date +%s) - start)) s; load average at the end of the runs: $load"
if [ "$failed" -ne 0 ]; then
    echo "$failed runs failed; their logs are in $work"
    exit 1
fi
rm -rf "$work"
echo "Every run passed."
