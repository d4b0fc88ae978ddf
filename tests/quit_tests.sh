#!/bin/bash
# The real game ends cleanly, again and again: SIGTERM, SIGINT and SIGHUP, the X server
# going away, and both at once as at a logout. Each run must end within 2 seconds,
# without a crash, and leave the player file whole.
set -u
RUN_DIR=$1
RUNS=${ZEF_QUIT_RUNS:-3}
fail=0; passed=0
ok()  { passed=$((passed + 1)); }
bad() { echo "FAIL: $1"; fail=$((fail + 1)); }

for cmd in Xvfb xdotool; do
  command -v $cmd >/dev/null || { echo "FAIL: $cmd is not installed"; exit 1; }
done

home=$(mktemp -d /tmp/zef_quit_XXXXXX)
xvfb_pid=""; game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -9 $game_pid 2>/dev/null
  [ -n "$xvfb_pid" ] && kill -9 $xvfb_pid 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT
export XDG_DATA_HOME=$home
root=$home/ZifferZwerg
mkdir -p "$root"
# a player file of some size, so that a store takes a moment
{
  for i in $(seq 400); do printf '[Kind %d]\nb = 1\nc = %d\nd = 0.000000\nb1 = 10\n\n' $i $i; done
} > "$root/zef_spieler.ini"
printf '[aktuell]\nspieler = Kind 7\n' > "$root/user.ini"
cp "$root/zef_spieler.ini" "$home/players_before"

start_x() {
  d=150
  while [ -e /tmp/.X$d-lock ] || [ -e /tmp/.X11-unix/X$d ]; do d=$((d + 1)); done
  export DISPLAY=:$d
  Xvfb :$d -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for i in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

start_game() {
  (cd "$RUN_DIR" && exec ./zifferzwerg) >"$home/out.txt" 2>&1 &
  game_pid=$!
  for i in $(seq 100); do
    w=$(xdotool search --name "2\.1\.0" 2>/dev/null | head -n 1)
    [ -n "$w" ] && { sleep 0.3; return 0; }
    kill -0 $game_pid 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# waits at most 2 s for the game; sets ms and rc, or returns 1
wait_end() {
  local t0=$(date +%s%N)
  for i in $(seq 40); do
    if ! kill -0 $game_pid 2>/dev/null; then
      wait $game_pid; rc=$?
      ms=$(( ($(date +%s%N) - t0) / 1000000 ))
      return 0
    fi
    sleep 0.05
  done
  return 1
}

one_run() {   # what, how
  local what=$1
  start_x || { bad "$what: no X server"; return; }
  if ! start_game; then
    kill -0 $game_pid 2>/dev/null && state="still running" || { wait $game_pid; state="exit $?"; }
    bad "$what: the game did not start ($state): $(tail -n 2 "$home/out.txt") $(tail -n 3 "$root/zef.log" 2>/dev/null)"
    kill -9 $game_pid $xvfb_pid 2>/dev/null; game_pid=""; return
  fi
  # Print Screen stores the user ini: the end may fall into that store
  xdotool key Print
  case $what in
    SIGTERM|SIGINT|SIGHUP) kill -s ${what#SIG} $game_pid ;;
    x-gone) kill $xvfb_pid ;;
    logout) kill -s TERM $game_pid; kill $xvfb_pid ;;
  esac
  # after a clean end on a signal the exit status is 128 + its number, as a shell expects
  case $what in
    SIGTERM) want="143" ;; SIGINT) want="130" ;; SIGHUP) want="129" ;;
    x-gone) want="0" ;; logout) want="143 0" ;;
  esac
  if wait_end; then
    if [[ " $want " != *" $rc "* ]]; then bad "$what: exit $rc after $ms ms, expected $want"
    else ok; echo "$what: ended after $ms ms, exit $rc"; fi
  else
    bad "$what: still running after 2 s"
    kill -9 $game_pid 2>/dev/null; wait $game_pid 2>/dev/null
  fi
  game_pid=""
  kill -9 $xvfb_pid 2>/dev/null; wait $xvfb_pid 2>/dev/null; xvfb_pid=""
  rm -f "$root"/*.tmp??????
  cmp -s "$root/zef_spieler.ini" "$home/players_before" || { grep -q '^\[Kind 400\]' "$root/zef_spieler.ini" && ok || bad "$what: the player file is not whole"; }
  grep -q '^spieler *= *Kind 7' "$root/user.ini" && ok || bad "$what: the user ini is not whole: $(head -c 200 "$root/user.ini")"
}

for n in $(seq $RUNS); do
  for what in SIGTERM SIGINT SIGHUP x-gone logout; do one_run $what; done
done

echo "quit tests: $passed passed, $fail failed"
[ $fail = 0 ]
