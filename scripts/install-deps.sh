#!/usr/bin/env bash
# Installs the Debian packages kestrune needs when any of them is missing.
# Usage: scripts/install-deps.sh run|test
set -euo pipefail

# What the program itself needs at run time beyond its libraries: the
# certificate store for HTTPS and Qt's own translated texts.
runtime_packages=(ca-certificates qttranslations5-l10n)
build_packages=("${runtime_packages[@]}" g++ make cmake qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5svg5 dpkg-dev file)
test_packages=(openssl python3 python3-pyftpdlib xvfb xauth gdb xdotool desktop-file-utils e2fsprogs xfsprogs mount twm)

case "${1:-run}" in
  run)  wanted=("${build_packages[@]}") ;;
  test) wanted=("${build_packages[@]}" "${test_packages[@]}") ;;
  *)    echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
