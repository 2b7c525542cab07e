#!/usr/bin/env bash
# Runs one command with a session bus and an accessibility bus of its own,
# as a desktop gives a screen reader: Qt then reports to assistive
# technology, and a test sees what a screen reader would be told. Everything
# started here ends here, by its own process id.
set -u
if [ -z "${NUMIVO_A11Y_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "dbus-run-session is missing: run make deps" >&2; exit 1; }
  NUMIVO_A11Y_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "$launcher is missing: run make deps" >&2; exit 1; }
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill "$bus" 2>/dev/null; wait "$bus" 2>/dev/null' EXIT
for _ in $(seq 1 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null \
    | grep -q unix && break
  sleep 0.1
done
"$@"
