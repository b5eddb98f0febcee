# Shared by the benchmark scripts (sourced, from the project's root).

# install_missing PACKAGE...: installs the Debian packages named, if any.
install_missing() {
  [ $# -gt 0 ] || return 0
  echo "Installing: $*" >&2
  local sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update >&2
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "$@" >&2
}

# nginx_program: where nginx is, on PATH or in /usr/sbin.
nginx_program() {
  command -v nginx || echo /usr/sbin/nginx
}

# build_target TARGET PATH: builds TARGET into $KESTRUNE_BUILD_DIR (default
# build/) and prints the path of PATH inside that folder.
build_target() {
  scripts/install-deps.sh run >&2
  local build_dir
  build_dir=$(realpath -m "${KESTRUNE_BUILD_DIR:-$PWD/build}")
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build_dir" --target "$1" --parallel "$(nproc)" >/dev/null
  echo "$build_dir/$2"
}
