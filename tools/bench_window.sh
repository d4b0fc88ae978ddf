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
