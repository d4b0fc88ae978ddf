#!/bin/bash
# Manual tool, not part of `make test`: records in real time what the game sounds like
# in three mini-games (jewels, bubbles, the pizza), played by keys in a private X
# server, and measures the recordings: length, peak, RMS, clipped samples, when each
# cue came after the key that caused it, and that M leaves silence behind it.
#
#   tools/record_sound.sh [OUT_DIR] [RUN_DIR]     (defaults: /tmp/zef_sound, build/run)
#   ZEF_GAMES="juwel bruch" tools/record_sound.sh  records only those games
#
# The sound goes through ALSA's PulseAudio plugin into a private PulseAudio daemon with
# a null sink, whose monitor parec records: the null sink runs on the clock, so the
# game's mixer is paced as by a sound card. Nothing of the user's own sound setup is
# used or changed. Installs its tools with apt-get when they are missing.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
OUT=${1:-/tmp/zef_sound}
RUN_DIR=$(cd "${2:-$here/build/run}" && pwd) || exit 1
[ -x "$RUN_DIR/zifferzwerg" ] || { echo "no game in $RUN_DIR: build it first"; exit 1; }

need=""
for pair in pulseaudio:pulseaudio parec:pulseaudio-utils pactl:pulseaudio-utils sox:sox \
            Xvfb:xvfb xdotool:xdotool python3:python3; do
  command -v "${pair%%:*}" >/dev/null || need="$need ${pair#*:}"
done
[ -e /usr/share/alsa/alsa.conf.d/50-pulseaudio.conf ] || need="$need libasound2-plugins"
if [ -n "$need" ]; then
  echo "installing:$need"
  apt-get install -y --no-install-recommends $need >/dev/null || { echo "cannot install$need"; exit 1; }
fi

mkdir -p "$OUT"
work=$(mktemp -d /tmp/zef_sound_XXXXXX)
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_DATA_HOME=$work/data
export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# the game's device "default" is PulseAudio, as on a desktop
printf 'pcm.!default { type pulse }\nctl.!default { type pulse }\n' > "$HOME/.asoundrc"
root=$XDG_DATA_HOME/ZifferZwerg
RATE=44100

. "$here/tests/window_lib.sh"
pa_pid="" rec_pid="" game_pid="" xvfb_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null
  [ -n "$rec_pid" ] && kill "$rec_pid" 2>/dev/null
  [ -n "$pa_pid" ] && kill "$pa_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT

pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
  --log-target=file:"$work/pulse.log" \
  -L "module-null-sink sink_name=zef_rec rate=$RATE channels=2" \
  -L "module-native-protocol-unix" -L "module-always-sink" >/dev/null 2>&1 &
pa_pid=$!
wait_until 20 eval 'pactl info >/dev/null 2>&1' || { echo "PulseAudio did not start: $(tail -n 3 "$work/pulse.log")"; exit 1; }
pactl set-default-sink zef_rec
xvfb_start || { echo "Xvfb did not start"; exit 1; }
sox -n -r $RATE -c 2 -b 16 "$work/marker.wav" synth 0.05 sine 1000 vol 0.01

now() { date +%s.%N; }
last_screen() { grep -o 'screen [0-9]*$' "$root/zef.log" 2>/dev/null | tail -n 1; }
on_screen() { local want="screen $1"; wait_until 30 eval '[ "$(last_screen)" = "$want" ]'; }
count() { grep -c "$1" "$root/zef.log" 2>/dev/null; }
# ev LABEL: notes the moment of an event that should be heard
ev() { echo "$(now) $*" >> "$events"; }
# k KEY...: presses keys one after another, a little apart as a child would
k() { xdotool key --delay 120 "$@"; }

begin() {   # begin NAME: fresh user folder, recording, game on the main menu
  name=$1
  rm -rf "$root"; mkdir -p "$root"
  events=$OUT/$name.events; : > "$events"
  # debug 2 for the test bar; the log names screens, dialogs and the pizza's tasks
  printf '[gfwk_debug]\ndebug_enable = 2\ndebug_level = 2\ndebug_ltype = 7\n[aktuell]\nspieler = Kim\n[sound]\non = 1\ndevice = default\n' \
    > "$root/user.ini"
  # every game's rules seen (one bit per screen 6 to 18), gold for the bonus games
  printf '[Kim]\nb = 3\nc = 40\nd = 0.000000\ne = 5\nf = 5\nb1 = 1\nr1 = %d\n' $(( (1 << 19) - (1 << 6) )) \
    > "$root/zef_spieler.ini"
  parec -d zef_rec.monitor --raw --format=s16le --rate=$RATE --channels=2 --latency-msec=10 > "$OUT/$name.raw" &
  rec_pid=$!
  # the first half second of a recording stream is lost: the game starts once data
  # flows, after a quiet beep whose place in the file checks how events are lined up
  wait_until 10 eval '[ -s "$OUT/$name.raw" ]'
  sleep 0.5
  ev "marker beep"; paplay -d zef_rec "$work/marker.wav"
  (cd "$RUN_DIR" && exec ./zifferzwerg) > "$work/out.txt" 2>&1 &
  game_pid=$!
  wait_window $game_pid "*Allegro*"
  [ -n "$win" ] && on_screen 1 || { echo "$name: the game did not reach its main menu: $(tail -n 3 "$work/out.txt")"; return 1; }
  grep -q "sound: no sound device" "$root/zef.log" && { echo "$name: the game found no sound device"; return 1; }
  ev "menu music alone"
  sleep 4
  ev "inventory (i)"; k i
  on_screen 5
  sleep 1
}

finish() {   # M, a few seconds of what follows it, then the game and the recording end
  ev "M"; k m
  wait_until 10 eval 'grep -q "^on *= *0" "$root/user.ini"' || echo "$name: M was not stored"
  sleep 4
  ev "end"
  kill "$rec_pid"; wait "$rec_pid" 2>/dev/null; rec_pid=""
  echo "$(now) stop" >> "$events"
  kill -9 "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null; game_pid=""
  cp "$root/zef.log" "$OUT/$name.log"
}

# true while the last 0.3 s of the recording hold sound (the games play no music)
sounding() { [ "$(tail -c $((RATE * 4 * 3 / 10)) "$OUT/$name.raw" | tr -d '\000' | head -c 1 | wc -c)" -gt 0 ]; }
# waits for a dialog to show (the give-up question or a result), at most $1 seconds
dialog_after() { local before=$2; wait_until "$1" eval '[ "$(count "dialog 1 shows")" -gt $before ]'; }

play_juwel() {
  begin juwel || return
  ev "Tab x3 to Jewels: Play"; k Tab Tab Tab
  sleep 0.5
  ev "button Play (Enter)"; k Return
  on_screen 8 || { echo "juwel: no jewel screen (last: $(last_screen))"; return 1; }
  sleep 1
  # The frame sweeps the board row by row from its top left corner; each step tries to
  # swap two neighbours. While jewels burst and fall the board takes no key, and a lost
  # Space would pair every later try wrongly: the recording says when it is still.
  k $(printf 'Left %.0s' $(seq 12)) $(printf 'Up %.0s' $(seq 8))
  local end=$(( $(date +%s) + 55 )) dir=Right back=Left col=0 t
  while [ "$(date +%s)" -lt $end ]; do
    ev "swap $dir"; k space $dir space
    # jewels burst after the swap has been shown, some 0.7 s after the second Space:
    # a burst heard late still holds the next try back
    sleep 0.5
    if sounding; then
      ev "  (jewels burst: waiting for the board)"
      wait_until 10 eval '! sounding'; sleep 0.6; wait_until 10 eval '! sounding'; sleep 0.6
    fi
    col=$((col + 1))
    if [ $col -ge 20 ]; then k Down; col=0; t=$dir; dir=$back; back=$t; fi
  done
  local d=$(count "dialog 1 shows")
  ev "Escape (give up?)"; k Escape
  dialog_after 10 "$d"
  sleep 1
  d=$(count "dialog 1 shows")
  ev "y: result"; k y
  dialog_after 10 "$d"
  sleep 3
  ev "Enter: back to the inventory"; k Return
  on_screen 5
  sleep 3
  finish
}

play_bubble() {
  begin bubble || return
  ev "Tab x6 to Bubbles: Play"; k Tab Tab Tab Tab Tab Tab
  sleep 0.5
  ev "button Play (Enter)"; k Return
  on_screen 7 || { echo "bubble: no bubble screen (last: $(last_screen))"; return 1; }
  sleep 1
  ev "button One player (1)"; k 1
  sleep 1
  RANDOM=7
  local end=$(( $(date +%s) + 60 )) d=$(count "dialog 1 shows") n keys
  while [ "$(date +%s)" -lt $end ] && [ "$(count "dialog 1 shows")" -eq "$d" ]; do
    n=$((RANDOM % 4)); keys=""
    for _ in $(seq $n); do keys="$keys $([ $((RANDOM % 2)) = 0 ] && echo Left || echo Right)"; done
    [ $((RANDOM % 3)) = 0 ] && keys="$keys Up"
    # shellcheck disable=SC2086
    [ -n "$keys" ] && k $keys
    ev "drop"; k Down
    sleep 0.9
  done
  if [ "$(count "dialog 1 shows")" -eq "$d" ]; then
    ev "Escape (give up?)"; k Escape
    dialog_after 10 "$d"; sleep 1
    d=$(count "dialog 1 shows")
    ev "y: result"; k y
    dialog_after 10 "$d"
  else
    ev "well full: result (seen in the log)"
  fi
  sleep 3
  ev "Enter: close the result"; k Return
  sleep 3
  finish
}

# The pizza: the log names the order of the tasks; each is built from the fewest pieces.
lese_tabelle() { sed -n "s/^const int $1\[15\] = {\(.*\)};/\1/p" "$here/src/regeln/zef_bruch_regeln.cpp" | tr -d ' ' | tr , ' '; }
play_bruch() {
  begin bruch || return
  local zaehler=($(lese_tabelle LESE_ZAEHLER)) nenner=($(lese_tabelle LESE_NENNER))
  [ ${#zaehler[@]} = 15 ] || { echo "bruch: the reading table was not found"; return 1; }
  # the test bar's button of the pizza: the ninth, after Back, six bonus buttons and two more
  ev "Tab to test_bruch"; k $(printf 'Tab %.0s' $(seq 17)) shift+Tab
  sleep 0.5
  ev "button test_bruch (Enter)"; k Return
  on_screen 18 || { echo "bruch: no pizza screen (last: $(last_screen))"; return 1; }
  # the pizza shows its rules at every start
  wait_until 10 eval '[ "$(count "dialog 1 shows")" -ge 1 ]' && sleep 1
  ev "close the rules (Enter)"; k Return
  wait_until 10 eval '[ "$(count "dialog closes")" -ge 1 ]'
  sleep 1
  local idx=($(sed -n '/nachher:/,$p' "$root/zef.log" | sed -n 's/^zef \([0-9]*\): \([0-9]*\)$/\2/p' | head -n 15))
  [ ${#idx[@]} = 15 ] || { echo "bruch: the task order is not in the log"; return 1; }
  local nr=0 c achtel wrong pieces p
  while :; do
    c=$(grep -o 'neue aufgabe [0-9]*' "$root/zef.log" | tail -n 1 | grep -o '[0-9]*$')
    [ "$c" -ge 1 ] || break
    nr=$((nr + 1))
    achtel=$(( 8 * zaehler[idx[c]] / nenner[idx[c]] ))
    # the third and the eighth task are answered wrong: two mistakes lose
    wrong=0; [ $nr = 3 ] || [ $nr = 8 ] && wrong=1
    [ $wrong = 1 ] && achtel=$(( achtel > 1 ? achtel - 1 : 2 ))
    pieces=""
    for _ in $(seq $((achtel / 4))); do pieces="$pieces 2"; done
    [ $((achtel % 4 / 2)) = 1 ] && pieces="$pieces 4"
    [ $((achtel % 2)) = 1 ] && pieces="$pieces 8"
    for p in $pieces; do k "$p"; sleep 0.3; done
    sleep 0.6
    local n=$(count "neue aufgabe")
    ev "task $nr: ${zaehler[idx[c]]}/${nenner[idx[c]]} $([ $wrong = 1 ] && echo wrong || echo right) (Enter)"; k Return
    wait_until 15 eval '[ "$(count "neue aufgabe")" -gt $n ]' || { echo "bruch: no next task after task $nr"; break; }
    sleep 0.7
  done
  ev "result board (after the last task)"
  sleep 7
  on_screen 5 && ev "back in the inventory"
  sleep 2
  finish
}

games=${ZEF_GAMES:-juwel bubble bruch}
for g in $games; do
  echo "recording $g ..."
  "play_$g"
  [ -n "$game_pid" ] && { kill -9 "$game_pid" 2>/dev/null; game_pid=""; }
  [ -n "$rec_pid" ] && { kill "$rec_pid" 2>/dev/null; rec_pid=""; }
done

report=$OUT/report.txt
: > "$report"
for g in $games; do
  raw=$OUT/$g.raw
  [ -s "$raw" ] || continue
  sox -t raw -r $RATE -e signed -b 16 -c 2 "$raw" "$OUT/$g.wav"
  {
    echo "=== $g"
    sox "$OUT/$g.wav" -n stats 2>&1 | grep -E 'Pk lev dB|RMS lev dB|RMS Pk dB|Length s|Flat factor|Pk count'
  } >> "$report"
  sox "$OUT/$g.wav" -n remix - spectrogram -x 1600 -y 257 -z 90 -t "$g" -o "$OUT/$g.png" 2>/dev/null
  python3 - "$raw" "$OUT/$g.events" $RATE >> "$report" 2>&1 <<'PY'
import array, math, sys
raw, events_file, rate = sys.argv[1], sys.argv[2], int(sys.argv[3])
a = array.array("h")
with open(raw, "rb") as f:
    a.frombytes(f.read())
n = len(a) // 2
dur = n / rate
def db(x):
    return 20 * math.log10(x / 32768) if x > 0 else float("-inf")
def fmt(x):
    return "  -inf" if x == float("-inf") else "%6.1f" % x
def level(t0, t1):
    """peak and RMS in dBFS of both channels between two times"""
    i, j = max(0, int(t0 * rate)) * 2, min(n, int(t1 * rate)) * 2
    s = a[i:j]
    if not s:
        return float("-inf"), float("-inf")
    return db(max(max(s), -min(s))), db(math.sqrt(sum(x * x for x in s) / len(s)))
clipped = sum(1 for x in a if x >= 32767 or x <= -32768)
peak, rms = level(0, dur)
ev = []
for line in open(events_file):
    t, _, what = line.strip().partition(" ")
    ev.append((float(t), what))
# the recording ends when parec is stopped: that moment is its last sample
t0 = ev[-1][0] - dur
ev = [(t - t0, w) for t, w in ev[:-1]]
print("length %.1f s, peak %s dBFS, RMS %s dBFS, clipped samples %d" % (dur, fmt(peak).strip(), fmt(rms).strip(), clipped))
# the envelope in steps of 10 ms
step = rate // 100
env = [db(max(max(a[i * 2:(i + step) * 2]), -min(a[i * 2:(i + step) * 2]))) for i in range(0, n - step, step)]
def env_at(t):
    i = int(t * 100)
    return env[i] if 0 <= i < len(env) else float("-inf")
# sounds: runs of the envelope over -60 dBFS, gaps under 50 ms bridged
runs, start, quiet = [], None, 0
for i, e in enumerate(env + [float("-inf")] * 6):
    if e > -60:
        if start is None: start = i
        quiet = 0
    elif start is not None:
        quiet += 1
        if quiet >= 5:
            runs.append((start / 100, (i - quiet + 1) / 100))
            start = None
print("events (time s | what | first sound after it: delay ms, peak dBFS over 0.8 s):")
cue_peaks, claimed = [], -1
for t, w in ev:
    before = max([env_at(t - k / 100) for k in range(1, 30)] + [float("-inf")])
    floor = max(before + 6, -50)
    on = next((i / 100 for i in range(int(t * 100), int((t + 1.2) * 100)) if env_at(i / 100) > floor), None)
    if on is None:
        print("  %7.2f  %-40s  -" % (t, w))
        continue
    p, _ = level(on, on + 0.8)
    # a sound that began before this event belongs to an earlier one
    same = " (the sound of the event before)" if abs(on - claimed) < 0.05 else ""
    print("  %7.2f  %-40s  %4d ms %s%s" % (t, w, (on - t) * 1000, fmt(p), same))
    claimed = on
    if not same and not w.startswith("menu music") and w != "marker beep": cue_peaks.append((p, w))
print("sounds found (start s, length ms, peak dBFS):")
for s0, s1 in runs:
    if s1 - s0 > 5:
        print("  %7.2f  long %5.1f s %s (music)" % (s0, s1 - s0, fmt(level(s0, s1)[0])))
    else:
        print("  %7.2f  %5d ms %s" % (s0, (s1 - s0) * 1000, fmt(level(s0, s1)[0])))
marker = [t for t, w in ev if w == "marker beep"]
if marker:
    on = next((i / 100 for i in range(max(0, int(marker[0] * 100)), int(marker[0] * 100) + 100) if env_at(i / 100) > -55), None)
    print("marker beep: played at %.2f s, heard at %s" % (marker[0], "%.2f s" % on if on is not None else "- (not found)"))
music = [t for t, w in ev if w.startswith("menu music")]
if music:
    mp, mr = level(max(music[0], 0) + 0.5, music[0] + 3.5)
    print("menu music alone: peak %s dBFS, RMS %s dBFS" % (fmt(mp).strip(), fmt(mr).strip()))
    if cue_peaks:
        lo, hi = min(cue_peaks), max(cue_peaks)
        print("softest cue peak %s dBFS (%s), loudest %s dBFS (%s): music peak %.1f dB under the softest" %
              (fmt(lo[0]).strip(), lo[1], fmt(hi[0]).strip(), hi[1], lo[0] - mp))
m = [t for t, w in ev if w == "M"]
if m:
    tp, tr = level(m[0] + 0.5, dur)
    print("after M (from %.1f s to the end, %.1f s): peak %s dBFS, RMS %s dBFS" % (m[0] + 0.5, dur - m[0] - 0.5, fmt(tp).strip(), fmt(tr).strip()))
PY
done
cat "$report"
echo "recordings, logs and pictures: $OUT"
