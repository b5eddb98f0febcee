#!/usr/bin/env bash
# Builds the two programs, kestrune and kestrune-host, and starts kestrune;
# any URL and options given are passed on. The tests are built by ./test.sh.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh run
scripts/build.sh kestrune kestrune-host
exec build/mainwindow/kestrune "$@"
