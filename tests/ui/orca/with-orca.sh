#!/usr/bin/env bash
# Runs one command beside a real Orca screen reader, all of its own: an X
# server, a home folder, a session bus, the accessibility bus, a window
# manager, speech-dispatcher speaking with espeak-ng into a null sound file,
# and Orca writing what it says to a log. The command finds that log in
# NUMIVO_ORCA_LOG: each spoken text is a line "SPEECH OUTPUT: '...'".
# NUMIVO_ORCA_KEEP=1 keeps the session's folder for a look.
# Everything started here is ended here, each by its own process id, so runs
# side by side never meet.
set -u
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d /tmp/numivo-orca.XXXXXX)
pids=()
stop() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null
  done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    for _ in $(seq 1 50); do kill -0 "${pids[i]}" 2>/dev/null || break; sleep 0.1; done
    kill -9 "${pids[i]}" 2>/dev/null
    wait "${pids[i]}" 2>/dev/null
  done
  if [ -n "${NUMIVO_ORCA_KEEP:-}" ]; then echo "orca session kept in $dir" >&2; else rm -rf "$dir"; fi
}
trap stop EXIT
# Says what did not start, with the end of that component's own log.
fail() {
  echo "with-orca: $1" >&2
  if [ -n "${2:-}" ] && [ -f "$dir/$2" ]; then
    echo "--- end of $2:" >&2
    tail -n 40 "$dir/$2" >&2
  fi
  exit 1
}
# Waits up to $1 tenths of a second for the command after it to succeed.
await() {
  local tenths=$1; shift
  for _ in $(seq 1 "$tenths"); do "$@" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}
# Tenths of a second each component may take to start: a minute, as a loaded
# machine or a first run (fonts not yet in fontconfig's cache) is slow.
wait=600
for tool in Xvfb dbus-daemon openbox orca speech-dispatcher script xprop; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run make deps"
done

# fontconfig's cache is the caller's, so a session need not rebuild it.
export XDG_CACHE_HOME="${XDG_CACHE_HOME:-${HOME:-/root}/.cache}"
mkdir -p "$XDG_CACHE_HOME" 2>/dev/null || export XDG_CACHE_HOME="$dir/cache"
export HOME="$dir/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_RUNTIME_DIR="$dir/run"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
if locale -a 2>/dev/null | grep -qix 'pt_PT.utf8'; then export LANG=pt_PT.UTF-8; else export LANG=C.UTF-8 LANGUAGE=pt_PT:pt; fi
unset LC_ALL
# Qt turns its accessibility on by itself once Orca runs, as on a desktop.
export QT_QPA_PLATFORM=xcb

# Speech without a sound card: ALSA writes into /dev/null.
cat >"$HOME/.asoundrc" <<'ALSA'
pcm.!default { type file; slave.pcm "null"; file "/dev/null"; format "raw" }
ALSA
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'SPEECHD'
AudioOutputMethod "alsa"
DefaultModule espeak-ng
DefaultLanguage "pt"
DefaultRate 100
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
SPEECHD

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
pids+=($!)
await $wait test -s "$dir/display" || fail "Xvfb did not start" xvfb.log
export DISPLAY=":$(head -n1 "$dir/display")"

dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$dir/bus" 2>"$dir/dbus.log" &
pids+=($!)
await $wait test -s "$dir/bus" || fail "the session bus did not start" dbus.log
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$dir/bus")

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$dir/atspi.log" 2>&1 &
pids+=($!)
a11y_bus() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | grep -q unix; }
await $wait a11y_bus || fail "the accessibility bus did not start" atspi.log

openbox --sm-disable >"$dir/openbox.log" 2>&1 &
pids+=($!)
await $wait sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox did not start" openbox.log

speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
  --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" \
  --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" --log-dir "$dir" >"$dir/speechd.log" 2>&1 &
pids+=($!)
await $wait test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" || fail "speech-dispatcher did not start" speechd.log

# What Orca says goes to speech.log as it says it. NUMIVO_ORCA_DEBUG=1 adds
# Orca's whole debug output (orca.log, through a pseudo-terminal, as a plain
# file would be written at exit only); it slows Orca down a good deal.
touch "$dir/speech.log" "$dir/orca.log"
export NUMIVO_ORCA_SPEECH="$dir/speech.log"
if [ -n "${NUMIVO_ORCA_DEBUG:-}" ]; then
  setsid script -qfc "exec /usr/bin/python3 $here/launch-orca.py --debug-file=/dev/tty" "$dir/orca.log" \
    </dev/null >/dev/null 2>&1 &
  pids+=($!)
  await $wait pgrep -P "${pids[-1]}" >/dev/null
  orca_pid=$(pgrep -P "${pids[-1]}" | head -n1)
  [ -n "$orca_pid" ] && pids+=("$orca_pid")
else
  /usr/bin/python3 "$here/launch-orca.py" </dev/null >"$dir/orca.log" 2>&1 &
  orca_pid=$!
  pids+=("$orca_pid")
fi
# Ready once it has said that it runs.
await $wait grep -q 'SPEECH OUTPUT' "$dir/speech.log" || fail "Orca did not start" orca.log

export NUMIVO_ORCA_LOG="$dir/speech.log"
export NUMIVO_ORCA_PID="${orca_pid:-}"
"$@"
