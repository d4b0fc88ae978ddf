#!/bin/sh
# Removes what "cmake --install BUILD --prefix PREFIX" puts below $DESTDIR$PREFIX. The list of
# files comes from installing once more into a scratch folder, so it always matches the rules.
set -eu
build=$1
prefix=$2
dest=${DESTDIR:-}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null
(cd "$stage" && find . ! -type d) | while IFS= read -r f; do
  rm -f "$dest${f#.}"
done
# the game's own folder goes; folders it shares with others (bin/, icons/...) stay
if [ -d "$dest$prefix/share/zifferzwerg" ]; then
  find "$dest$prefix/share/zifferzwerg" -depth -type d -empty -delete
fi
