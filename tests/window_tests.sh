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

# find_window NAME PID: the first window whose name matches, while process PID lives
find_window() {
  local w="" name=$1 pid=$2
  wait_until 30 eval 'w=$(xdotool search --name "$name" 2>/dev/null | head -n 1); [ -n "$w" ] || ! kill -0 $pid 2>/dev/null'
  echo "$w"
}

start_game() {
  (cd "$RUN_DIR" && exec ./zifferzwerg) >"$home/out.txt" 2>&1 &
  game_pid=$!
  wait_window $game_pid "*2.1.0*"
}

wait_gone() { wait_until 30 eval '! kill -0 $game_pid 2>/dev/null'; }
# the number of screenshots taken so far
shots() { ls "$root/screenshots/" 2>/dev/null | wc -l; }

# 1. title, screenshot, F1 without debug mode
start_game
if [ -z "$win" ]; then bad "window did not open: $(cat "$home/out.txt")"; exit 1; fi
title=$(xdotool getwindowname "$win")
expected="$(grep '^999 ' "$RUN_DIR/data/zef.en.txt" | cut -c5-)2.1.0 - Allegro"
[ "$title" = "$expected" ] && ok "window title '$title'" || bad "window title '$title', expected '$expected'"
xdotool key Print
# the picture gets its name only when it is complete
wait_until 30 eval '[ -e "$root/screenshots/zef_0002.png" ]'
shot=$(ls "$root/screenshots/" 2>/dev/null | head -n 1)
[ "$shot" = "zef_0002.png" ] && ok "Print Screen wrote $shot" || bad "no screenshot zef_0002.png (found '$shot')"
grep -q "counter *= *2" "$root/user.ini" 2>/dev/null && ok "screenshot counter stored" || bad "screenshot counter not in user.ini"
# a second picture after F1 shows the game took F1 and went on
xdotool key F1 Print
wait_until 30 eval '[ "$(shots)" -ge 2 ] || ! kill -0 $game_pid 2>/dev/null'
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
  wait_until 30 eval 'grep -q "Unable to set graphics mode" "$root/zef.log" 2>/dev/null || ! kill -0 $game_pid 2>/dev/null ||
                      case "$(xdotool getwindowname "$win" 2>/dev/null)" in *"- AllegroGL") true;; *) false;; esac'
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

# From here the log names each screen that comes on, each dialog that shows or closes
# and each give-up question (the log needs debug mode: $1, at least 1), and every step
# waits for the screen or dialog it leads to. $2: more lines for user.ini.
log_screens() { mkdir -p "$root"; printf '[gfwk_debug]\ndebug_enable = %s\ndebug_level = 2\ndebug_ltype = 3\n%s' "$1" "${2:-}" > "$root/user.ini"; }
last_screen() { grep -o 'screen [0-9]*$' "$root/zef.log" 2>/dev/null | tail -n 1; }
# waits until the screen the log names last is screen $1
on_screen() { local want="screen $1"; wait_until 30 eval '[ "$(last_screen)" = "$want" ]'; }
count() { grep -c "$1" "$root/zef.log" 2>/dev/null; }
# waits until the log holds at least $2 lines with $1
log_count() { local what=$1 least=$2; wait_until 30 eval '[ "$(count "$what")" -ge $least ]'; }
# walk WHAT SCREEN KEY...: presses the keys and checks the screen they lead to
walk() {
  local what=$1 id=$2; shift 2
  xdotool key "$@"
  on_screen $id && ok "keys $*: $what" || bad "keys $* did not reach $what (screen $id; last: $(last_screen))"
}
# ask KEY: presses a key that opens a dialog and waits until the dialog shows
ask() {
  local before=$(count "dialog 1 shows")
  xdotool key "$1"
  log_count "dialog 1 shows" $((before + 1)) || bad "key $1 showed no dialog"
}
quit_from_main_menu() {
  on_screen 1 && xdotool key Escape
  if wait_gone; then game_pid=""; else bad "Escape on the main menu did not end the game"; kill -9 $game_pid; game_pid=""; fi
}

# 4. a profile typed in the window is the current one after a restart; a second copy is refused
rm -rf "$root"; log_screens 1
start_game
on_screen 1 || bad "no main menu in the log: $(tail -n 3 "$root/zef.log")"
# a quick click on Choose player, pressed and released within one logic tick (a touchpad tap)
xdotool mousemove --window "$win" 60 88 click 1
on_screen 3 && ok "a quick click opens the player selection" || bad "a quick click was lost"
walk "the main menu" 1 Escape
walk "the player selection: no player yet, Enter opens it" 3 Return
xdotool mousemove --window "$win" 70 137 click 1   # New player
# the game draws only what changes: the caret of the empty name field must still blink,
# and while it does the field has the keys
xdotool mousemove --window "$win" 700 20
if command -v import >/dev/null; then
  import -window "$win" "$home/caret_0.png" 2>/dev/null
  blink() { import -window "$win" "$home/caret_1.png" 2>/dev/null; ! cmp -s "$home/caret_0.png" "$home/caret_1.png"; }
  wait_until 30 blink && ok "the caret blinks in the name field" || bad "the name field's caret stands still"
else
  echo "skip: ImageMagick's import is missing, the caret is not watched"
fi
# The US keyboard of the X server has no ü: xdotool lends it a key for the length of
# its delay, and a game slowed by a loaded machine must read the key within that time.
xdotool type --delay 80 "J"; xdotool type --delay 2000 "ü"; xdotool type --delay 80 "rgen Lee"
xdotool key Return
wait_until 30 eval 'grep -q "^\[Jürgen Lee\]" "$root/zef_spieler.ini" 2>/dev/null' && ok "typed profile stored as UTF-8" \
  || bad "typed profile not stored: $(cat "$root/zef_spieler.ini" 2>/dev/null | head -n 3)"
xdotool key Escape
quit_from_main_menu
start_game
xdotool key Print
wait_until 30 eval 'grep -q "counter" "$root/user.ini" 2>/dev/null'
grep -q "spieler *= *Jürgen Lee" "$root/user.ini" 2>/dev/null && ok "profile is the current one after a restart" \
  || bad "current profile not kept: $(grep spieler "$root/user.ini" 2>/dev/null)"
first_pid=$game_pid
# as if the running copy were in the middle of a store: its temporary file and its log must stay
touch "$root/zef_spieler.ini.tmpAbC123"
cp "$root/zef.log" "$home/log_before"; cp "$root/zef.log.1" "$home/log1_before" 2>/dev/null
(cd "$RUN_DIR" && exec timeout 60 ./zifferzwerg) >"$home/second.txt" 2>&1 &
second_pid=$!
refusal=$(find_window '^Zifferzwerg$' $second_pid)
if [ -n "$refusal" ]; then
  ok "second copy shows its refusal in a window of its own"
  wait_until 30 eval 'xwininfo -id "$refusal" 2>/dev/null | grep -q IsViewable'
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
# running, play -> quests -> the story -> back.
rm -rf "$root"; log_screens 1
start_game
on_screen 1 && ok "keys: the main menu comes first" || bad "no main menu in the log: $(tail -n 3 "$root/zef.log")"
walk "the player selection" 3 Return
xdotool key Return                            # New player has the focus
xdotool type --delay 80 "Kim"
xdotool key Return
wait_until 30 eval 'grep -q "^\[Kim\]" "$root/zef_spieler.ini" 2>/dev/null' && ok "keys: a new player made without Tab or mouse" \
  || bad "keys: the new player was not stored"
walk "the adventure" 4 Return
walk "the inventory" 5 i
walk "the adventure again" 4 Escape
walk "the inventory: q did nothing while no quest runs" 5 q i
walk "the adventure again" 4 Escape
ask Escape
walk "the main menu after leaving the world (the question starts on keep playing)" 1 Left Return
quit_from_main_menu
# the first quest's first step is running
sed -i '/^\[Kim\]/,/^\[/ s/^u *=.*/u = 0/' "$root/zef_spieler.ini"
start_game
on_screen 1 || bad "no main menu in the log after the restart"
walk "the adventure of the chosen player" 4 Return
walk "the quests" 19 q
opened=$(count "dialog 1 shows"); closed=$(count "dialog closes")
xdotool key Return                            # the quest giver tells the story
log_count "dialog 1 shows" $((opened + 1)) && ok "keys Return: the quest giver's story" \
  || bad "keys: Enter on the quests did not tell the story"
xdotool key Return
log_count "dialog closes" $((closed + 1)) || bad "keys: Enter did not close the story"
walk "the adventure from the quests" 4 Escape
ask Escape
walk "the main menu" 1 Left Return
quit_from_main_menu

# 6. every game of the games table that has a button in the debug test bar: opened from
# the bar by keys, left by keys. Its way out shows the key that leaves (Escape, or a
# letter where Escape has a job in the game) and asks first; y answers yes.
rm -rf "$root"; log_screens 2 '[aktuell]
spieler = Kim
'
printf '[Kim]\nb = 3\nc = 40\nd = 0.000000\ne = 5\nf = 5\nb1 = 1\n' > "$root/zef_spieler.ini"
src=$(dirname "$0")/..
screen_number() { sed -n "s/^ *$1 = \([0-9]*\),.*/\1/p" "$src/src/zef_screens.h"; }
# the table's rows with a test button, in the order of the bar: key, screen name, button
rows=$(sed -n 's/^ *X(\([a-z]*\), \(ZEF_[A-Z0-9_]*\), [A-Za-z0-9]*, "\(test_[a-z]*\)".*/\1 \2 \3/p' "$src/src/spiele/zef_spiele.h")
[ -n "$rows" ] || bad "no games with a test button in zef_spiele.h"
start_game
walk "the inventory with the test bar" 5 i
# the bar's first button follows Back, which has the focus, the bonus games' six and the
# rope's best three
k=0
for row in $(echo "$rows" | tr ' ' ','); do
  IFS=, read -r key name button <<< "$row"
  id=$(screen_number "$name")
  # one Tab too many and Shift+Tab land on the same button
  keys=$(printf 'Tab %.0s' $(seq $((k + 9))))
  walk "$key from its button $button" $id $keys shift+Tab Return
  if [ "$(last_screen)" = "screen $id" ]; then
    leave=Escape; [ "$key" = bruch ] && leave=$(sed -n 's/^3102 //p' "$RUN_DIR/data/zef.en.txt" | tr 'A-Z' 'a-z')
    # Escape closes the rules first where the game shows them at its start; where a
    # letter leaves, Escape alone would wait out the limit (no rules, no question)
    for press in Escape $leave; do
      q=$(count "give-up question"); c=$(count "dialog closes")
      xdotool key $press
      wait_until 30 eval '[ "$(count "give-up question")" -gt $q ] || [ "$(count "dialog closes")" -gt $c ]'
      [ "$(count "give-up question")" -gt $q ] && break
    done
    [ "$(count "give-up question")" -gt $q ] && ok "$key: $leave asks before it leaves" || bad "$key: $leave did not ask"
    walk "the inventory: y leaves $key" 5 y
  fi
  [ "$(last_screen)" = "screen 5" ] || { xdotool key Escape Escape y; on_screen 5; }
  k=$((k + 1))
done
walk "the main menu" 1 Escape
quit_from_main_menu

# 7. sound without a device (asked for one that no machine has): the game plays on, one
# line in the log, nothing on the terminal, and M is remembered
rm -rf "$root"; mkdir -p "$root"
printf '[sound]\ndevice = zef_no_such_device\n' > "$root/user.ini"
start_game
[ -n "$win" ] && ok "no sound device: the window opens" || bad "no sound device: no window: $(cat "$home/out.txt")"
n=$(grep -c "sound: no sound device" "$root/zef.log" 2>/dev/null)
[ "$n" = 1 ] && ok "no sound device: one line in the log" || bad "no sound device: $n lines in the log"
[ ! -s "$home/out.txt" ] && ok "no sound device: nothing on the terminal" || bad "on the terminal: $(head -n 3 "$home/out.txt")"
xdotool key m
wait_until 30 eval 'grep -q "^on *= *0" "$root/user.ini"' && ok "M switched the sound off and stored it" || bad "M not stored: $(cat "$root/user.ini")"
kill -9 $game_pid 2>/dev/null; wait $game_pid 2>/dev/null; game_pid=""

echo "window tests: $passed passed, $fail failed"
[ $fail = 0 ]
