#!/usr/bin/env bash
# The real program at scale, headless, against a loopback nginx:
#  a. one running kestrune is handed N small files by later starts, P at a
#     time, as a browser hands over links; timed until every file is complete
#     with the right SHA-256, and compared with `aria2c -jP -i list` on the
#     same URLs;
#  b. B later starts launched at the same moment, each handing one URL: how
#     many exit 0, how many downloads arrive, and how long it takes;
#  c. (only with --kill-rounds, instead of a and b) an instance whose stored
#     list holds COUNT entries is ended by kill -9, then by SIGTERM, in rounds,
#     KILL_AFTER s into a stream of later starts P at a time; it is started
#     again, settles and ends with SIGTERM, and every start that exited 0 must
#     have its download in the saved list or the history, once. With
#     --kill-downloads small the starts hand over the N small files instead
#     (the stream ends when they run out, so a signal after it comes after
#     the burst), most of which end before the signal: every start that
#     exited 0 must have its file whole in the download folder once, never
#     also as a numbered copy fetched again.
#
# Usage: bench/listscale.sh [--files N] [--size-kib N] [--parallel P] [--burst B] [--timeout S]
#                           [--kill-rounds N] [--list-entries COUNT] [--kill-after S]
#                           [--kill-signals "KILL TERM"] [--kill-downloads slow|small]
#   --files        files of scenario a (default 500)
#   --size-kib     size of every file (default 64)
#   --parallel     later starts at a time in a and c, aria2c's -j (default 16)
#   --burst        later starts of scenario b (default 200)
#   --timeout      seconds any one wait may take before it gives up (default 300)
#   --kill-rounds  rounds of scenario c per signal (default 0: a and b run)
#   --list-entries entries of the stored list in c (default 10000)
#   --kill-after   seconds into the stream of starts the signal comes (default 1.5)
#   --kill-signals the signals of c, each round in turn (default "KILL TERM")
#   --kill-downloads what c's later starts hand over: slow (one file served at
#                  16 KB/s, none ends during a round; the default) or small
#                  (the --files files of --size-kib each, served at full speed)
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
kill_rounds=0
list_entries=10000
kill_after=1.5
kill_signals="KILL TERM"
kill_downloads=slow
# Later starts the stream of c has ready; the signal stops it long before.
kill_starts=5000
usage="usage: $0 [--files N] [--size-kib N] [--parallel P] [--burst B] [--timeout S] [--kill-rounds N] [--list-entries COUNT] [--kill-after S] [--kill-signals \"KILL TERM\"] [--kill-downloads slow|small]"
while [ $# -gt 0 ]; do
  case "$1" in
    --files)        files=$2; shift 2 ;;
    --size-kib)     size_kib=$2; shift 2 ;;
    --parallel)     parallel=$2; shift 2 ;;
    --burst)        burst=$2; shift 2 ;;
    --timeout)      wait_limit=$2; shift 2 ;;
    --kill-rounds)  kill_rounds=$2; shift 2 ;;
    --list-entries) list_entries=$2; shift 2 ;;
    --kill-after)   kill_after=$2; shift 2 ;;
    --kill-signals) kill_signals=$2; shift 2 ;;
    --kill-downloads) kill_downloads=$2; shift 2 ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
case "$kill_downloads" in slow | small) ;; *) echo "$usage" >&2; exit 2 ;; esac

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
# c makes its stored lists as the window writes them, with the list bench.
if [ "$kill_rounds" -gt 0 ]; then
  if [ -n "${KESTRUNE_LISTBENCH:-}" ]; then
    listbench=$(realpath "$KESTRUNE_LISTBENCH")
  else
    listbench=$(build_target kestrune-listbench bench/listbench/kestrune-listbench)
  fi
fi

# --- work folder, server, private home ----------------------------------------
work=$(mktemp -d "${TMPDIR:-/tmp}/kestrune-listscale.XXXXXX")
nginx_prefix=$work/nginx
instance_pid=
stream_pid=
# Seconds the exit path gets to save before the program is killed.
stop_grace=10
stop_instance() {
  [ -n "$instance_pid" ] || return 0
  if kill -0 "$instance_pid" 2>/dev/null; then
    # SIGTERM takes the program's own exit path; it gets a while to save.
    kill -TERM "$instance_pid" 2>/dev/null || true
    for _ in $(seq $((stop_grace * 10))); do
      kill -0 "$instance_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$instance_pid" 2>/dev/null || true
  fi
  wait "$instance_pid" 2>/dev/null || true
  instance_pid=
}
cleanup() {
  # c's stream takes no further start, and a start that became the instance ends.
  : > "$work/c-stop" 2>/dev/null || true
  if [ -n "$stream_pid" ]; then
    kill -TERM "$stream_pid" 2>/dev/null || true
    wait "$stream_pid" 2>/dev/null || true
  fi
  stop_instance
  stop_stray_instance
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
make_files() {
  local prefix=$1 count=$2
  head -c "$((count * size_kib * 1024))" /dev/urandom |
    split -b "$((size_kib * 1024))" -d -a 4 --additional-suffix=.bin - "$work/www/$prefix-"
}
if [ "$kill_rounds" -gt 0 ]; then
  # The probes, and with slow downloads every download of c, fetch this one
  # file, slowly: none ends during a round, so each stays in the list.
  head -c $((4 * 1024 * 1024)) /dev/urandom > "$work/www/slow.bin"
  if [ "$kill_downloads" = small ]; then
    echo "Creating $files files of $size_kib KiB in $work ..." >&2
    make_files kill "$files"
  fi
else
  echo "Creating $files + $burst files of $size_kib KiB in $work ..." >&2
  make_files file "$files"
  make_files burst "$burst"
fi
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
    location /slow/ { root $work/www; try_files /slow.bin =404; limit_rate 16k; }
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
# Served at 16 KB/s: a download of c stays running or queued all round.
slow_base=http://127.0.0.1:$port/slow

urls_of() {
  local prefix=$1 count=$2
  for i in $(seq 0 $((count - 1))); do
    printf '%s/%s-%04d.bin\n' "$base" "$prefix" "$i"
  done
}
if [ "$kill_rounds" -eq 0 ]; then
  urls_of file "$files" > "$work/file-urls.txt"
  urls_of burst "$burst" > "$work/burst-urls.txt"
fi

now() { date +%s.%N; }
now_ms() { date +%s%3N; }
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

# Where the instance keeps its lock (its pid on the first line) and journal.
lock_file() { echo "$XDG_CONFIG_HOME/kestrune/instance.lock"; }
journal_file() { echo "$XDG_CONFIG_HOME/kestrune/handover.journal"; }
lock_holder() { head -n 1 "$(lock_file)" 2>/dev/null || true; }

# A later start that found no instance any more became one: it ends too.
stop_stray_instance() {
  # Only ever in one of the bench's own homes.
  case "${XDG_CONFIG_HOME:-}" in "$work"/*) ;; *) return 0 ;; esac
  local pid
  pid=$(lock_holder)
  case "$pid" in '' | *[!0-9]*) return 0 ;; esac
  [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$program" ] || return 0
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq $((stop_grace * 10))); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
}

start_instance() {
  local log=$1
  "$program" --autorun >"$log" 2>&1 &
  instance_pid=$!
  local deadline=$((SECONDS + wait_limit))
  # The socket of a killed instance is still there: the lock tells.
  until [ "$(lock_holder)" = "$instance_pid" ] &&
        find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'kestrune-*' 2>/dev/null | grep -q .; do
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

# --- c. kill -9 and SIGTERM in a stream of later starts, with a long list -------
list_store() { echo "$XDG_CONFIG_HOME/kestRune_ALLDOWN/kestRune.conf"; }
history_store() { echo "$XDG_CONFIG_HOME/kestRune_FINDOWN/kestRune.conf"; }

# Every address the saved list and the history hold, one a line, as often as
# they hold it.
stored_urls() {
  cat "$(list_store)" "$(history_store)" 2>/dev/null |
    sed -nE 's/^[0-9]+(durl|url)=//p' | sed -E 's/^"(.*)"$/\1/'
}

# One later start of the stream, unless the stream was stopped: its exit
# status, its URL and when it ended. One that became the instance itself
# is ended by timeout's SIGTERM.
later_start() {
  [ -e "$work/c-stop" ] && return 0
  local code=0
  timeout -s TERM 20 "$program" "$1" >/dev/null 2>&1 || code=$?
  echo "$code $1 $(date +%s.%N)" >> "$codes"
}

# Whether the window has acted on every hand-over of the journal (made its
# record, or settled it).
all_acted_on() {
  awk '$1 == "T" { open[$2] } $1 == "H" || $1 == "D" { delete open[$2] } END { exit length(open) > 0 }' \
    "$(journal_file)" 2>/dev/null
}

# Hands over one probe and waits until the journal is empty again: the window
# has loaded, taken whatever came before the probe and saved a list holding
# it. Prints the seconds that took, or "timeout". Notes when the window had
# acted on them all in $work/acted-at, and when the journal was empty in
# $work/settled-at (ms since the epoch).
settle_instance() {
  local url=$1 start deadline=$((SECONDS + wait_limit))
  rm -f "$work/acted-at" "$work/settled-at"
  start=$(now)
  if ! timeout 60 "$program" "$url" >/dev/null 2>&1; then
    echo "the probe start did not exit 0" >&2
    echo timeout
    return
  fi
  while [ -s "$(journal_file)" ]; do
    if ! kill -0 "$instance_pid" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
      echo timeout
      return
    fi
    [ -e "$work/acted-at" ] || ! all_acted_on || now_ms > "$work/acted-at"
    sleep 0.05
  done
  now_ms > "$work/settled-at"
  [ -e "$work/acted-at" ] || cp "$work/settled-at" "$work/acted-at"
  seconds_since "$start"
}

# From the instance's event-loop log (KESTRUNE_STALL_LOG): when its loop
# first ran, and its longest stall between two moments (ms since the epoch).
loop_ready() { awk '$1 == "ready" { print $2; exit }' "$1" 2>/dev/null; }
longest_stall() {
  awk -v from="$2" -v to="$3" '$1 == "stall" && $2 - $3 >= from && $2 <= to && $3 > m { m = $3 }
    END { print m + 0 }' "$1" 2>/dev/null || echo 0
}
per_second() { awk -v n="$1" -v ms="$2" 'BEGIN { if (ms > 0) printf "%.0f", n * 1000 / ms; else print "-" }'; }

signal_name() { [ "$1" = KILL ] && echo "kill -9" || echo "SIG$1"; }

# The URLs c's stream hands over, one a line.
stream_urls() {
  if [ "$kill_downloads" = small ]; then
    urls_of kill "$files"
  else
    seq -f "$slow_base/kill-%06g.bin" 0 $((kill_starts - 1))
  fi
}

# The copies of the small files in a folder, by the name each was served
# under: "<name> <whole copies> <other copies>" a line. A copy is the name
# itself or a numbered one ("kill-0007(1).bin"); whole, it has the served
# file's SHA-256.
small_file_copies() {
  (cd "$1" && find . -maxdepth 1 -type f -name 'kill-*.bin' -printf '%f\0' | xargs -0 -r sha256sum) |
    awk 'NR == FNR { want[$2] = $1; next }
         { served = $2; sub(/^\*/, "", served); sub(/\([0-9]+\)\.bin$/, ".bin", served); seen[served]
           if (want[served] == $1) whole[served]++; else other[served]++ }
         END { for (n in seen) print n, whole[n] + 0, other[n] + 0 }' \
      <(grep ' kill-' "$work/expected.sha256") -
}

# The names of the small files the saved list or the history holds.
stored_small_files() {
  stored_urls | grep '/files/kill-' | sed 's|.*/||' | sort -u
}

# Waits until every acknowledged small file (names in file $2) has a whole
# copy in folder $1 or is stored (a download still queued at the signal
# stays queued), and then until no further copy is made for a second, or
# the time is up.
wait_for_small_files() {
  local dir=$1 names=$2 deadline=$((SECONDS + wait_limit)) copies before=
  while [ $SECONDS -lt "$deadline" ] && kill -0 "$instance_pid" 2>/dev/null; do
    copies=$(small_file_copies "$dir" | sort)
    if ! awk '$2 > 0 { print $1 }' <<< "$copies" | sort -u - <(stored_small_files) | comm -23 "$names" - | grep -q .; then
      [ "$copies" = "$before" ] && return 0
      before=$copies
      sleep 1
      continue
    fi
    sleep 0.2
  done
}

# One round: prints its line, and adds "<signal> <acknowledged> <lost> <duplicates> <fetched twice>"
# to $work/c-totals.txt.
kill_round() {
  local signal=$1 round=$2 count=$3 template=$4
  local tag=$signal-$count-$round
  make_home "$work/home-c-$tag" "$work/out-c-$tag"
  echo "remcancdown=true" >> "$work/home-c-$tag/.config/kestRune Settings/kestRune.conf"
  use_home "$work/home-c-$tag"
  mkdir -p "$(dirname "$(list_store)")"
  cp "$template" "$(list_store)"
  codes=$work/c-codes-$tag.txt
  export codes
  : > "$codes"
  rm -f "$work/c-stop"

  export KESTRUNE_STALL_LOG=$work/c-loop-$tag.log
  start_instance "$work/kestrune-c-$tag.log"
  local loaded
  loaded=$(settle_instance "$slow_base/probe-before.bin")
  if [ "$loaded" = timeout ]; then
    echo "c. the instance with $count entries did not settle; its output:" >&2
    tail -n 20 "$work/kestrune-c-$tag.log" >&2
    exit 1
  fi

  # The stream: more starts than it can take before the signal comes.
  local stream_started
  stream_started=$(now_ms)
  stream_urls |
    timeout "$wait_limit" xargs -P "$parallel" -n 1 bash -c 'later_start "$1"' _ &
  stream_pid=$!
  sleep "$kill_after"
  # No start after the signal: one that found no instance would become it.
  : > "$work/c-stop"
  local signalled signalled_ms
  signalled=$(now)
  signalled_ms=$(now_ms)
  kill -"$signal" "$instance_pid"
  local deadline=$((SECONDS + wait_limit)) end_status=ended
  while kill -0 "$instance_pid" 2>/dev/null; do
    if [ $SECONDS -ge $deadline ]; then
      end_status="did not end in $wait_limit s, killed"
      kill -KILL "$instance_pid" 2>/dev/null || true
      break
    fi
    sleep 0.05
  done
  local ended_seconds
  ended_seconds=$(seconds_since "$signalled")
  wait "$instance_pid" 2>/dev/null || true
  instance_pid=
  wait "$stream_pid" 2>/dev/null || true
  stream_pid=
  stop_stray_instance

  # Small files whole when the instance ended: a restart that fetches one of
  # them again writes into it, which its time of change then tells.
  if [ "$kill_downloads" = small ]; then
    small_file_copies "$work/out-c-$tag" | awk '$2 > 0 { print $1 }' | sort > "$work/c-whole-at-signal-$tag.txt"
  fi
  # The hand-overs the journal still holds: taken, never settled.
  # and those of them the window had not acted on yet (no record made).
  local waiting unhandled
  read -r waiting unhandled < <(awk '$1 == "T" { open[$2] } $1 == "H" { handled[$2] } $1 == "D" { delete open[$2] }
    END { n = 0; for (t in open) if (!(t in handled)) n++; print length(open), n }' "$(journal_file)" 2>/dev/null || echo "0 0")
  local restarted
  restarted=$(now)
  export KESTRUNE_STALL_LOG=$work/c-loop-$tag-restart.log
  start_instance "$work/kestrune-c-$tag-restart.log"
  local settled since_restart
  settled=$(settle_instance "$slow_base/probe-after.bin")
  since_restart=$(seconds_since "$restarted")

  local acknowledged listed_urls
  acknowledged=$work/c-acknowledged-$tag.txt
  listed_urls=$work/c-listed-$tag.txt
  awk '$1 == 0 { print $2 }' "$codes" | sort -u > "$acknowledged"
  # Small files: what was taken ends at the restart at the latest.
  local copies=$work/c-copies-$tag.txt
  if [ "$kill_downloads" = small ]; then
    sed 's|.*/||' "$acknowledged" | sort > "$work/c-acknowledged-names-$tag.txt"
    wait_for_small_files "$work/out-c-$tag" "$work/c-acknowledged-names-$tag.txt"
  fi
  stop_instance
  unset KESTRUNE_STALL_LOG
  stored_urls | grep -E '/(slow|files)/kill-' | sort > "$listed_urls" || true
  local started exited_zero listed lost duplicates unacknowledged others lost_span
  started=$(wc -l < "$codes")
  exited_zero=$(wc -l < "$acknowledged")
  listed=$(sort -u "$listed_urls" | comm -12 "$acknowledged" - | wc -l)
  lost=$((exited_zero - listed))
  duplicates=$(uniq -d "$listed_urls" | wc -l)
  unacknowledged=$(sort -u "$listed_urls" | comm -13 "$acknowledged" - | wc -l)
  others=$(awk '$1 != 0 { print $1 }' "$codes" | sort | uniq -c | awk '{ printf "%s%s x%s", sep, $2, $1; sep = ", " }')
  # When the lost starts had exited 0, in seconds before the signal
  # (negative: after it, acknowledged just before the instance ended).
  lost_span=$(sort -u "$listed_urls" | comm -23 "$acknowledged" - |
    awk -v at="$signalled" 'NR == FNR { lost[$1]; next }
                            $1 == 0 && ($2 in lost) { d = at - $3; if (!n++) lo = hi = d; if (d < lo) lo = d; if (d > hi) hi = d }
                            END { if (n) printf "%.2f to %.2f", hi, lo }' - "$codes")

  local twice=0
  if [ "$kill_downloads" = small ]; then
    # Kept, as a download should be, is a whole copy on disk: the history
    # holds only the newest 100, and a finished download is not listed again.
    small_file_copies "$work/out-c-$tag" | sort > "$copies"
    local names=$work/c-acknowledged-names-$tag.txt kept=$work/c-kept-$tag.txt whole_once only_listed partial_left
    whole_once=$(join "$names" "$copies" | awk '$2 >= 1' | wc -l)
    twice=$(join "$names" "$copies" | awk '$2 >= 2' | wc -l)
    partial_left=$(awk '{ n += $3 } END { print n + 0 }' "$copies")
    # Kept: whole on disk, or still listed (queued at the signal, it waits).
    awk '$2 >= 1 { print $1 }' "$copies" | sort -u - <(sed 's|.*/||' "$listed_urls" | sort -u) > "$kept"
    only_listed=$(join -v 2 <(awk '$2 >= 1 { print $1 }' "$copies") <(sed 's|.*/||' "$listed_urls" | sort -u) |
      comm -12 "$names" - | wc -l)
    lost=$(comm -23 "$names" "$kept" | wc -l)
    lost_span=$(comm -23 "$names" "$kept" |
      awk -v at="$signalled" 'NR == FNR { lost[$1]; next }
                              { name = $2; sub(/.*\//, "", name) }
                              $1 == 0 && (name in lost) { d = at - $3; if (!n++) lo = hi = d; if (d < lo) lo = d; if (d > hi) hi = d }
                              END { if (n) printf "%.2f to %.2f", hi, lo }' - "$codes")
    printf 'c. %s, round %s, %s entries, small files: acknowledged %s, whole on disk %s, listed to do %s, lost %s, fetched twice %s, listed twice %s\n' \
      "$(signal_name "$signal")" "$round" "$count" "$exited_zero" "$whole_once" "$only_listed" "$lost" "$twice" "$duplicates"
    local rewritten
    rewritten=$(find "$work/out-c-$tag" -maxdepth 1 -type f -name 'kill-*.bin' -newermt "@$restarted" -printf '%f\n' |
      sort | comm -12 "$work/c-whole-at-signal-$tag.txt" - | comm -12 "$names" - | wc -l)
    printf '   whole at the signal and fetched again into the same file: %s; files not whole (cut short by the signal, left beside a whole copy): %s\n' \
      "$rewritten" "$partial_left"
  else
    printf 'c. %s, round %s, %s entries: acknowledged %s, listed after restart %s, lost %s, duplicates %s\n' \
      "$(signal_name "$signal")" "$round" "$count" "$exited_zero" "$listed" "$lost" "$duplicates"
  fi
  # Whether the stream had run out before the signal: the last start's end.
  local stream_end
  stream_end=$(awk -v at="$signalled" -v all="$(stream_urls | wc -l)" '{ if ($3 > last) last = $3 }
    END { if (NR == all && last < at) printf "; the last start ended %.2f s before the signal", at - last }' "$codes")
  printf '   %s starts, %s exited 0%s%s; listed without exit 0: %s; instance %s %s s after the signal; ' \
    "$started" "$exited_zero" "${others:+ (others: $others)}" "$stream_end" "$unacknowledged" "$end_status" "$ended_seconds"
  printf 'restart with %s hand-overs in the journal (%s not acted on) settled in %s s (%s s after it was started)%s\n' \
    "${waiting:-0}" "${unhandled:-0}" "$settled" "$since_restart" "${lost_span:+; the lost starts exited 0 $lost_span s before the signal}"
  # The window's pace: live, the hand-overs it had acted on when the signal
  # came; replayed, from its loop's first turn until it had acted on all of
  # them (the journal's lines say so, looked at every 50 ms), and until the
  # journal was empty again (the save of the list that holds them included).
  local acted live_ms stream_stall ready acted_ms settled_ms replay_stall
  acted=$((exited_zero - ${unhandled:-0}))
  live_ms=$((signalled_ms - stream_started))
  stream_stall=$(longest_stall "$work/c-loop-$tag.log" "$stream_started" "$signalled_ms")
  ready=$(loop_ready "$work/c-loop-$tag-restart.log")
  acted_ms=$(( $(cat "$work/acted-at" 2>/dev/null || echo 0) - ${ready:-0} ))
  settled_ms=$(( $(cat "$work/settled-at" 2>/dev/null || echo 0) - ${ready:-0} ))
  replay_stall=$(longest_stall "$work/c-loop-$tag-restart.log" "${ready:-0}" "$(cat "$work/settled-at" 2>/dev/null || echo 0)")
  printf '   live: %s hand-overs acted on in %s ms of stream (%s a second), longest event-loop stall %s ms; ' \
    "$acted" "$live_ms" "$(per_second "$acted" "$live_ms")" "$stream_stall"
  printf 'replayed: %s acted on %s ms after the loop'"'"'s first turn (%s a second), settled after %s ms, longest stall %s ms\n' \
    "${waiting:-0}" "$acted_ms" "$(per_second "${waiting:-0}" "$acted_ms")" "$settled_ms" "$replay_stall"
  echo "$signal $exited_zero $lost $duplicates $twice" >> "$work/c-totals.txt"
}

run_kill_rounds() {
  local template=$work/c-store-$list_entries.conf
  echo "c. writing a stored list of $list_entries entries ..." >&2
  # The stored downloads point at this server too, where nothing answers them.
  "$listbench" --write-store "$list_entries" "$template" "$base/stored/" "$work/out-c-stored" >/dev/null 2>&1
  stop_grace=$wait_limit
  export program work
  export -f later_start
  for round in $(seq "$kill_rounds"); do
    for signal in $kill_signals; do
      kill_round "$signal" "$round" "$list_entries" "$template"
    done
  done
  for signal in $kill_signals; do
    awk -v s="$signal" -v name="$(signal_name "$signal")" -v count="$list_entries" \
      -v small="$([ "$kill_downloads" = small ] && echo 1)" \
      '$1 == s { n++; a += $2; l += $3; d += $4; t += $5 }
       END { printf "c. %s, %d rounds, %s entries: acknowledged %d, lost %d, duplicates %d", name, n, count, a, l, d
             if (small) printf ", fetched twice %d", t
             printf "\n" }' \
      "$work/c-totals.txt"
  done
}

if [ "$kill_rounds" -gt 0 ]; then
  run_kill_rounds
  exit 0
fi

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
