#!/bin/bash
# Installs the game into a scratch DESTDIR, makes the installation read-only, starts the
# installed program from its desktop entry under Xvfb as an ordinary user, checks its window,
# that it wrote only below XDG_DATA_HOME, the desktop entry, AppStream metadata, icons and
# manual page, and that the uninstall removes everything again.
set -u
BUILD=$1
SRC=$2
PREFIX=/opt/zifferzwerg-test
fail=0; passed=0
ok()  { echo "ok: $1"; passed=$((passed + 1)); }
bad() { echo "FAIL: $1"; fail=$((fail + 1)); }

for cmd in Xvfb xdotool xwininfo desktop-file-validate appstreamcli man identify; do
  command -v $cmd >/dev/null || { echo "FAIL: $cmd is not installed"; exit 1; }
done

. "$SRC/tests/window_lib.sh"
work=$(mktemp -d /tmp/zef_install_XXXXXX)
chmod 755 "$work"
dest=$work/dest
home=$work/home
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -9 $game_pid 2>/dev/null
  xvfb_stop
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# 1. install
if ! DESTDIR=$dest cmake --install "$BUILD" --prefix $PREFIX >"$work/install.txt" 2>&1; then
  bad "cmake --install failed: $(tail -n 3 "$work/install.txt")"; exit 1
fi
root=$dest$PREFIX
share=$root/share/zifferzwerg
missing=""
for f in bin/zifferzwerg share/zifferzwerg/zef.ini share/zifferzwerg/lang.ini \
         share/zifferzwerg/data/zef.en.txt share/zifferzwerg/data/zef.de.txt share/zifferzwerg/data/zef.fr.txt \
         share/zifferzwerg/data/Andika-Regular.ttf share/zifferzwerg/data/titel.png \
         share/applications/zifferzwerg.desktop share/metainfo/org.zifferzwerg.zifferzwerg.metainfo.xml \
         share/man/man6/zifferzwerg.6 share/icons/hicolor/scalable/apps/zifferzwerg.svg; do
  [ -e "$root/$f" ] || missing="$missing $f"
done
[ -z "$missing" ] && ok "installed files are in place" || bad "missing after install:$missing"
# every picture of the runtime folder is installed, and nothing besides
(cd "$BUILD/run/data" && find . -name '*.png' | sort) >"$work/run_pngs"
(cd "$share/data" && find . -name '*.png' | sort) >"$work/inst_pngs"
cmp -s "$work/run_pngs" "$work/inst_pngs" && ok "$(wc -l <"$work/inst_pngs") pictures installed" \
  || bad "installed pictures differ from the runtime folder: $(diff "$work/run_pngs" "$work/inst_pngs" | head -n 3)"
sizes=""
for s in 16 22 24 32 48 64 128 256; do
  icon=$root/share/icons/hicolor/${s}x${s}/apps/zifferzwerg.png
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${s}x${s}" ] || sizes="$sizes $s"
done
[ -z "$sizes" ] && ok "icons at 16 to 256 px" || bad "icons missing or of the wrong size:$sizes"

# 2. desktop entry, metadata, manual page
desktop=$root/share/applications/zifferzwerg.desktop
metainfo=$root/share/metainfo/org.zifferzwerg.zifferzwerg.metainfo.xml
out=$(desktop-file-validate "$desktop" 2>&1) && ok "desktop-file-validate${out:+ (${out##*: })}" \
  || bad "desktop-file-validate: $out"
grep -q '^Categories=.*Game;.*Education;' "$desktop" && grep -q '^Comment\[de\]=' "$desktop" && grep -q '^Comment\[fr\]=' "$desktop" \
  && ok "desktop entry: Game and Education, comments in de and fr" || bad "desktop entry lacks categories or comments"
out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) && ok "appstreamcli validate" || bad "appstreamcli validate: $out"
grep -q '<launchable type="desktop-id">zifferzwerg.desktop</launchable>' "$metainfo" && grep -q '^Icon=zifferzwerg$' "$desktop" \
  && ok "metadata launches the desktop entry, the entry names the icon" || bad "metadata, desktop entry and icon do not name each other"
shots=$(grep -o 'screenshots/[a-z-]*\.png' "$metainfo" | sort -u)
lost=""
for s in $shots; do [ -f "$SRC/packaging/$s" ] || lost="$lost $s"; done
[ -n "$shots" ] && [ -z "$lost" ] && ok "every screenshot of the metadata is in packaging/" || bad "screenshots not in packaging/:$lost"
warn=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/share/man/man6/zifferzwerg.6" 2>&1 >/dev/null)
[ -z "$warn" ] && ok "manual page has no warnings" || bad "manual page: $warn"

# 3. the installed program, started read-only and as an ordinary user
find "$dest" -printf '%p %s %T@\n' | sort >"$work/before"
chmod -R a-w "$dest"
mkdir -p "$home"
runas=()
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
  chown 65534:65534 "$home"
  runas=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
xvfb_start
command=$(sed -n 's/^Exec=//p' "$desktop")
# the desktop's own start-up: its PATH and the home folder as working directory
(cd "$home" && exec env HOME="$home" XDG_DATA_HOME="$home/.local/share" PATH="$root/bin:$PATH" \
   "${runas[@]}" $command) >"$work/out.txt" 2>&1 &
game_pid=$!
version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
wait_window $game_pid "*$version*"
if [ -z "$win" ]; then bad "window did not open: $(cat "$work/out.txt")"; exit 1; fi
title=$(xdotool getwindowname "$win")
expected="$(grep '^999 ' "$share/data/zef.en.txt" | cut -c5-)$version - Allegro"
[ "$title" = "$expected" ] && ok "window title '$title'" || bad "window title '$title', expected '$expected'"
changelog=$(head -n 1 "$SRC/debian/changelog" | sed -n 's/^zifferzwerg (\([^)-]*\).*/\1/p')
manual=$(sed -n 's/^\.TH .*"Zifferzwerg \([^"]*\)".*/\1/p' "$root/share/man/man6/zifferzwerg.6")
[ "$changelog" = "$version" ] && [ "$manual" = "$version" ] && ok "metadata, manual page and debian/changelog say $version" \
  || bad "debian/changelog says '$changelog', the manual page '$manual', the metadata '$version'"
geometry=$(xwininfo -id "$win" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$geometry" = "800x600" ] && ok "window is 800x600" || bad "window is $geometry"
user_root=$home/.local/share/ZifferZwerg
xdotool key Print
wait_until 30 eval 'ls "$user_root/screenshots/"*.png >/dev/null 2>&1'
ls "$user_root/screenshots/"*.png >/dev/null 2>&1 && ok "Print Screen saved below XDG_DATA_HOME" \
  || bad "no screenshot below XDG_DATA_HOME: $(ls -R "$user_root" 2>&1 | head -n 5)"
xdotool key Escape
wait_until 30 eval '! kill -0 $game_pid 2>/dev/null'
if kill -0 $game_pid 2>/dev/null; then bad "Escape did not end the game"
else wait $game_pid; rc=$?; game_pid=""; [ $rc = 0 ] && ok "Escape ends the game" || bad "exit code $rc: $(tail -n 2 "$work/out.txt")"; fi
[ -s "$user_root/zef.log" ] && ok "log written below XDG_DATA_HOME" || bad "no log below XDG_DATA_HOME"
find "$dest" -printf '%p %s %T@\n' | sort >"$work/after"
cmp -s "$work/before" "$work/after" && ok "nothing written below the installation" \
  || bad "the installation changed: $(diff "$work/before" "$work/after" | head -n 4)"
chmod -R u+w "$dest"

# 4. uninstall
DESTDIR=$dest "$SRC/packaging/uninstall.sh" "$BUILD" $PREFIX
left=$(find "$dest" ! -type d)
[ -z "$left" ] && [ ! -e "$share" ] && ok "uninstall removes every file" || bad "left after uninstall: $(echo "$left" | head -n 3)"

echo "install test: $passed passed, $fail failed"
[ $fail = 0 ]
