#!/usr/bin/env bash
# Installs what the build needs (Debian 12) and builds into build/: the targets named, or
# everything (the program, its tests and benchmarks) when none is named. Sourced by run.sh and
# test.sh. QV_WERROR=ON in the environment makes any compiler warning fail the build (CI).
set -euo pipefail

QV_PACKAGES="build-essential cmake pkg-config ccache qt6-base-dev libgl-dev libpugixml-dev libssl-dev
libcurl4-openssl-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 fonts-dejavu-core
poppler-utils desktop-file-utils appstream lintian acl"

qv_install_missing() {
    local missing=()
    for p in $QV_PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

qv_build() {
    local root
    root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
    cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_COMPILE_WARNING_AS_ERROR="${QV_WERROR:-OFF}" >/dev/null
    local targets=()
    for t in "$@"; do targets+=(--target "$t"); done
    cmake --build "$root/build" --parallel "$(nproc)" "${targets[@]}"
}
