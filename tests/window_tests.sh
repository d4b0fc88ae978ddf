#!/bin/bash
# Starts the real game in a private X server and checks the window, keys and files.
set -u
RUN_DIR=$1
fail=0; passed=0
ok()   { echo "ok: $1"; passed=$((passed + 1)); }
bad()  { echo "FAIL: $1"; fail=$((fail + 1)); }

for cmd in Xvfb xdotool; do
  command -v $cmd >/dev/null || { echo "FAIL: $cmd is not installed"; exit 1; }
done

. "$(dirname "$0")/window_lib.sh"
xvfb_start
game_pid=""
home=$(mktemp -d /tmp/zef_window_XXXXXX)
cleanup() {
  [ -n "$game_pid" ] && kill -9 $game_pid 2>/dev/null
  xvfb_stop
  rm -rf "$home"
}
trap cleanup EXIT

export XDG_DATA_HOME=$home
root=$home/ZifferZwerg

# find_window NAME PID: the first window whose name matches, while process PID lives (10 s at most)
find_window() {
  local w=""
  for i in $(seq 100); do
    w=$(xdotool search --name "$1" 2>/dev/null | head -n 1)
    [ -n "$w" ] && break
    kill -0 $2 2>/dev/null || break
    sleep 0.1
  done
  echo "$w"
}

start_game() {
  (cd "$RUN_DIR" && exec ./zifferzwerg) >"$home/out.txt" 2>&1 &
  game_pid=$!
  wait_window $game_pid "*2.1.0*"
}

wait_gone() {
  for i in $(seq 50); do kill -0 $game_pid 2>/dev/null || return 0; sleep 0.1; done
  return 1
}

# 1. title, screenshot, F1 without debug mode
start_game
if [ -z "$win" ]; then bad "window did not open: $(cat "$home/out.txt")"; exit 1; fi
title=$(xdotool getwindowname "$win")
expected="$(grep '^999 ' "$RUN_DIR/data/zef.en.txt" | cut -c5-)2.1.0 - Allegro"
[ "$title" = "$expected" ] && ok "window title '$title'" || bad "window title '$title', expected '$expected'"
xdotool key Print
# the picture gets its name only when it is complete
for i in $(seq 100); do [ -e "$root/screenshots/zef_0002.png" ] && break; sleep 0.1; done
shot=$(ls "$root/screenshots/" 2>/dev/null | head -n 1)
[ "$shot" = "zef_0002.png" ] && ok "Print Screen wrote $shot" || bad "no screenshot zef_0002.png (found '$shot')"
grep -q "counter *= *2" "$root/user.ini" 2>/dev/null && ok "screenshot counter stored" || bad "screenshot counter not in user.ini"
xdotool key F1; sleep 1
kill -0 $game_pid 2>/dev/null && ok "F1 does nothing without debug mode" || bad "F1 ended the game without debug mode"
kill -9 $game_pid 2>/dev/null; wait $game_pid 2>/dev/null; game_pid=""

# 2. F1 quits in debug mode
printf '[gfwk_debug]\ndebug_enable = 1\n' >> "$root/user.ini"
start_game
xdotool key F1
if wait_gone; then wait $game_pid; rc=$?; game_pid=""; [ $rc = 0 ] && ok "F1 quits in debug mode" || bad "F1 exit code $rc"
else bad "F1 did not quit in debug mode"; fi
grep -q "Zifferzwerg" "$root/zef.log" && ok "log file written" || bad "log file missing"

# 3. OpenGL renderer, where the X server offers GLX
if command -v xdpyinfo >/dev/null && xdpyinfo | grep -q GLX; then
  printf '[gfwk]\nrender = agl\n' >> "$root/user.ini"
  start_game
  sleep 0.5
  if grep -q "Unable to set graphics mode" "$root/zef.log" 2>/dev/null; then
    echo "skip: this X server's GLX has no double-buffered mode with a 24-bit depth buffer; the agl renderer stops with 'Unable to set graphics mode' as it should"
  elif [ -n "$win" ]; then
    t=$(xdotool getwindowname "$win")
    case "$t" in *"- AllegroGL") ok "agl renderer starts: '$t'";; *) bad "agl title '$t'";; esac
  else
    echo "skip: agl renderer did not open a window here ($(tail -n 1 "$home/out.txt"))"
  fi
  [ -n "$game_pid" ] && kill -9 $game_pid 2>/dev/null; game_pid=""
else
  echo "skip: this X server offers no GLX, the agl renderer is not tried"
fi

# 4. a profile typed in the window is the current one after a restart; a second copy is refused
rm -rf "$root"
start_game
# a quick click on Choose player, pressed and released within one logic tick (a touchpad tap)
xdotool mousemove --window "$win" 60 88 click 1; sleep 0.5
xdotool key Escape; sleep 0.5           # back from the selection; on the main menu Escape would end the game
kill -0 $game_pid 2>/dev/null && ok "a quick click opens the player selection" || { bad "a quick click was lost"; start_game; }
xdotool key Return; sleep 0.5           # no player yet: Enter opens the selection
xdotool mousemove --window "$win" 70 137 click 1; sleep 0.5   # New player
# the game draws only what changes: the caret of the empty name field must still blink
xdotool mousemove --window "$win" 700 20; sleep 0.3
blink=0
if command -v import >/dev/null; then
  for i in 1 2 3 4 5 6; do import -window "$win" "$home/caret_$i.png" 2>/dev/null; sleep 0.25; done
  for i in 2 3 4 5 6; do cmp -s "$home/caret_1.png" "$home/caret_$i.png" || blink=1; done
  [ $blink = 1 ] && ok "the caret blinks in the name field" || bad "the name field's caret stands still"
else
  echo "skip: ImageMagick's import is missing, the caret is not watched"
fi
xdotool type --delay 80 "Jürgen Lee"; sleep 0.3
xdotool key Return; sleep 0.5
xdotool key Escape; sleep 0.3 ; xdotool key Escape
if wait_gone; then game_pid=""; else bad "Escape did not end the game"; kill -9 $game_pid; game_pid=""; fi
grep -q '^\[Jürgen Lee\]' "$root/zef_spieler.ini" 2>/dev/null && ok "typed profile stored as UTF-8" \
  || bad "typed profile not stored: $(cat "$root/zef_spieler.ini" 2>/dev/null | head -n 3)"
start_game
xdotool key Print; sleep 1
grep -q "spieler *= *Jürgen Lee" "$root/user.ini" 2>/dev/null && ok "profile is the current one after a restart" \
  || bad "current profile not kept: $(grep spieler "$root/user.ini" 2>/dev/null)"
first_pid=$game_pid
# as if the running copy were in the middle of a store: its temporary file and its log must stay
touch "$root/zef_spieler.ini.tmpAbC123"
cp "$root/zef.log" "$home/log_before"; cp "$root/zef.log.1" "$home/log1_before" 2>/dev/null
(cd "$RUN_DIR" && exec timeout 20 ./zifferzwerg) >"$home/second.txt" 2>&1 &
second_pid=$!
refusal=$(find_window '^Zifferzwerg$' $second_pid)
if [ -n "$refusal" ]; then
  ok "second copy shows its refusal in a window of its own"
  sleep 0.5
  [ -n "${ZEF_SHOTS:-}" ] && import -window "$refusal" "$ZEF_SHOTS/refusal.png" 2>/dev/null
  xdotool windowfocus --sync "$refusal" 2>/dev/null; xdotool key Return
else
  bad "no refusal window"
fi
wait $second_pid; rc=$?
[ $rc = 1 ] && grep -qi "already" "$home/second.txt" && ok "second copy refused: $(head -n 1 "$home/second.txt")" \
  || bad "second copy not refused (exit $rc): $(head -n 2 "$home/second.txt")"
[ -e "$root/zef_spieler.ini.tmpAbC123" ] && ok "the running copy's temporary file is left alone" \
  || bad "the second copy removed the running copy's temporary file"
[ "$(head -c "$(stat -c %s "$home/log_before")" "$root/zef.log")" = "$(cat "$home/log_before")" ] \
  && cmp -s "$root/zef.log.1" "$home/log1_before" \
  && ok "the running copy's log is left alone" || bad "the second copy touched the running copy's log"
rm -f "$root/zef_spieler.ini.tmpAbC123"
# a second copy ended by SIGTERM while its refusal shows keeps its words and says how it ended
(cd "$RUN_DIR" && exec timeout 20 ./zifferzwerg) >"$home/third.txt" 2>&1 &
third_pid=$!
[ -n "$(find_window '^Zifferzwerg$' $third_pid)" ] && kill -TERM $third_pid
wait $third_pid; rc=$?
[ $rc = 143 ] && grep -qi "already" "$home/third.txt" && ok "a second copy ended by SIGTERM exits 143 with its message" \
  || bad "a second copy ended by SIGTERM: exit $rc, '$(head -n 1 "$home/third.txt")'"
kill -0 $first_pid 2>/dev/null && ok "first copy keeps running" || bad "first copy ended"
kill -9 $first_pid 2>/dev/null; wait $first_pid 2>/dev/null; game_pid=""

# 5. keys alone: main menu -> new player -> play -> inventory -> back; with a quest
# running, play -> quests -> the story -> back. The log names each screen that comes on.
rm -rf "$root"; mkdir -p "$root"
printf '[gfwk_debug]\ndebug_enable = 1\ndebug_level = 2\ndebug_ltype = 1\n' > "$root/user.ini"
# waits until the screen the log names last is screen $1
on_screen() {
  local i
  for i in $(seq 40); do
    [ "$(grep -o 'screen [0-9]*' "$root/zef.log" 2>/dev/null | tail -n 1)" = "screen $1" ] && return 0
    sleep 0.1
  done
  return 1
}
# walk WHAT SCREEN KEY...: presses the keys one by one and checks the screen reached
walk() {
  local what=$1 id=$2; shift 2
  local k
  for k in "$@"; do xdotool key "$k"; sleep 0.4; done
  on_screen $id && ok "keys $*: $what" \
    || bad "keys $* did not reach $what (screen $id; last: $(grep -o 'screen [0-9]*' "$root/zef.log" | tail -n 1))"
}
start_game
on_screen 1 && ok "keys: the main menu comes first" || bad "no main menu in the log: $(tail -n 3 "$root/zef.log")"
walk "the player selection" 3 Return
xdotool key Return; sleep 0.4                 # New player has the focus
xdotool type --delay 80 "Kim"; sleep 0.3
xdotool key Return; sleep 0.5
grep -q '^\[Kim\]' "$root/zef_spieler.ini" 2>/dev/null && ok "keys: a new player made without Tab or mouse" \
  || bad "keys: the new player was not stored"
walk "the adventure" 4 Return
walk "the inventory" 5 i
walk "the adventure again" 4 Escape
xdotool key q; sleep 0.5
on_screen 4 && ok "keys: no quests while none runs" || bad "keys: q left the adventure without a quest"
walk "the main menu after giving up the world" 1 Escape Return
xdotool key Escape
if wait_gone; then game_pid=""; else bad "keys: Escape on the main menu did not end the game"; kill -9 $game_pid; game_pid=""; fi
# the first quest's first step is running
sed -i '/^\[Kim\]/,/^\[/ s/^u *=.*/u = 0/' "$root/zef_spieler.ini"
start_game
on_screen 1 || bad "no main menu in the log after the restart"
walk "the adventure of the chosen player" 4 Return
walk "the quests" 19 q
before=$(grep -c "dialog 1 opens" "$root/zef.log")
xdotool key Return; sleep 0.5                 # the quest giver tells the story
[ "$(grep -c "dialog 1 opens" "$root/zef.log")" -gt "$before" ] && ok "keys Return: the quest giver's story" \
  || bad "keys: Enter on the quests did not tell the story"
xdotool key Return; sleep 0.5
walk "the adventure from the quests" 4 Escape
walk "the main menu" 1 Escape Return
xdotool key Escape
if wait_gone; then game_pid=""; else bad "keys: the game did not end"; kill -9 $game_pid; game_pid=""; fi

# 6. sound without a device (asked for one that no machine has): the game plays on, one
# line in the log, nothing on the terminal, and M is remembered
rm -rf "$root"; mkdir -p "$root"
printf '[sound]\ndevice = zef_no_such_device\n' > "$root/user.ini"
start_game
[ -n "$win" ] && ok "no sound device: the window opens" || bad "no sound device: no window: $(cat "$home/out.txt")"
n=$(grep -c "sound: no sound device" "$root/zef.log" 2>/dev/null)
[ "$n" = 1 ] && ok "no sound device: one line in the log" || bad "no sound device: $n lines in the log"
[ ! -s "$home/out.txt" ] && ok "no sound device: nothing on the terminal" || bad "on the terminal: $(head -n 3 "$home/out.txt")"
xdotool key m; sleep 0.5
grep -q "^on *= *0" "$root/user.ini" && ok "M switched the sound off and stored it" || bad "M not stored: $(cat "$root/user.ini")"
kill -9 $game_pid 2>/dev/null; wait $game_pid 2>/dev/null; game_pid=""

echo "window tests: $passed passed, $fail failed"
[ $fail = 0 ]
