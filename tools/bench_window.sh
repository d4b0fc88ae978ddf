#!/bin/bash
# The real game at its main menu under a private X server: start-up to the first
# frame, idle processor use and resident memory.
set -u
RUN_DIR=$(cd "$1" && pwd)
d=120
while [ -e /tmp/.X$d-lock ] || [ -e /tmp/.X11-unix/X$d ]; do d=$((d + 1)); done
export DISPLAY=:$d
Xvfb :$d -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
home=$(mktemp -d /tmp/zef_bench_XXXXXX)
trap 'kill -9 $game 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$home"' EXIT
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
sleep 2
hz=$(getconf CLK_TCK)
t0=$(awk '{print $14 + $15}' /proc/$game/stat)
sleep 10
t1=$(awk '{print $14 + $15}' /proc/$game/stat)
rss=$(awk '/VmRSS/ {print $2}' /proc/$game/status)
echo "start-up to first frame (ms, 5 runs): ${first[*]}"
awk -v a=$t0 -v b=$t1 -v hz=$hz 'BEGIN { printf "idle at the main menu: %.2f %% of one core\n", (b - a) * 100 / hz / 10 }'
echo "resident memory at the main menu: $((rss / 1024)) MB"
