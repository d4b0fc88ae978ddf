# Sourced by the tests that start the real game in a private X server.

# The game takes its language from the locale when no setting names one: the tests
# expect English, whatever the machine they run on speaks.
unset LC_ALL LC_MESSAGES
export LANG=C.UTF-8

# Starts Xvfb on a display number nobody uses, with a screen of $1 (default 1024x768x24);
# exports DISPLAY, sets xvfb_pid.
xvfb_start() {
  local d=90 i
  while [ -e /tmp/.X$d-lock ] || [ -e /tmp/.X11-unix/X$d ]; do d=$((d + 1)); done
  export DISPLAY=:$d
  Xvfb :$d -screen 0 "${1:-1024x768x24}" -nolisten tcp +extension GLX >/tmp/zef_xvfb_$d.log 2>&1 &
  xvfb_pid=$!
  for i in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
}

xvfb_stop() {
  kill $xvfb_pid 2>/dev/null; wait $xvfb_pid 2>/dev/null
}

# Waits for the game's window of process $1 and, as the title is set once start-up is
# through, for a title that matches the pattern $2; sets win (empty when none came).
wait_window() {
  local pid=$1 pattern=$2 i
  win=""
  for i in $(seq 100); do
    win=$(xdotool search --name "Zifferzwerg" 2>/dev/null | head -n 1)
    [ -n "$win" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  for i in $(seq 50); do
    [ -n "$win" ] || break
    case "$(xdotool getwindowname "$win" 2>/dev/null)" in $pattern) break;; esac
    sleep 0.1
  done
  [ -n "$win" ] && { xdotool windowfocus --sync "$win" 2>/dev/null; sleep 0.5; }
}
