#!/bin/bash
# The settings in the real game under a private X server: the desktop's language, a new
# language chosen by keys alone, a window too large for the desktop, and the full screen
# of a 1920 x 1080 desktop with a click on a scaled button.
set -u
RUN_DIR=$(cd "$1" && pwd)
SCREENS=${2:-$RUN_DIR/../zef_screens}
fail=0; passed=0
ok()   { echo "ok: $1"; passed=$((passed + 1)); }
bad()  { echo "FAIL: $1"; fail=$((fail + 1)); }

for cmd in Xvfb xdotool import convert compare; do
  command -v $cmd >/dev/null || { echo "FAIL: $cmd is not installed"; exit 1; }
done

. "$(dirname "$0")/window_lib.sh"
home=$(mktemp -d /tmp/zef_settings_XXXXXX)
game_pid=""; xvfb_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -9 $game_pid 2>/dev/null
  [ -n "$xvfb_pid" ] && xvfb_stop
  rm -rf "$home"
}
trap cleanup EXIT
export XDG_DATA_HOME=$home
root=$home/ZifferZwerg
log=$root/zef.log

# start_game [VAR=value...]: the game with these variables, until its window has its title
start_game() {
  (cd "$RUN_DIR" && exec env "$@" ./zifferzwerg) >"$home/out.txt" 2>&1 &
  game_pid=$!
  wait_window $game_pid "*2.1.0*"
}
stop_game() { kill -9 $game_pid 2>/dev/null; wait $game_pid 2>/dev/null; game_pid=""; }
# waits until the screen the log names last is screen $1
on_screen() {
  local i
  for i in $(seq 40); do
    [ "$(grep -o 'screen [0-9]*' "$log" 2>/dev/null | tail -n 1)" = "screen $1" ] && return 0
    sleep 0.1
  done
  return 1
}
keys() { local k; for k in "$@"; do xdotool key "$k"; sleep 0.3; done; }
# the window's size and place as "WxH at X,Y"
geometry() {
  xdotool getwindowgeometry "$win" | awk '/Position/ {split($2, p, ","); pos = p[1] "," p[2]} /Geometry/ {g = $2} END {print g " at " pos}'
}
# waits until the window's geometry is $1
has_geometry() {
  local i
  for i in $(seq 30); do [ "$(geometry)" = "$1" ] && return 0; sleep 0.1; done
  return 1
}
pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6 | tr a-f A-F; }
# how many pixels of the window differ from a picture the screens tool made of the same
# screen; the pointer waits in the last corner, which is left out
differs_from() {
  xdotool mousemove --window "$win" 799 599; sleep 0.5
  local seen=$home/seen_$(basename "$1")
  import -window "$win" "$seen" 2>/dev/null
  convert "$seen" -crop 790x590+0+0 "$seen.cut.png"
  convert "$1" -crop 790x590+0+0 "$home/ref.cut.png"
  compare -metric AE -alpha off "$seen.cut.png" "$home/ref.cut.png" null: 2>&1 | cut -d' ' -f1
}
user_ini() { mkdir -p "$root"; printf '[gfwk_debug]\ndebug_enable = 1\ndebug_level = 2\nconsole_show = 0\n[sound]\non = 0\n%b' "$1" > "$root/user.ini"; }

# the main menu as the headless display draws it, in German and in French
ZEF_SCREENS_ONLY=screen_01 "$SCREENS" "$home/ref" "$RUN_DIR" >/dev/null || bad "the screens tool made no pictures"

# 1. a German desktop and no language in any ini: German, and the log says why
xvfb_start
user_ini ''
start_game LANG=de_DE.UTF-8
[ -n "$win" ] || { bad "no window: $(cat "$home/out.txt")"; exit 1; }
grep -q "language de: the locale LANG=de_DE.UTF-8" "$log" && ok "the desktop's German is taken, and the log says so" \
  || bad "language: $(grep language "$log")"
n=$(differs_from "$home/ref/screen_01_de.png")
[ "$n" = 0 ] && ok "the main menu is German" || bad "the main menu differs from the German one in $n pixels"

# 2. by keys alone: S, the arrows to the French, Enter, Escape: a French main menu
keys s
on_screen 21 && ok "S opens the settings" || bad "S did not open the settings"
keys Right Right Return
grep -q "language fr: chosen in the settings" "$log" && ok "the arrows and Enter choose French" || bad "no French: $(grep language "$log")"
keys Escape
on_screen 1 && ok "Escape goes back to the main menu" || bad "Escape did not go back"
n=$(differs_from "$home/ref/screen_01_fr.png")
[ "$n" = 0 ] && ok "the main menu is French at once" || bad "the main menu differs from the French one in $n pixels"
grep -q "^language *= *fr" "$root/user.ini" && ok "French is kept in user.ini" || bad "user.ini: $(cat "$root/user.ini")"
stop_game
start_game LANG=de_DE.UTF-8
grep -q "language fr: named in" "$log" && ok "French again after a restart on the German desktop" || bad "$(grep language "$log")"
stop_game
xvfb_stop; xvfb_pid=""

# 3. full screen on a desktop of 1920 x 1080: the picture 1.8 times, in the middle
xvfb_start 1920x1080x24
user_ini '[gfwk]\nfullscreen = 1\n'
start_game
has_geometry "1920x1080 at 0,0" && ok "full screen covers the desktop" || bad "full screen: $(geometry)"
import -window root "$home/full.png" 2>/dev/null
[ "$(pixel "$home/full.png" 239 540)$(pixel "$home/full.png" 1680 540)" = 000000000000 ] \
  && [ "$(pixel "$home/full.png" 240 0)$(pixel "$home/full.png" 240 1079)$(pixel "$home/full.png" 1679 540)" = B03060B03060B03060 ] \
  && ok "the picture fills the height between two black bars of 240 pixels" \
  || bad "the picture is not where it should be: $(pixel "$home/full.png" 239 540) $(pixel "$home/full.png" 240 0) $(pixel "$home/full.png" 1679 540)"
xdotool mousemove 411 160 click 1    # Choose player: (95, 89) in the frame
on_screen 3 && ok "a click on the scaled button presses it" || bad "the click on the scaled button was lost"
keys Escape
on_screen 1 && has_geometry "1920x1080 at 0,0" && ok "Escape leaves the screen, not the full screen" || bad "after Escape: $(geometry)"
keys F11
has_geometry "800x600 at 0,0" && grep -q "^fullscreen *= *0" "$root/user.ini" && ok "F11 goes back to the window, and it is kept" \
  || bad "after F11: $(geometry); $(grep fullscreen "$root/user.ini")"
keys F11
has_geometry "1920x1080 at 0,0" && grep -q "^fullscreen *= *1" "$root/user.ini" && ok "F11 makes it full screen again" \
  || bad "after the second F11: $(geometry)"
keys Return
on_screen 3 && ok "keys still reach the game after the changes" || bad "no key after F11"
stop_game

# 4. a window larger than the desktop: the largest that fits, where a click is taken back too
user_ini '[gfwk]\nwindow_size = 1600 1200\n'
start_game
has_geometry "1200x900 at 0,0" && grep -q "1600x1200 does not fit the desktop of 1920x1080; 1200x900 is used" "$log" \
  && ok "1600 x 1200 does not fit: 1200 x 900, and the log says so" || bad "too large: $(geometry); $(grep 'fit' "$log")"
xdotool mousemove --window "$win" 142 133 click 1
on_screen 3 && ok "a click 1.5 times as far presses the button" || bad "the click in the 1.5 times window was lost"
stop_game

echo "settings tests: $passed passed, $fail failed"
[ $fail = 0 ]
