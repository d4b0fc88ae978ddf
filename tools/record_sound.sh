#!/bin/bash
# Manual tool, not part of `make test`: records in real time what the game sounds like
# in three mini-games (jewels, bubbles, the pizza) and in a whole world, played by keys
# in a private X server, and measures the recordings: length, peak, RMS, clipped samples,
# when each cue came after the key that caused it, and that M leaves silence behind it.
#
#   tools/record_sound.sh [OUT_DIR] [RUN_DIR]     (defaults: /tmp/zef_sound, build/run)
#   ZEF_GAMES="juwel bruch" tools/record_sound.sh  records only those games
#   ZEF_GAMES=welt tools/record_sound.sh           only the world (also needs ImageMagick)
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

begin() {   # begin NAME [DEBUG]: fresh user folder, recording, game on the main menu
  name=$1
  rm -rf "$root"; mkdir -p "$root"
  events=$OUT/$name.events; : > "$events"
  # debug 2 for the test bar; the log names screens, dialogs, the pizza's tasks and steps
  printf '[gfwk_debug]\ndebug_enable = %d\ndebug_level = 2\ndebug_ltype = 7\n[aktuell]\nspieler = Kim\n[sound]\non = 1\ndevice = default\n' \
    "${2:-2}" > "$root/user.ini"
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

# The world: a helper reads the map from a screenshot (debug 3 shows all of it), finds
# ways over the floor and reads the snake's chain.
welt_helfer() {
  cat > "$work/welt.py" <<'PY'
import collections, subprocess, sys

def run(*a):
    return subprocess.run(a, capture_output=True, check=True).stdout

def ppm(path):
    """width, height and RGB bytes of a picture"""
    raw = run("convert", path, "-depth", "8", "ppm:-")
    parts, pos = [], 0
    while len(parts) < 4:
        while raw[pos:pos + 1].isspace(): pos += 1
        end = pos
        while not raw[end:end + 1].isspace(): end += 1
        parts.append(raw[pos:end]); pos = end
    return int(parts[1]), int(parts[2]), raw[pos + 1:]

# the map stands at (25, 20) in the window: 25 x 14 tiles of 30 px
X0, Y0, K, COLS, ROWS = 25, 20, 30, 25, 14

def karte(shot, data):
    """the map as letters: . floor, # wall or ground, P the gnome, M monster, D door,
    F barrel, K sack, T chest, S snake, G loot, Z / A closed / open gate, x broken"""
    W, H, px = ppm(shot)
    def pix(x, y):
        o = (y * W + x) * 3
        return px[o], px[o + 1], px[o + 2]
    # the top half of a tile shows the tile alone (the row above ends where it begins);
    # the floor's two checker colours are the commonest there
    count = [collections.Counter(), collections.Counter()]
    for i in range(COLS):
        for j in range(ROWS):
            count[(i + j) % 2].update(pix(X0 + i * K + dx, Y0 + j * K + dy) for dx in range(2, 28, 5) for dy in range(2, 14, 4))
    bg = [count[0].most_common(1)[0][0], count[1].most_common(1)[0][0]]
    pts = [(dx, dy) for dx in range(1, 29, 2) for dy in range(1, 15, 2)]
    bilder = []
    def add(letter, name, cx=0, cy=None):
        w, h = map(int, run("identify", "-format", "%w %h", data + "/" + name).split())
        a = run("convert", data + "/" + name, "-depth", "8", "rgba:-")
        # pictures 45 high stand 15 px above their tile
        bilder.append((letter, w, a, cx, 15 if cy is None and h == 45 else cy or 0))
    for n in ("wand", "Baum", "Baum_1", "Keller_wand", "Keller_wand1", "Blume_wiese", "Blume_wiese1", "Wueste", "Wueste1",
              "Lava", "Lava1", "Berg", "Berg1", "Weihnacht", "Weihnacht_1", "Sommer", "Sommer_1", "Ostern", "Ostern_1",
              "Herbst", "Herbst_1", "minime_gold"):
        add("#", n + ".png")
    for n in ("monster_0", "monster_1", "monster_2", "monster_3", "Monster_4", "monster_5", "Monster_41"): add("M", n + ".png")
    for letter, n in (("D", "Tuer"), ("F", "Fass"), ("K", "Sack"), ("P", "minime"), ("Z", "endetor_zu"), ("A", "endetor"),
                      ("x", "Fass_kaputt"), ("x", "Sack_kaputt")):
        add(letter, n + ".png")
    for letter, n in (("T", "mastertruhe"), ("x", "mastertruhe_kaputt")):
        add(letter, n + ".png", 0, 0); add(letter, n + ".png", 30, 0)
    for n in ("schlange_schlaeft", "schlange_wach"):
        for cx, cy in ((0, 0), (30, 0), (0, 30), (30, 30)): add("S", n + ".png", cx, cy)
    for n in ("gold", "heiltrank", "verzoegertrank", "schluessel_zimmer", "Quest/schriftrolle", "Quest/fell", "Quest/traene",
              "Quest/knochen", "Quest/zauberpilz", "Quest/ei", "Quest/sprungfeder"):
        add("G", n + ".png", 0, 0)
    def vorlage(b, bgc):
        letter, w, a, cx, cy = b
        out = []
        for dx, dy in pts:
            o = ((cy + dy) * w + cx + dx) * 4
            al = a[o + 3] / 255
            out.append(tuple(round(a[o + c] * al + bgc[c] * (1 - al)) for c in range(3)))
        return letter, out
    vorlagen = [[vorlage(b, bg[p]) for b in bilder] for p in (0, 1)]
    zeilen = []
    for j in range(ROWS):
        z = ""
        for i in range(COLS):
            p = (i + j) % 2
            feld = [pix(X0 + i * K + dx, Y0 + j * K + dy) for dx, dy in pts]
            if all(max(abs(c - d) for c, d in zip(f, bg[p])) <= 3 for f in feld):
                z += "."
                continue
            z += min(vorlagen[p], key=lambda v: sum(abs(f[0] - g[0]) + abs(f[1] - g[1]) + abs(f[2] - g[2])
                                                    for f, g in zip(feld, v[1])))[0]
        zeilen.append(z)
    return zeilen

def weg(zeilen, ziele):
    """the keys of a shortest way over floor and loot from the gnome into the nearest
    tile of one of the letters (onto loot, against anything else), and that tile's
    letter. When barrels, sacks or chests stand in the way, the way goes as far as the
    first of them: given up, it breaks and goes."""
    import heapq
    tiles = {(i, j): zeilen[j][i] for j in range(len(zeilen)) for i in range(len(zeilen[j]))}
    start = next((p for p, c in tiles.items() if c == "P"), None)
    if start is None: return None, None
    schritte = (("Left", -1, 0), ("Right", 1, 0), ("Up", 0, -1), ("Down", 0, 1))
    kosten, vorher, offen = {start: 0}, {start: None}, [(0, start)]
    while offen:
        c, p = heapq.heappop(offen)
        if c > kosten[p]: continue
        if p != start and tiles[p] in ziele:
            keys, q = [], p
            while vorher[q]: q, key = vorher[q]; keys.append(key)
            keys.reverse()
            # the first tile on the way that is not floor
            q = start
            for n, key in enumerate(keys):
                di, dj = {"Left": (-1, 0), "Right": (1, 0), "Up": (0, -1), "Down": (0, 1)}[key]
                q = (q[0] + di, q[1] + dj)
                if tiles[q] not in ".G" or q == p: return keys[:n + 1], tiles[q]
        # an object is gone once given up: a way may lead through it, not through the rest
        if p != start and tiles[p] not in ".GPFKT": continue
        for key, di, dj in schritte:
            q = (p[0] + di, p[1] + dj)
            if q not in tiles or tiles[q] not in ".G" + ziele + "FKT": continue
            nc = c + (1 if tiles[q] in ".G" + ziele else 100)
            if nc < kosten.get(q, 1 << 30):
                kosten[q], vorher[q] = nc, (p, key)
                heapq.heappush(offen, (nc, q))
    return None, None

def glyphen(w, h, dunkel):
    """the glyphs of a picture, left to right, each a set of (x, y): split at empty columns"""
    cols = [any(dunkel(x, y) for y in range(h)) for x in range(w)]
    out, x = [], 0
    while x < w:
        if not cols[x]: x += 1; continue
        x1 = x
        while x1 < w and cols[x1]: x1 += 1
        out.append({(a, b) for a in range(x, x1) for b in range(h) if dunkel(a, b)})
        x = x1
    return out

def merkmal(g, hoehe):
    """a glyph's ink on a raster of 8 x 12 over its box, its size and height in the line"""
    xs = [p[0] for p in g]; ys = [p[1] for p in g]
    x0, x1, y0, y1 = min(xs), max(xs) + 1, min(ys), max(ys) + 1
    gw, gh = x1 - x0, y1 - y0
    raster = []
    for r in range(12):
        for c in range(8):
            a0, a1 = x0 + c * gw / 8, x0 + (c + 1) * gw / 8
            b0, b1 = y0 + r * gh / 12, y0 + (r + 1) * gh / 12
            n = sum(1 for (a, b) in g if a0 <= a + 0.5 < a1 and b0 <= b + 0.5 < b1)
            raster.append(min(1.0, n / max(1.0, (a1 - a0) * (b1 - b0))))
    return raster, gw / hoehe, gh / hoehe, (y0 + y1) / 2 / hoehe

def abstand(m, n):
    return sum(abs(a - b) for a, b in zip(m[0], n[0])) / 24 + 4 * sum(abs(a - b) for a, b in zip(m[1:], n[1:]))

def schlange(shot, font):
    """the snake's chain in its first row, read against the game's font, and its value"""
    v = []
    for ch in "0123456789+-×:÷":
        args = ("convert", "-background", "white", "-fill", "black", "-font", font, "-pointsize", "24", "label:0" + ch)
        w, h = map(int, run(*args, "-format", "%w %h", "info:").split())
        raw = run(*args, "-depth", "8", "gray:-")
        gs = glyphen(w, h, lambda x, y: raw[y * w + x] < 140)
        # the 0 before it gives the digits' height and top
        ys = [p[1] for p in gs[0]]
        top, hoehe = min(ys), max(ys) + 1 - min(ys)
        v.append((ch, merkmal({(a, b - top) for g in gs[1:] for a, b in g}, hoehe)))
    W, H, px = ppm(shot)
    x0, x1, y0, y1 = 84, 600, 60, 86
    dunkel = lambda x, y: sum(px[((y0 + y) * W + x0 + x) * 3 + c] for c in range(3)) < 3 * 140
    # what touches the band's edge is the snake's outline, not writing
    gs = [g for g in glyphen(x1 - x0, y1 - y0, dunkel) if all(0 < b < y1 - y0 - 1 for a, b in g)]
    if not gs: return "", None
    top = min(min(p[1] for p in g) for g in gs)
    hoehe = max(max(p[1] for p in g) for g in gs) + 1 - top
    text = "".join(min(v, key=lambda t: abstand(merkmal({(a, b - top) for a, b in g}, hoehe), t[1]))[0] for g in gs)
    wert, zeichen, zahl = None, "+", ""
    for ch in text + "+":
        if ch.isdigit(): zahl += ch; continue
        if not zahl: return text, None
        n = int(zahl); zahl = ""
        wert = n if wert is None else {"+": wert + n, "-": wert - n, "×": wert * n, ":": wert // n, "÷": wert // n}[zeichen]
        zeichen = ch
    return text, wert

def gangbar(zeilen):
    """whether the door can be reached, and the snake behind it, with no monster beaten"""
    z = list(zeilen)
    if weg(z, "D")[0] is None: return False
    tuer = next((i, j) for j in range(len(z)) for i in range(len(z[j])) if z[j][i] == "D")
    z = [r.replace("P", ".") for r in z]
    z[tuer[1]] = z[tuer[1]][:tuer[0]] + "P" + z[tuer[1]][tuer[0] + 1:]
    return weg(z, "S")[0] is not None

if sys.argv[1] == "karte":
    print("\n".join(karte(sys.argv[2], sys.argv[3])))
elif sys.argv[1] == "weg":
    keys, letter = weg(open(sys.argv[2]).read().split(), sys.argv[3])
    if keys: print(letter, " ".join(keys))
elif sys.argv[1] == "gangbar":
    sys.exit(0 if gangbar(open(sys.argv[2]).read().split()) else 1)
elif sys.argv[1] == "schlange":
    text, wert = schlange(sys.argv[2], sys.argv[3])
    print(text, "" if wert is None else wert)
PY
}

# the pointer, drawn into screenshots, goes off the window first
bild() { xdotool mousemove 1000 740; import -window "$win" "$1" 2>/dev/null; }
# the map as letters in $work/karte.txt, from a screenshot of the window
karte_lesen() {
  bild "$work/karte.png" &&
    python3 "$work/welt.py" karte "$work/karte.png" "$RUN_DIR/data" > "$work/karte.txt" || return
  { echo "--- $(now)"; cat "$work/karte.txt"; } >> "$OUT/$name.karten"
}
steps() { grep -c '^zef Kachelinhalt' "$root/zef.log"; }
# a lost object stays broken in the way for five to six seconds: the map is read once it is gone
kaputt_bis=0
karte_ohne_kaputtes() {
  local rest=$(( kaputt_bis - $(date +%s) ))
  [ $rest -gt 0 ] && sleep $rest
  karte_lesen
}
# gehe_zu LETTERS TEXT: walks the shortest way over the floor into the nearest tile of
# those letters; the last key, which opens or picks up, is an event of its own. An
# object in the way is opened and given up first.
gehe_zu() {
  local keys n s letter versuch
  for versuch in 1 2 3 4; do
    karte_ohne_kaputtes || { echo "welt: no screenshot of the map"; return 1; }
    keys=($(python3 "$work/welt.py" weg "$work/karte.txt" "$1"))
    [ ${#keys[@]} -gt 1 ] || { echo "welt: no way to '$1' on the map:"; sed 's/^/  /' "$work/karte.txt"; return 1; }
    letter=${keys[0]}; keys=("${keys[@]:1}")
    n=${#keys[@]}; s=$(steps)
    if [ $n -gt 1 ]; then
      ev "walk: $((n - 1)) steps"; k "${keys[@]:0:n-1}"
      wait_until 20 eval '[ "$(steps)" -ge $((s + n - 1)) ]'
      sleep 0.4
    fi
    case $1 in *$letter*) ;; *)
      ev "walk into an object in the way: it opens"; k "${keys[n-1]}"
      wait_until 10 eval '[ "$(last_screen)" != "screen 4" ]' && sleep 2 && aufgeben_zur_welt || return 1
      sleep 1; continue;;
    esac
    ev "$2"; k "${keys[n-1]}"
    wait_until 10 eval '[ "$(steps)" -ge $((s + n)) ]'
    return
  done
  return 1
}
dialogs_open() { grep -o 'dialogs [0-9]*,' "$root/zef.log" | tail -n 1 | grep -q 'dialogs [1-9]'; }
# from a mini-game that runs back to the world: give up, see the result board, leave
aufgeben_zur_welt() {
  local d e=$(count "verloren-heule")
  # some games greet with a dialog first
  if dialogs_open; then
    ev "Enter: close the game's first dialog"; k Return
    wait_until 10 eval '! dialogs_open'; sleep 1
  fi
  d=$(count "dialog 1 shows")
  ev "Escape (give up?)"; k Escape
  dialog_after 10 "$d"; sleep 1
  ev "y: result"; k y
  # a result board, or straight back to the world
  wait_until 10 eval '[ "$(count "verloren-heule")" -gt $e ] || [ "$(last_screen)" = "screen 4" ]'
  if [ "$(last_screen)" != "screen 4" ]; then
    sleep 2.5
    ev "Escape: back to the world"; k Escape
    on_screen 4 || return
  fi
  kaputt_bis=$(( $(date +%s) + 7 ))
}

play_welt() {
  welt_helfer
  command -v import >/dev/null || { echo "welt: needs ImageMagick (import, convert)"; return 1; }
  # debug 3: the whole map shows, the door opens without the key, the snake plays at once
  : > "$OUT/welt.karten"
  begin welt 3 || return
  ev "Escape: back to the main menu"; k Escape
  on_screen 1 || { echo "welt: no main menu (last: $(last_screen))"; return 1; }
  sleep 1.5
  # a world where monsters stand between the gnome and the door or the snake is left
  # for another: only barrels, sacks and chests can be cleared by keys
  local welt
  for welt in 1 2 3 4 5 6; do
    ev "Enter: start the adventure"; k Return
    on_screen 4 || { echo "welt: no world (last: $(last_screen))"; return 1; }
    sleep 1
    karte_lesen && python3 "$work/welt.py" gangbar "$work/karte.txt" && break
    [ $welt = 6 ] && { echo "welt: six worlds without a way past the monsters"; return 1; }
    ev "Escape, Leave world: monsters in the way"; k Escape
    wait_until 10 dialogs_open; sleep 0.5
    k shift+Tab; sleep 0.3; k Return
    on_screen 1 || { echo "welt: did not leave the world (last: $(last_screen))"; return 1; }
    sleep 1
  done
  cp "$work/karte.png" "$OUT/welt_karte.png"
  ev "world music alone"
  sleep 4
  # the gnome starts in the first column: on its left is the edge of the map
  ev "bump into the wall (Left)"; k Left
  sleep 1
  # a barrel, a sack or a chest (given up, it breaks); a monster when none can be reached
  if gehe_zu FKT "walk into the object: it opens" || gehe_zu M "walk into a monster: its game"; then
    wait_until 10 eval '[ "$(last_screen)" != "screen 4" ]' && sleep 2 && aufgeben_zur_welt ||
      { echo "welt: the encounter did not come back to the world (last: $(last_screen))"; return 1; }
    sleep 2
  fi
  ev "inventory (i)"; k i
  on_screen 5; sleep 2
  ev "Escape: back to the world"; k Escape
  on_screen 4 || { echo "welt: not back in the world (last: $(last_screen))"; return 1; }
  sleep 1.5
  gehe_zu D "walk into the door: it opens" || return 1
  sleep 1
  local versuch gelesen wert n
  for versuch in 1 2; do
    gehe_zu S "walk into the snake: its game" || return 1
    on_screen 14 || { echo "welt: no snake game (last: $(last_screen))"; return 1; }
    sleep 1.5
    # four more segments: five stay readable in the first row, and Ready is free
    for _ in 1 2 3 4; do ev "snake: Next (Enter)"; k Return; sleep 0.8; done
    bild "$work/schlange.png"
    gelesen=$(python3 "$work/welt.py" schlange "$work/schlange.png" "$RUN_DIR/data/Andika-Regular.ttf")
    wert=${gelesen##* }; case $wert in ''|*[!0-9]*) wert=0;; esac
    echo "  snake: read '$gelesen'"
    ev "snake: Ready (r)"; k r; sleep 0.8
    n=$(count "Aufgabe schlange")
    ev "snake: answer $wert (Enter)"; k $(echo "$wert" | sed 's/./& /g') Return
    wait_until 10 eval '[ "$(count "Aufgabe schlange")" -gt $n ]'
    sleep 3
    # the snake's result has no cue of its own on leaving: what follows is the world's music
    ev "Enter: back to the world (its music)"; k Return
    on_screen 4 || { echo "welt: not back from the snake (last: $(last_screen))"; return 1; }
    sleep 1
    grep 'Aufgabe schlange' "$root/zef.log" | tail -n 1 | grep -q 'richtig' && break
    echo "  snake: the answer was wrong$([ $versuch = 1 ] && echo ", once more")"
  done
  # the beaten snake leaves loot and the closed gate, which opens with the last piece
  local stuecke=0
  karte_lesen
  while ! grep -q A "$work/karte.txt" && [ $stuecke -lt 6 ]; do
    stuecke=$((stuecke + 1))
    gehe_zu G "pick up loot" || break
    sleep 1
    karte_lesen
  done
  gehe_zu A "walk into the open gate: the world is free" || return 1
  on_screen 1 || { echo "welt: no main menu after the freed world (last: $(last_screen))"; return 1; }
  ev "main menu again (its music)"
  sleep 4
  finish
}

games=${ZEF_GAMES:-juwel bubble bruch welt}
for g in $games; do
  echo "recording $g ..."
  "play_$g"
  # a recording that broke off still ends with the moment it stopped, which lines it up
  if [ -n "$rec_pid" ]; then
    kill "$rec_pid" 2>/dev/null; wait "$rec_pid" 2>/dev/null; rec_pid=""
    echo "$(now) stop" >> "$events"
  fi
  [ -n "$game_pid" ] && { kill -9 "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null; game_pid=""; }
  [ -f "$root/zef.log" ] && cp "$root/zef.log" "$OUT/$g.log"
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
    if not same and "music" not in w and w != "marker beep": cue_peaks.append((p, w))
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
for t, w in ev:
    if not w.endswith("music alone"): continue
    mp, mr = level(max(t, 0) + 0.5, t + 3.5)
    print("%s: peak %s dBFS, RMS %s dBFS" % (w, fmt(mp).strip(), fmt(mr).strip()))
    if cue_peaks:
        lo, hi = min(cue_peaks), max(cue_peaks)
        print("  softest cue peak %s dBFS (%s), loudest %s dBFS (%s): music peak %.1f dB under the softest" %
              (fmt(lo[0]).strip(), lo[1], fmt(hi[0]).strip(), hi[1], lo[0] - mp))
m = [t for t, w in ev if w == "M"]
if m:
    tp, tr = level(m[0] + 0.5, dur)
    print("after M (from %.1f s to the end, %.1f s): peak %s dBFS, RMS %s dBFS" % (m[0] + 0.5, dur - m[0] - 0.5, fmt(tp).strip(), fmt(tr).strip()))
PY
done
cat "$report"
echo "recordings, logs and pictures: $OUT"
