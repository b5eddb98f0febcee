#!/usr/bin/env bash
# Builds kestrune and starts it; any URL and options given are passed on.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh run
scripts/build.sh
exec build/mainwindow/kestrune "$@"
