#!/usr/bin/env bash
# Runs one window test on an X server of its own. Xvfb picks a free display
# itself (-displayfd), so tests can run side by side without racing for one.
set -u
dir=$(mktemp -d)
trap 'kill "$xpid" 2>/dev/null; wait "$xpid" 2>/dev/null; rm -rf "$dir"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xpid=$!
for _ in $(seq 1 100); do
  [ -s "$dir/display" ] && break
  sleep 0.1
done
if [ ! -s "$dir/display" ]; then
  echo "Xvfb did not start:" >&2; cat "$dir/xvfb.log" >&2; exit 1
fi
export DISPLAY=":$(head -n1 "$dir/display")"
export QT_QPA_PLATFORM=xcb
# A data folder of its own: the program's recovery files never touch the user's.
export XDG_DATA_HOME="$dir/data"
# Settings of its own too: tests running side by side never share the quartile rule.
export XDG_CONFIG_HOME="$dir/config"
"$@"
