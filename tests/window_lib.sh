# Sourced by the tests that start the real game in a private X server.
# Every wait is for a condition with a generous limit: a loaded machine is slow, a
# healthy one passes at once, and no test waits a fixed time for something to happen.

# wait_until SECONDS COMMAND...: runs the command every tenth of a second until it
# succeeds; fails when it has not within the limit. A command given to eval sees the
# caller's local variables, but not the caller's $1, $2: copy those into locals first.
wait_until() {
  local end=$(( $(date +%s) + $1 )); shift
  until "$@"; do
    [ "$(date +%s)" -ge "$end" ] && return 1
    sleep 0.1
  done
}

# The game takes its language from the locale when no setting names one: the tests
# expect English, whatever the machine they run on speaks.
unset LC_ALL LC_MESSAGES
export LANG=C.UTF-8

# Starts Xvfb on a display number nobody uses, with a screen of $1 (default 1024x768x24);
# exports DISPLAY, sets xvfb_pid.
xvfb_start() {
  local d=90
  while [ -e /tmp/.X$d-lock ] || [ -e /tmp/.X11-unix/X$d ]; do d=$((d + 1)); done
  export DISPLAY=:$d
  Xvfb :$d -screen 0 "${1:-1024x768x24}" -nolisten tcp +extension GLX >/tmp/zef_xvfb_$d.log 2>&1 &
  xvfb_pid=$!
  wait_until 30 eval 'xdotool getmouselocation >/dev/null 2>&1'
}

xvfb_stop() {
  kill $xvfb_pid 2>/dev/null; wait $xvfb_pid 2>/dev/null
}

# the first window named Zifferzwerg, into win; fails while there is none
window_there() {
  win=$(xdotool search --name "Zifferzwerg" 2>/dev/null | head -n 1)
  [ -n "$win" ]
}

# Waits for the game's window of process $1 and, as the title is set once start-up is
# through, for a title that matches the pattern $2; sets win (empty when none came).
wait_window() {
  local pid=$1 pattern=$2
  win=""
  wait_until 30 eval "window_there || ! kill -0 $pid 2>/dev/null"
  [ -n "$win" ] || return
  wait_until 30 eval 'case "$(xdotool getwindowname "$win" 2>/dev/null)" in $pattern) true;; *) false;; esac'
  # keys sent from now on wait in the window's queue until the game reads them
  xdotool windowfocus --sync "$win" 2>/dev/null
}
