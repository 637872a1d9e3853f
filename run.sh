#!/usr/bin/env bash
# Installs what is missing, builds the program alone, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
qv_install_missing
qv_build quorvid-zidodu
exec build/app/bin/quorvid-zidodu "$@"
