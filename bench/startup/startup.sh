#!/usr/bin/env bash
# Start-up benchmark: Numivo against the bare window, alternately, on an X
# server of its own (the window tests' one) with a session bus, as a desktop
# session would have.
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
unset SESSION_MANAGER
xvfb="$(dirname "$0")/../../tests/with-xvfb.sh"
# The session bus complains, harmlessly, that it may not raise its file limit.
"$xvfb" dbus-run-session -- "$probe" "$runs" "$(realpath "$program")" "$(realpath "$baseline")" 2> >(grep -v "fd limit" >&2)
