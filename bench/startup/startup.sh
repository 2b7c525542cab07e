#!/usr/bin/env bash
# Start-up benchmark: Numivo against the bare window, alternately, on an X
# server of its own with a session bus, as a desktop session would have.
#   bench/startup/startup.sh BUILD_DIR [RUNS]
set -eu
build=${1:-build}
runs=${2:-15}
probe="$build/bench/startup_probe"
program="$build/numivo"
baseline="$build/bench/startup_bare"
for f in "$probe" "$program" "$baseline"; do
  [ -x "$f" ] || { echo "startup.sh: $f is not built" >&2; exit 1; }
done
dir=$(mktemp -d)
trap 'kill "$xpid" 2>/dev/null; wait "$xpid" 2>/dev/null; rm -rf "$dir"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xpid=$!
for _ in $(seq 1 100); do
  [ -s "$dir/display" ] && break
  sleep 0.1
done
[ -s "$dir/display" ] || { echo "Xvfb did not start" >&2; cat "$dir/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$dir/display")"
export QT_QPA_PLATFORM=xcb
unset SESSION_MANAGER
# The session bus complains, harmlessly, that it may not raise its file limit.
dbus-run-session -- "$probe" "$runs" "$(realpath "$program")" "$(realpath "$baseline")" 2> >(grep -v "fd limit" >&2)
