#!/bin/bash
# The real game under a private X server, beside a bare window of the same library
# that only waits for keys (tools/zef_leeres_fenster.cpp), measured in one run:
#  - start-up to the first picture sent to the window, with one profile and with
#    10 000 (a player file of 2.4 MB);
#  - screen switches and dialogs, from the key to the new picture; the bare window's
#    key-to-picture time is the floor (xdotool, the X server, the library's input thread);
#  - idle processor use and wakeups at the main menu and under a game's rules dialog,
#    over the same seconds as the bare window;
#  - resident memory;
#  - with sound: start-up, and the main menu with its music playing.
# All but the last part run with sound off, so they measure the loop and the pictures.
# Both programs stamp each new picture with the wall clock once the X server has it;
# the launch and each key are stamped just before. Figures are min / median / max.
set -u
RUN_DIR=$(cd "$1" && pwd)
BARE=${2:-$RUN_DIR/../zef_leeres_fenster}
RUNS=${ZEF_BENCH_RUNS:-7}
IDLE_S=${ZEF_BENCH_IDLE_S:-8}
IDLE_ROUNDS=${ZEF_BENCH_IDLE_ROUNDS:-5}

d=120
while [ -e /tmp/.X$d-lock ] || [ -e /tmp/.X11-unix/X$d ]; do d=$((d + 1)); done
export DISPLAY=:$d
Xvfb :$d -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d /tmp/zef_bench_XXXXXX)
pids=()
trap 'exec 2>/dev/null; for p in ${pids[@]+"${pids[@]}"}; do kill -9 $p; done; kill $xvfb; rm -rf "$work"' EXIT
for i in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# --- homes: one profile, or 10 000; debug level 2 logs every new picture ---
profile() {   # profile NAME SEED
  printf '[%s]\nb = %d\nc = %d\nd = %d.000000\n' "$1" $(($2 % 40 + 1)) $(($2 % 977)) $(($2 % 5000))
  for k in e f g h i j k l la lb m n y z p q r s t; do printf '%s = %d\n' $k $(($2 % 7)); done
  printf 'o = 0\nu = -1\nv = 0\nw = 0\nx = 0\nq1 = 0\nq2 = 0\nq3 = 0\nq4 = 0\nq5 = 0\nq7 = 0\nq6 = 0\nb1 = 10\n\n'
}
home_with() {   # home_with DIR PROFILES [SOUND-LINES]
  mkdir -p "$1/ZifferZwerg"
  printf '[gfwk_debug]\ndebug_enable = 2\ndebug_level = 2\nconsole_show = 0\n[aktuell]\nspieler = Kind 1\n[sound]\n%b' \
    "${3:-on = 0\n}" > "$1/ZifferZwerg/user.ini"
  if [ "$2" = 1 ]; then profile "Kind 1" 1
  else awk -v n="$2" 'BEGIN {
      for (i = 1; i <= n; i++) {
        printf "[Kind %d]\nb = %d\nc = %d\nd = %d.000000\n", i, i % 40 + 1, i % 977, i % 5000
        split("e f g h i j k l la lb m n y z p q r s t", k, " ")
        for (j = 1; j <= 19; j++) printf "%s = %d\n", k[j], (i + j) % 7
        # one child in fifty has freed worlds, on a day of its own
        w = i % 50 ? 0 : i % 3 + 1
        printf "o = %d\nu = -1\nv = 0\nw = %d\nx = 0\n", w ? 1765000000 + i * 3600 : 0, w
        printf "q1 = 0\nq2 = 0\nq3 = 0\nq4 = 0\nq5 = 0\nq7 = 0\nq6 = 0\nb1 = 10\n\n"
      } }'
  fi > "$1/ZifferZwerg/zef_spieler.ini"
}
home_with "$work/one" 1
home_with "$work/many" 10000
home_with "$work/idle" 1

us() { local t=$1; echo "${t/./}"; }   # seconds.micro -> microseconds
# stamp_of FILE PATTERN N: the stamp at the end of the N-th line matching, waiting up to 5 s
stamp_of() {
  local i line
  for i in $(seq 250); do
    line=$(grep -a "$2" "$1" 2>/dev/null | sed -n "${3}p")
    [ -n "$line" ] && { us "${line##* }"; return 0; }
    sleep 0.02
  done
  return 1
}
count_of() { grep -ac "$2" "$1" 2>/dev/null; }
# add ARRAY FROM TO [MINUS]: the milliseconds between two stamps, less MINUS, when all came
add() {
  [ $# -lt 4 ] || [ -n "$4" ] || return 0
  [ -n "$2" ] && [ -n "$3" ] && eval "$1+=($(awk -v a="$2" -v b="$3" -v m="${4:-0}" 'BEGIN { printf "%.1f", (b - a) / 1000 - m }'))"
}
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# stats NUMBERS...: min / median / max
stats() {
  [ $# = 0 ] && { echo "no figures"; return; }
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%6.1f / %6.1f / %6.1f", v[1], m, v[NR] }'
}

# start_game DIR [HOME]: starts the game with DIR as its data home, sets game, launch and log
start_game() {
  log=$1/ZifferZwerg/zef.log
  rm -f "$log"
  (echo "$EPOCHREALTIME" > "$1/launch"; cd "$RUN_DIR" && HOME=${2:-$HOME} XDG_DATA_HOME=$1 exec ./zifferzwerg) >/dev/null 2>&1 &
  game=$!
  pids+=($game)
  stamp_of "$log" "shown at" 1 >/dev/null
  launch=$(us "$(cat "$1/launch")")
}
start_bare() {
  (echo "$EPOCHREALTIME" > "$work/bare_launch"; exec "$BARE") > "$work/bare.txt" 2>&1 &
  bare=$!
  pids+=($bare)
  stamp_of "$work/bare.txt" "^frame" 1 >/dev/null
  launch=$(us "$(cat "$work/bare_launch")")
}
stop() { kill -9 "$1" 2>/dev/null; wait "$1" 2>/dev/null; }
focus() {   # focus TITLE-PATTERN
  local w
  w=$(xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  xdotool windowfocus --sync "$w" 2>/dev/null
  echo "$w"
}
# game_key KEY SCREEN DIALOGS NAME: presses the key, or clicks at x,y for "click:X,Y",
# and records the time until the game shows that screen with that many dialogs
game_key() {
  local pat="screen $2, dialogs $3, shown at" n t0 t1
  n=$(($(count_of "$log" "$pat") + 1))
  if [ "${1%%:*}" = click ]; then
    local xy=${1#click:}
    xdotool mousemove --window "$win" "${xy%,*}" "${xy#*,}"; sleep 0.3
    t0=$(us "$EPOCHREALTIME"); xdotool click 1
  else
    t0=$(us "$EPOCHREALTIME"); xdotool key "$1"
  fi
  t1=$(stamp_of "$log" "$pat" $n) || echo "  no '$pat' after $1 ($4)"
  add "sw_$5" "$t0" "$t1"
  add "own_$5" "$t0" "$t1" "$round_floor"
  sleep 0.3
}
SWITCHES="menu_adventure adventure_inventory inventory_adventure question adventure_menu menu_inventory inventory_castle rules_close"
for s in $SWITCHES; do eval "sw_$s=(); own_$s=()"; done
first_bare=(); first_one=(); first_many=(); first_log=(); key_bare=(); own_one=(); own_many=()
round_floor=0

# --- start-up and switches, round after round ---
for run in $(seq "$RUNS"); do
  start_bare; t=$(stamp_of "$work/bare.txt" "^frame" 1); add first_bare "$launch" "$t"
  bare_first=$([ -n "$t" ] && echo "${first_bare[-1]}")
  win=$(focus "^bare window$")
  keys=()
  for k in 1 2 3 4; do
    n=$(($(count_of "$work/bare.txt" "^frame") + 1))
    t0=$(us "$EPOCHREALTIME"); xdotool key a
    add keys "$t0" "$(stamp_of "$work/bare.txt" "^frame" $n)"; sleep 0.2
  done
  key_bare+=("${keys[@]}"); round_floor=$([ ${#keys[@]} -gt 0 ] && median "${keys[@]}")
  stop $bare

  start_game "$work/many"; t=$(stamp_of "$log" "shown at" 1); stop $game
  add first_many "$launch" "$t"; add own_many "$launch" "$t" "$bare_first"

  start_game "$work/one"; t=$(stamp_of "$log" "shown at" 1)
  add first_one "$launch" "$t"; add own_one "$launch" "$t" "$bare_first"
  first_log+=($(sed -n 's/.*first frame after \([0-9]*\) ms.*/\1/p' "$log"))
  win=$(focus "2\.1\.0"); sleep 0.3
  game_key Return 4 0 "menu -> adventure" menu_adventure
  game_key i 5 0 "adventure -> inventory" adventure_inventory
  game_key Escape 4 0 "inventory -> adventure" inventory_adventure
  game_key Escape 4 1 "the question to leave the world" question
  # the question starts on keep playing: Left moves to leaving
  xdotool key Left; sleep 0.2
  game_key Return 1 0 "adventure -> menu" adventure_menu
  game_key i 5 0 "menu -> inventory" menu_inventory
  game_key click:740,193 17 1 "inventory -> castle with its rules" inventory_castle
  game_key Return 17 0 "the rules close" rules_close
  stop $game
done

echo "start-up to the first picture on the window (ms, $RUNS runs, min / median / max; then the same less the"
echo "bare window's start in the same round)"
echo "  bare window                        $(stats "${first_bare[@]}")"
echo "  game, one profile                  $(stats "${first_one[@]}")   $(stats "${own_one[@]}")"
echo "  game, 10 000 profiles              $(stats "${first_many[@]}")   $(stats "${own_many[@]}")"
echo "  the game's own count from its process start, one profile: $(stats "${first_log[@]}")"
echo "key to picture (ms; then the same less the bare window's median key in the same round)"
echo "  bare window, any key               $(stats "${key_bare[@]}")"
label() {
  case $1 in
    menu_adventure) echo "menu -> adventure";; adventure_inventory) echo "adventure -> inventory";;
    inventory_adventure) echo "inventory -> adventure";; question) echo "adventure: question opens";;
    adventure_menu) echo "question -> menu";; menu_inventory) echo "menu -> inventory";;
    inventory_castle) echo "inventory -> castle + rules";; rules_close) echo "castle: rules close";;
  esac
}
for s in $SWITCHES; do
  eval "v=(\${sw_$s[@]+\"\${sw_$s[@]}\"}); o=(\${own_$s[@]+\"\${own_$s[@]}\"})"
  printf '  %-34s %s   %s\n' "$(label $s)" "$(stats "${v[@]}")" "$(stats "${o[@]}")"
done

# --- idle: the bare window, the game at its main menu, the game under the castle's rules ---
start_game "$work/idle"; rules_pid=$game
win=$(focus "2\.1\.0"); sleep 0.3
game_key i 5 0 "menu -> inventory" idle_setup
game_key click:740,193 17 1 "inventory -> castle with its rules" idle_setup
start_game "$work/one"; menu_pid=$game
start_bare; bare_pid=$bare
xdotool mousemove 1020 760   # off every window
sleep 2
# cpu_ns PID [TASK]: processor time of all threads, or of one
cpu_ns() { cat /proc/$1/task/${2:-*}/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }'; }
# wakeups PID [TASK]: context switches of all threads, or of one
wakeups() { cat /proc/$1/task/${2:-*}/status 2>/dev/null | awk '/ctxt_switches/ { s += $2 } END { print s + 0 }'; }
idle_b=(); idle_m=(); idle_r=(); diff_m=(); diff_r=(); wake_b=(); wake_m=(); wake_r=(); main_b=(); main_m=(); main_r=()
own_m=(); own_r=()
pct() { awk -v a=$1 -v b=$2 -v s=$IDLE_S 'BEGIN { printf "%.3f", (b - a) / (s * 1e7) }'; }
per_s() { awk -v a=$1 -v b=$2 -v s=$IDLE_S 'BEGIN { printf "%.1f", (b - a) / s }'; }
for round in $(seq $IDLE_ROUNDS); do
  b0=$(cpu_ns $bare_pid); m0=$(cpu_ns $menu_pid); r0=$(cpu_ns $rules_pid)
  wb0=$(wakeups $bare_pid); wm0=$(wakeups $menu_pid); wr0=$(wakeups $rules_pid)
  tb0=$(wakeups $bare_pid $bare_pid); tm0=$(wakeups $menu_pid $menu_pid); tr0=$(wakeups $rules_pid $rules_pid)
  om0=$(cpu_ns $menu_pid $menu_pid); or0=$(cpu_ns $rules_pid $rules_pid)
  sleep "$IDLE_S"
  b1=$(cpu_ns $bare_pid); m1=$(cpu_ns $menu_pid); r1=$(cpu_ns $rules_pid)
  idle_b+=($(pct $b0 $b1)); idle_m+=($(pct $m0 $m1)); idle_r+=($(pct $r0 $r1))
  diff_m+=($(awk -v g=$(pct $m0 $m1) -v b=$(pct $b0 $b1) 'BEGIN { printf "%.3f", g - b }'))
  diff_r+=($(awk -v g=$(pct $r0 $r1) -v b=$(pct $b0 $b1) 'BEGIN { printf "%.3f", g - b }'))
  wake_b+=($(per_s $wb0 $(wakeups $bare_pid))); wake_m+=($(per_s $wm0 $(wakeups $menu_pid)))
  wake_r+=($(per_s $wr0 $(wakeups $rules_pid)))
  main_b+=($(per_s $tb0 $(wakeups $bare_pid $bare_pid))); main_m+=($(per_s $tm0 $(wakeups $menu_pid $menu_pid)))
  main_r+=($(per_s $tr0 $(wakeups $rules_pid $rules_pid)))
  own_m+=($(pct $om0 $(cpu_ns $menu_pid $menu_pid))); own_r+=($(pct $or0 $(cpu_ns $rules_pid $rules_pid)))
done
stats3() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { printf "%.3f / %.3f / %.3f", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
echo "idle over the same ${IDLE_S} s ($IDLE_ROUNDS rounds, min / median / max): % of one core, wakeups/s of all"
echo "threads (the library's input thread polls the X server about 1000 times a second), of the main thread"
echo "  bare window                        $(stats3 "${idle_b[@]}")   $(stats "${wake_b[@]}")   $(stats "${main_b[@]}")"
echo "  game at the main menu              $(stats3 "${idle_m[@]}")   $(stats "${wake_m[@]}")   $(stats "${main_m[@]}")"
echo "  game under the castle's rules      $(stats3 "${idle_r[@]}")   $(stats "${wake_r[@]}")   $(stats "${main_r[@]}")"
echo "  the game's main thread alone       menu $(stats3 "${own_m[@]}"), rules $(stats3 "${own_r[@]}")"
echo "  main menu minus bare window        $(stats3 "${diff_m[@]}")   (goal: within 0.1)"
echo "  rules dialog minus bare window     $(stats3 "${diff_r[@]}")   (goal: within 0.1)"
echo "resident memory: main menu $(($(awk '/VmRSS/ {print $2}' /proc/$menu_pid/status) / 1024)) MB," \
  "castle under its rules $(($(awk '/VmRSS/ {print $2}' /proc/$rules_pid/status) / 1024)) MB"

# --- sound: start-up with it, and the main menu with its music playing beside the bare
# window over the same seconds (sound off is the main menu above). Where no sound device
# opens, the sound goes to ALSA's null device through a file plugin, which takes it
# faster than a card would: the music's figure is then an upper bound.
stop $menu_pid; stop $rules_pid
mkdir -p "$work/alsa"
printf 'pcm.zef_bench {\n  type file\n  slave.pcm "null"\n  file "/dev/null"\n  format "raw"\n}\n' > "$work/alsa/.asoundrc"
sound_start() {   # sound_start SOUND-LINES: the game with one profile at its main menu
  home_with "$work/sound" 1 "$1"
  start_game "$work/sound" "$work/alsa"
}
device=""; unpaced=""
sound_start 'on = 1\n'
if grep -q "sound: no sound device" "$log"; then
  device='device = zef_bench\n'; unpaced=" (no device here: into the null device, unpaced)"
fi
stop $game
with_sound=()
for run in $(seq "$RUNS"); do
  sound_start "on = 1\n$device"; add with_sound "$launch" "$(stamp_of "$log" "shown at" 1)"; stop $game
done
sound_start "on = 1\n$device"; music_pid=$game
sleep 2
music=(); diff_music=()
for round in $(seq $IDLE_ROUNDS); do
  b0=$(cpu_ns $bare_pid); g0=$(cpu_ns $music_pid)
  sleep "$IDLE_S"
  b=$(pct $b0 $(cpu_ns $bare_pid)); g=$(pct $g0 $(cpu_ns $music_pid))
  music+=($g); diff_music+=($(awk -v g=$g -v b=$b 'BEGIN { printf "%.3f", g - b }'))
done
echo "with sound$unpaced:"
echo "  start-up to the first picture      $(stats "${with_sound[@]}")"
echo "  main menu with its music, % of one core $(stats3 "${music[@]}"), minus the bare window $(stats3 "${diff_music[@]}")"
