#!/usr/bin/env bash
# Downloads the same files from a local nginx with kestrune-bench, aria2c, axel
# and curl and prints wall time, CPU time (user+sys) and peak memory of each,
# after checking every downloaded file's SHA-256.
#
# Usage: bench/compare.sh [--runs N] [--unlimited-mib N] [--capped-mib N] [--limited-kib N]
#                         [--baseline PROGRAM]
#   --runs           runs per tool; the medians are shown (default 3)
#   --unlimited-mib  size of the file served without a cap (default 1024)
#   --capped-mib     size of the file served at 1 MB/s per connection (default 160)
#   --limited-kib    size of the file for the 100 KB/s speed-limit run (default 1500)
#   --baseline       another kestrune-bench (an earlier build), run right after
#                    each kestrune-bench row with the same arguments, so that a
#                    change is measured in the same conditions
# Needs about twice the unlimited file's size free in $TMPDIR (default /tmp).
# Builds kestrune-bench into $KESTRUNE_BUILD_DIR (default: build/), unless
# $KESTRUNE_BENCH names a kestrune-bench program to use as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=bench/bench-common.sh
source bench/bench-common.sh

runs=3
unlimited_mib=1024
capped_mib=160
limited_kib=1500
baseline=
while [ $# -gt 0 ]; do
  case "$1" in
    --runs)          runs=$2; shift 2 ;;
    --unlimited-mib) unlimited_mib=$2; shift 2 ;;
    --capped-mib)    capped_mib=$2; shift 2 ;;
    --limited-kib)   limited_kib=$2; shift 2 ;;
    --baseline)      baseline=$(realpath "$2"); shift 2 ;;
    *) echo "usage: $0 [--runs N] [--unlimited-mib N] [--capped-mib N] [--limited-kib N] [--baseline PROGRAM]" >&2
       exit 2 ;;
  esac
done

# --- tools -------------------------------------------------------------------
missing=()
command -v nginx >/dev/null 2>&1 || [ -x /usr/sbin/nginx ] || missing+=(nginx-light)
command -v aria2c >/dev/null 2>&1 || missing+=(aria2)
command -v axel >/dev/null 2>&1 || missing+=(axel)
command -v curl >/dev/null 2>&1 || missing+=(curl)
[ -x /usr/bin/time ] || missing+=(time)
install_missing "${missing[@]}"
nginx_bin=$(nginx_program)

if [ -n "${KESTRUNE_BENCH:-}" ]; then
  bench_bin=$(realpath "$KESTRUNE_BENCH")
else
  bench_bin=$(build_target kestrune-bench bench/kestrune-bench)
fi

# --- files and server ----------------------------------------------------------
work=$(mktemp -d "${TMPDIR:-/tmp}/kestrune-compare.XXXXXX")
nginx_prefix=$work/nginx
cleanup() {
  if [ -f "$nginx_prefix/nginx.pid" ]; then
    "$nginx_bin" -p "$nginx_prefix" -c "$nginx_prefix/nginx.conf" -s stop 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# nginx's workers may run as another user: let them read the files.
chmod 755 "$work"
mkdir -p "$work/www" "$work/out" "$nginx_prefix/temp"
chmod 755 "$work/www"
echo "Creating test files in $work ..." >&2
head -c "$((unlimited_mib * 1048576))" /dev/urandom > "$work/www/unlimited.bin"
head -c "$((capped_mib * 1048576))" /dev/urandom > "$work/www/capped.bin"
head -c "$((limited_kib * 1024))" /dev/urandom > "$work/www/limited.bin"
chmod 644 "$work"/www/*.bin
declare -A expected_sha
for file in unlimited capped limited; do
  expected_sha[$file]=$(sha256sum "$work/www/$file.bin" | cut -d' ' -f1)
done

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
port=$(free_port)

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
  tcp_nopush on;
  keepalive_timeout 65;
  server {
    listen 127.0.0.1:$port;
    location /unlimited/ { alias $work/www/; }
    # Each connection at 1 MB/s; small sendfile chunks so loopback cannot burst past the cap.
    location /capped/ { alias $work/www/; limit_rate 1m; sendfile_max_chunk 64k; }
  }
}
CONF
"$nginx_bin" -p "$nginx_prefix" -c "$nginx_prefix/nginx.conf"
base=http://127.0.0.1:$port

# --- runs ------------------------------------------------------------------------
echo "Medians of $runs runs each; cpu = user + sys." >&2
printf '%-10s %-34s %9s %9s %9s %s\n' scenario tool "wall s" "cpu s" "peak MB" sha256
median() {
  sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
run() {
  local scenario=$1 file=$2 tool=$3
  shift 3
  local out=$work/out/$file.bin timing=$work/out/time.txt
  local walls=() cpus=() peaks=() sha=ok
  for _ in $(seq "$runs"); do
    rm -f "$out"
    # Start each run with no dirty pages of the previous one being written back.
    sync
    local status=0
    /usr/bin/time -v -o "$timing" "$@" >"$work/out/stdout.txt" 2>"$work/out/stderr.txt" || status=$?
    if [ "$status" -ne 0 ]; then
      echo "$tool exited with $status:" >&2
      tail -n 5 "$work/out/stdout.txt" "$work/out/stderr.txt" >&2 || true
    fi
    walls+=("$(awk -F': ' '/Elapsed \(wall clock\)/ {
                 n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i]; printf "%.2f", s }' "$timing")")
    cpus+=("$(awk -F': ' '/User time/ {u = $2} /System time/ {s = $2} END { printf "%.2f", u + s }' "$timing")")
    peaks+=("$(awk -F': ' '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }' "$timing")")
    if [ ! -f "$out" ] || [ "$(sha256sum "$out" | cut -d' ' -f1)" != "${expected_sha[$file]}" ]; then
      sha=MISMATCH
    fi
    rm -f "$out"
  done
  printf '%-10s %-34s %9s %9s %9s %s\n' "$scenario" "$tool" \
    "$(printf '%s\n' "${walls[@]}" | median)" "$(printf '%s\n' "${cpus[@]}" | median)" \
    "$(printf '%s\n' "${peaks[@]}" | median)" "$sha"
}

# run_bench SCENARIO FILE LABEL ARGS...: kestrune-bench, then the baseline when given.
run_bench() {
  local scenario=$1 file=$2 label=$3
  shift 3
  run "$scenario" "$file" "kestrune-bench $label" "$bench_bin" "$@"
  if [ -n "$baseline" ]; then
    run "$scenario" "$file" "baseline $label" "$baseline" "$@"
  fi
}

dir=$work/out
run_bench capped capped "--segments 32" --dir "$dir" --name capped.bin --segments 32 "$base/capped/capped.bin"
run capped capped "axel -n 32" axel -q -n 32 -o "$dir/capped.bin" "$base/capped/capped.bin"
run_bench capped capped "--segments 16" --dir "$dir" --name capped.bin --segments 16 "$base/capped/capped.bin"
run capped capped "aria2c -x16 -s16" aria2c -q -x16 -s16 --allow-overwrite=true -d "$dir" -o capped.bin "$base/capped/capped.bin"
# aria2c splits no part below 20 MiB by default; -k1M lets it open all 16 connections.
run capped capped "aria2c -x16 -s16 -k1M" aria2c -q -x16 -s16 -k1M --allow-overwrite=true -d "$dir" -o capped.bin "$base/capped/capped.bin"

run_bench unlimited unlimited "--segments 16" --dir "$dir" --name unlimited.bin --segments 16 "$base/unlimited/unlimited.bin"
run unlimited unlimited "aria2c -x16 -s16" aria2c -q -x16 -s16 --allow-overwrite=true -d "$dir" -o unlimited.bin "$base/unlimited/unlimited.bin"
run unlimited unlimited "axel -n 32" axel -q -n 32 -o "$dir/unlimited.bin" "$base/unlimited/unlimited.bin"
run unlimited unlimited "curl" curl -s -o "$dir/unlimited.bin" "$base/unlimited/unlimited.bin"

# Speed limit: the rate of the last run's done line, in KB/s (1 KB = 1024 bytes).
run limited limited "kestrune-bench --limit 100" "$bench_bin" --dir "$dir" --name limited.bin --segments 8 --limit 100 "$base/unlimited/limited.bin"
awk '$1 == "done" { printf "limited    measured rate with --limit 100: %.1f KB/s (%d bytes in %.2f s)\n", $2 / $3 / 1024, $2, $3 }' "$work/out/stdout.txt"
