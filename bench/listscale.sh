#!/usr/bin/env bash
# The real program at scale, headless, against a loopback nginx:
#  a. one running kestrune is handed N small files by later starts, P at a
#     time, as a browser hands over links; timed until every file is complete
#     with the right SHA-256, and compared with `aria2c -jP -i list` on the
#     same URLs;
#  b. B later starts launched at the same moment, each handing one URL: how
#     many exit 0, how many downloads arrive, and how long it takes.
#
# Usage: bench/listscale.sh [--files N] [--size-kib N] [--parallel P] [--burst B] [--timeout S]
#   --files     files of scenario a (default 500)
#   --size-kib  size of every file (default 64)
#   --parallel  later starts at a time in a, aria2c's -j (default 16)
#   --burst     later starts of scenario b (default 200)
#   --timeout   seconds any one wait may take before it gives up (default 300)
# Every program runs with a private HOME and XDG folders inside a temporary
# folder and QT_QPA_PLATFORM=offscreen: the user's stores are never touched.
# Builds kestrune into $KESTRUNE_BUILD_DIR (default: build/), unless
# $KESTRUNE_PROGRAM names a kestrune program to use as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=bench/bench-common.sh
source bench/bench-common.sh

files=500
size_kib=64
parallel=16
burst=200
wait_limit=300
while [ $# -gt 0 ]; do
  case "$1" in
    --files)    files=$2; shift 2 ;;
    --size-kib) size_kib=$2; shift 2 ;;
    --parallel) parallel=$2; shift 2 ;;
    --burst)    burst=$2; shift 2 ;;
    --timeout)  wait_limit=$2; shift 2 ;;
    *) echo "usage: $0 [--files N] [--size-kib N] [--parallel P] [--burst B] [--timeout S]" >&2; exit 2 ;;
  esac
done

# --- tools -------------------------------------------------------------------
missing=()
command -v nginx >/dev/null 2>&1 || [ -x /usr/sbin/nginx ] || missing+=(nginx-light)
command -v aria2c >/dev/null 2>&1 || missing+=(aria2)
[ -x /usr/bin/time ] || missing+=(time)
install_missing "${missing[@]}"
nginx_bin=$(nginx_program)

if [ -n "${KESTRUNE_PROGRAM:-}" ]; then
  program=$(realpath "$KESTRUNE_PROGRAM")
else
  program=$(build_target kestrune mainwindow/kestrune)
fi

# --- work folder, server, private home ----------------------------------------
work=$(mktemp -d "${TMPDIR:-/tmp}/kestrune-listscale.XXXXXX")
nginx_prefix=$work/nginx
instance_pid=
stop_instance() {
  [ -n "$instance_pid" ] || return 0
  if kill -0 "$instance_pid" 2>/dev/null; then
    # SIGTERM takes the program's own exit path; it gets a while to save.
    kill -TERM "$instance_pid" 2>/dev/null || true
    for _ in $(seq 100); do
      kill -0 "$instance_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$instance_pid" 2>/dev/null || true
  fi
  wait "$instance_pid" 2>/dev/null || true
  instance_pid=
}
cleanup() {
  stop_instance
  if [ -f "$nginx_prefix/nginx.pid" ]; then
    "$nginx_bin" -p "$nginx_prefix" -c "$nginx_prefix/nginx.conf" -s stop 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# nginx's workers may run as another user: let them read the files.
chmod 755 "$work"
mkdir -p "$work/www" "$nginx_prefix/temp"
chmod 755 "$work/www"
echo "Creating $files + $burst files of $size_kib KiB in $work ..." >&2
make_files() {
  local prefix=$1 count=$2
  head -c "$((count * size_kib * 1024))" /dev/urandom |
    split -b "$((size_kib * 1024))" -d -a 4 --additional-suffix=.bin - "$work/www/$prefix-"
}
make_files file "$files"
make_files burst "$burst"
chmod 644 "$work"/www/*.bin
(cd "$work/www" && sha256sum -- *.bin) > "$work/expected.sha256"

free_port() {
  local port
  for _ in $(seq 50); do
    port=$((20000 + RANDOM % 40000))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      echo "$port"
      return
    fi
  done
  echo "no free port found" >&2
  exit 1
}
write_nginx_conf() {
  local port=$1
  cat > "$nginx_prefix/nginx.conf" <<CONF
worker_processes 2;
error_log $nginx_prefix/error.log warn;
pid $nginx_prefix/nginx.pid;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $nginx_prefix/temp/body;
  proxy_temp_path $nginx_prefix/temp/proxy;
  fastcgi_temp_path $nginx_prefix/temp/fastcgi;
  uwsgi_temp_path $nginx_prefix/temp/uwsgi;
  scgi_temp_path $nginx_prefix/temp/scgi;
  sendfile on;
  keepalive_timeout 65;
  server {
    listen 127.0.0.1:$port;
    location /files/ { alias $work/www/; }
  }
}
CONF
}
# A port free a moment ago may be taken by the time nginx binds it: try others.
started=
for _ in 1 2 3 4 5; do
  port=$(free_port)
  write_nginx_conf "$port"
  if "$nginx_bin" -p "$nginx_prefix" -c "$nginx_prefix/nginx.conf" 2>"$work/nginx-start.log"; then
    started=yes
    break
  fi
done
if [ -z "$started" ]; then
  echo "nginx did not start:" >&2
  cat "$work/nginx-start.log" >&2
  exit 1
fi
base=http://127.0.0.1:$port/files

urls_of() {
  local prefix=$1 count=$2
  for i in $(seq 0 $((count - 1))); do
    printf '%s/%s-%04d.bin\n' "$base" "$prefix" "$i"
  done
}
urls_of file "$files" > "$work/file-urls.txt"
urls_of burst "$burst" > "$work/burst-urls.txt"

now() { date +%s.%N; }
seconds_since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }'; }

# A fresh private home whose preferences start every handed-over link at once
# (no New Download dialog, no completion dialog), P downloads at a time,
# one segment each as aria2c uses for files this small.
make_home() {
  local home=$1 downloads=$2
  mkdir -p "$home/.config/kestRune Settings" "$home/.local/share" "$home/.cache" "$home/run" "$downloads"
  chmod 700 "$home/run"
  cat > "$home/.config/kestRune Settings/kestRune.conf" <<PREFS
[General]
firstTime=22
checkUpdate=false
autoStartGrabber=false
monCilpboard=false
shwstdd=false
sdcd=false
savefilesto=$downloads
AllDownSamDir=true
CategDown=false
maxsegs=0
maxconcurr=$parallel
PREFS
}
use_home() {
  local home=$1
  export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
  export XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$home/run
  export QT_QPA_PLATFORM=offscreen QT_XCB_GL_INTEGRATION=none
}

start_instance() {
  local log=$1
  "$program" --autorun >"$log" 2>&1 &
  instance_pid=$!
  local deadline=$((SECONDS + wait_limit))
  until find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'kestrune-*' 2>/dev/null | grep -q .; do
    if ! kill -0 "$instance_pid" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
      echo "kestrune did not come up; its output:" >&2
      tail -n 20 "$log" >&2 || true
      exit 1
    fi
    sleep 0.05
  done
  # Let the window finish loading before the clock starts.
  sleep 1
}

# Files of the given prefix in dir whose SHA-256 is the served file's.
count_verified() {
  local dir=$1 prefix=$2
  grep " $prefix-" "$work/expected.sha256" | (cd "$dir" && sha256sum --quiet -c - 2>/dev/null | wc -l) |
    awk -v total="$(grep -c " $prefix-" "$work/expected.sha256")" '{ print total - $1 }'
}

files_present() {
  find "$1" -maxdepth 1 -name "$2-*.bin" | wc -l
}

files_at_full_size() {
  find "$1" -maxdepth 1 -name "$2-*.bin" -size "$((size_kib * 1024))c" | wc -l
}

# Waits until want files of the prefix in dir have the served file's SHA-256
# (the history keeps only the latest downloads, so the folder is what counts);
# prints the seconds since start, or "timeout".
wait_for_files() {
  local dir=$1 prefix=$2 want=$3 start=$4 deadline=$((SECONDS + wait_limit))
  while :; do
    if [ "$(files_at_full_size "$dir" "$prefix")" -ge "$want" ] &&
       [ "$(count_verified "$dir" "$prefix")" -ge "$want" ]; then
      seconds_since "$start"
      return
    fi
    if ! kill -0 "$instance_pid" 2>/dev/null; then
      echo "kestrune ended before the files were complete" >&2
      echo "timeout"
      return
    fi
    if [ $SECONDS -ge $deadline ]; then
      echo "timeout"
      return
    fi
    sleep 0.05
  done
}

# --- a. hand-over of many links, P at a time -------------------------------------
echo "a. $files files of $size_kib KiB, $parallel later starts at a time ..." >&2
make_home "$work/home-a" "$work/out-a"
use_home "$work/home-a"
start_instance "$work/kestrune-a.log"
: > "$work/a-codes.txt"
# A start that exited 1 handed nothing over and may be tried again; the
# retries are counted.
export program work
hand_over_with_retry() {
  local url=$1 code
  for try in 1 2 3; do
    code=0
    timeout 30 "$program" "$url" >/dev/null 2>&1 || code=$?
    echo "$try $code" >> "$work/a-codes.txt"
    [ "$code" -eq 0 ] && return 0
  done
  return 0
}
export -f hand_over_with_retry
start=$(now)
timeout "$wait_limit" xargs -P "$parallel" -n 1 bash -c 'hand_over_with_retry "$1"' _ < "$work/file-urls.txt" || true
handed_seconds=$(seconds_since "$start")
kestrune_seconds=$(wait_for_files "$work/out-a" file "$files" "$start")
kestrune_ok=$(count_verified "$work/out-a" file)
a_retries=$(awk '$1 > 1' "$work/a-codes.txt" | wc -l)
a_lost=$(awk '$1 == 3 && $2 != 0' "$work/a-codes.txt" | wc -l)
stop_instance

mkdir -p "$work/out-aria2"
start=$(now)
aria2_status=0
timeout "$wait_limit" aria2c -q -j "$parallel" --allow-overwrite=true --auto-file-renaming=false \
  -d "$work/out-aria2" -i "$work/file-urls.txt" || aria2_status=$?
aria2_seconds=$(seconds_since "$start")
[ "$aria2_status" -eq 0 ] || echo "aria2c exited with $aria2_status" >&2
aria2_ok=$(count_verified "$work/out-aria2" file)

printf '%-34s %9s %12s\n' "a. $files x $size_kib KiB" "wall s" "SHA-256 ok"
printf '%-34s %9s %12s\n' "kestrune, $parallel later starts at a time" "$kestrune_seconds" "$kestrune_ok/$files"
printf '%-34s %9s %12s\n' "aria2c -j$parallel -i list" "$aria2_seconds" "$aria2_ok/$files"
if [ "$kestrune_seconds" != timeout ]; then
  awk -v k="$kestrune_seconds" -v a="$aria2_seconds" 'BEGIN { printf "ratio kestrune / aria2c: %.2f\n", k / a }'
fi
echo "hand-overs done after $handed_seconds s; later starts retried: $a_retries, given up: $a_lost"

# --- b. many later starts at the same moment -------------------------------------
echo "b. $burst later starts at the same moment ..." >&2
make_home "$work/home-b" "$work/out-b"
use_home "$work/home-b"
start_instance "$work/kestrune-b.log"
gate=$work/b-go
mkdir -p "$work/b-ready" "$work/b-codes"
pids=()
index=0
while read -r url; do
  (
    : > "$work/b-ready/$index"
    # Gone with the work folder when the script is stopped before the gate opens.
    until [ -e "$gate" ]; do
      [ -d "$work" ] || exit 0
      sleep 0.01
    done
    code=0
    timeout 60 "$program" "$url" >/dev/null 2>&1 || code=$?
    echo "$code" > "$work/b-codes/$index"
  ) &
  pids+=($!)
  index=$((index + 1))
done < "$work/burst-urls.txt"
deadline=$((SECONDS + wait_limit))
while [ "$(find "$work/b-ready" -type f | wc -l)" -lt "$burst" ] && [ $SECONDS -lt $deadline ]; do
  sleep 0.05
done
start=$(now)
: > "$gate"
for pid in "${pids[@]}"; do
  wait "$pid" || true
done
exited_seconds=$(seconds_since "$start")
exited_zero=$(cat "$work"/b-codes/* 2>/dev/null | grep -cx 0 || true)
other_codes=$( (cat "$work"/b-codes/* 2>/dev/null | grep -vx 0 || true) | sort | uniq -c | awk '{ printf "%s%s x%s", sep, $2, $1; sep = ", " }')
arrived_seconds=$(wait_for_files "$work/out-b" burst "$exited_zero" "$start")
# Any download beyond the acknowledged ones would show up now.
sleep 2
arrived=$(files_present "$work/out-b" burst)
burst_ok=$(count_verified "$work/out-b" burst)
stop_instance

echo "b. $burst later starts at once"
echo "exited 0: $exited_zero of $burst${other_codes:+ (others: $other_codes)}, all exited after $exited_seconds s"
echo "files arrived: $arrived, with the right SHA-256: $burst_ok; the acknowledged ones complete after $arrived_seconds s"
