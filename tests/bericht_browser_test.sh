#!/bin/bash
# The saved report in a real browser: the page of a sample history, in every language,
# holds nothing from elsewhere (no address, script, font or picture outside the file);
# Chromium draws it into a picture that is not empty and prints it on one or two A4 pages.
set -u
SEITE=$1
RUN=$2
fail=0; passed=0
ok()  { echo "ok: $1"; passed=$((passed + 1)); }
bad() { echo "FAIL: $1"; fail=$((fail + 1)); }

for cmd in chromium convert; do
  command -v $cmd >/dev/null || { echo "FAIL: $cmd is not installed (make deps installs it)"; exit 1; }
done
work=$(mktemp -d /tmp/zef_browser_XXXXXX)
trap 'rm -rf "$work"' EXIT
# no network and no profile of the person running the tests
browser() {
  DBUS_SESSION_BUS_ADDRESS=disabled: HOME="$work" timeout 120 chromium --headless --no-sandbox --disable-gpu \
    --disable-background-networking --disable-component-update --disable-sync --no-first-run \
    --user-data-dir="$work/profil" "$@" >"$work/browser.log" 2>&1
}

for lang in en de fr; do
  html=$("$SEITE" "$work/$lang/" "$RUN" $lang)
  if [ ! -s "$html" ]; then bad "$lang: no page written"; continue; fi
  if grep -Eiq 'https?:|ftp:|file:|<script|<link|<iframe|<object|<embed|@import|url\(' "$html"; then
    bad "$lang: the page reaches outside itself: $(grep -Eio 'https?:[^"]*|ftp:|file:|<script|<link|<iframe|<object|<embed|@import|url\(' "$html" | head -3 | tr '\n' ' ')"
  elif grep -Eio '(src|href)="[^"]*"' "$html" | grep -qv '="data:image/png;base64,'; then
    bad "$lang: a picture or link that is not inside the page"
  else
    ok "$lang: the page holds everything it shows"
  fi
done

# French has the longest words: its page is drawn and printed
html=$(ls "$work"/fr/*.html)
url="file://$(printf %s "$html" | sed 's/ /%20/g')"
browser --hide-scrollbars --window-size=820,1500 --screenshot="$work/seite.png" "$url"
if [ -s "$work/seite.png" ]; then
  # a blank page has one colour; text, charts and pictures have hundreds
  farben=$(convert "$work/seite.png" -format %k info:)
  dunkel=$(convert "$work/seite.png" -colorspace gray -threshold 50% -format '%[fx:int(100*(1-mean))]' info:)
  if [ "$farben" -gt 200 ] && [ "$dunkel" -ge 1 ]; then ok "the browser draws the page ($farben colours, $dunkel% dark)"
  else bad "the browser's picture looks empty ($farben colours, $dunkel% dark)"; fi
  [ -n "${ZEF_BROWSER_BILD:-}" ] && cp "$work/seite.png" "$ZEF_BROWSER_BILD"
else
  bad "the browser made no picture: $(tail -3 "$work/browser.log")"
fi
browser --no-pdf-header-footer --print-to-pdf="$work/seite.pdf" "$url"
seiten=$(grep -ac '/Type /Page\b' "$work/seite.pdf" 2>/dev/null)
# A4 is 595 by 842 points
a4=$(grep -ac '/MediaBox \[0 0 59[45][.0-9]* 84[12][.0-9]*\]' "$work/seite.pdf" 2>/dev/null)
if [ "${seiten:-0}" -ge 1 ] && [ "${seiten:-0}" -le 2 ] && [ "${a4:-0}" -ge 1 ]; then ok "it prints on $seiten A4 pages"
else bad "it prints on ${seiten:-no} pages: $(tail -3 "$work/browser.log")"; fi

echo "$passed passed, $fail failed"
[ $fail -eq 0 ]
