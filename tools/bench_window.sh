#!/bin/bash
# The real game at its main menu under a private X server: start-up to the first
# frame, idle processor use beside a bare window of the same library measured over
# the same seconds, and resident memory.
set -u
RUN_DIR=$(cd "$1" && pwd)
BARE=${2:-$RUN_DIR/../zef_leeres_fenster}
d=120
while [ -e /tmp/.X$d-lock ] || [ -e /tmp/.X11-unix/X$d ]; do d=$((d + 1)); done
export DISPLAY=:$d
Xvfb :$d -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
home=$(mktemp -d /tmp/zef_bench_XXXXXX)
game=""; bare=""
trap 'kill -9 $game $bare 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$home"' EXIT
for i in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
export XDG_DATA_HOME=$home
mkdir -p "$home/ZifferZwerg"
printf '[gfwk_debug]\ndebug_enable = 1\ndebug_level = 2\nconsole_show = 0\n' > "$home/ZifferZwerg/user.ini"
first=()
for run in 1 2 3 4 5; do
  rm -f "$home/ZifferZwerg/zef.log"
  (cd "$RUN_DIR" && exec ./zifferzwerg) >/dev/null 2>&1 &
  game=$!
  for i in $(seq 100); do grep -q "first frame after" "$home/ZifferZwerg/zef.log" 2>/dev/null && break; sleep 0.05; done
  first+=($(sed -n 's/.*first frame after \([0-9]*\) ms.*/\1/p' "$home/ZifferZwerg/zef.log"))
  [ $run = 5 ] || { kill -9 $game; wait $game 2>/dev/null; }
done
"$BARE" >/dev/null 2>&1 &
bare=$!
sleep 2
hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' /proc/$1/stat; }
g0=$(ticks $game); b0=$(ticks $bare)
sleep 20
g1=$(ticks $game); b1=$(ticks $bare)
rss=$(awk '/VmRSS/ {print $2}' /proc/$game/status)
echo "start-up to first frame (ms, 5 runs): ${first[*]}"
awk -v g0=$g0 -v g1=$g1 -v b0=$b0 -v b1=$b1 -v hz=$hz 'BEGIN {
  g = (g1 - g0) * 100 / hz / 20; b = (b1 - b0) * 100 / hz / 20
  printf "idle at the main menu: %.2f %% of one core; a bare window of the same library: %.2f %%; difference %+.2f %% (goal: at most +0.30 %%)\n", g, b, g - b }'
echo "resident memory at the main menu: $((rss / 1024)) MB"

# --- sound: start-up with it, and the main menu with its music playing and with sound
# off, each beside the bare window over the same seconds. Where no sound device opens,
# the sound goes to ALSA's null device through a file plugin, which takes it faster
# than a card would: the music's figure is then an upper bound.
kill -9 $game 2>/dev/null; wait $game 2>/dev/null
mkdir -p "$home/alsa"
printf 'pcm.zef_bench {\n  type file\n  slave.pcm "null"\n  file "/dev/null"\n  format "raw"\n}\n' > "$home/alsa/.asoundrc"
sound_start() {   # [sound] lines; the game starts at its main menu, its first frame goes to sound_ms
  kill -9 $game 2>/dev/null; wait $game 2>/dev/null
  rm -f "$home/ZifferZwerg/zef.log"
  printf '[gfwk_debug]\ndebug_enable = 1\ndebug_level = 2\nconsole_show = 0\n[sound]\n%b' "$1" > "$home/ZifferZwerg/user.ini"
  (cd "$RUN_DIR" && HOME=$home/alsa exec ./zifferzwerg) >/dev/null 2>&1 &
  game=$!
  for i in $(seq 100); do grep -q "first frame after" "$home/ZifferZwerg/zef.log" 2>/dev/null && break; sleep 0.05; done
  sound_ms=$(sed -n 's/.*first frame after \([0-9]*\) ms.*/\1/p' "$home/ZifferZwerg/zef.log")
}
beside_bare() {   # what the game does now
  sleep 2
  local g0 b0 g1 b1
  g0=$(ticks $game); b0=$(ticks $bare)
  sleep 20
  g1=$(ticks $game); b1=$(ticks $bare)
  awk -v g0=$g0 -v g1=$g1 -v b0=$b0 -v b1=$b1 -v hz=$hz -v what="$1" 'BEGIN {
    g = (g1 - g0) * 100 / hz / 20; b = (b1 - b0) * 100 / hz / 20
    printf "main menu, %s: %.2f %% of one core; the bare window: %.2f %%; difference %+.2f %%\n", what, g, b, g - b }'
}
device=""; unpaced=""
sound_start 'on = 1\n'
if grep -q "sound: no sound device" "$home/ZifferZwerg/zef.log"; then
  device='device = zef_bench\n'; unpaced=" (no device here: into the null device, unpaced)"
fi
with_sound=()
for run in 1 2 3 4 5; do sound_start "on = 1\n$device"; with_sound+=($sound_ms); done
echo "start-up to first frame with sound$unpaced (ms, 5 runs): ${with_sound[*]}"
beside_bare "its music playing$unpaced"
sound_start "on = 0\n$device"
beside_bare "sound off (goal: at most +0.30 %)"
