#!/usr/bin/env bash
# `cmake --install` into a temporary prefix, then the Debian package of
# `make package`: its dependencies, its files, and its binary started from a
# temporary root on an X server of its own. Exit 77 (skipped) when no package
# has been built.
#   package.sh BUILD_DIR WITH_XVFB
set -u
build=$1
with_xvfb=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "package.sh: $*" >&2; exit 1; }

expected=(bin/numivo share/applications/org.example.numivo.desktop share/metainfo/org.example.numivo.metainfo.xml
          share/mime/packages/org.example.numivo.xml share/icons/hicolor/scalable/apps/org.example.numivo.svg
          share/man/man1/numivo.1.gz share/man/pt/man1/numivo.1.gz
          share/doc/numivo/copyright share/doc/numivo/changelog.gz)
for size in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/org.example.numivo.png")
done

cmake --install "$build" --prefix "$dir/prefix" >/dev/null || fail "cmake --install failed"
for f in "${expected[@]}"; do
  [ -f "$dir/prefix/$f" ] || fail "cmake --install placed no $f"
done
[ -x "$dir/prefix/bin/numivo" ] || fail "the installed binary is not executable"
# Compressed without a name or a time (gzip -n), so every build gives the same bytes:
# the header's flags byte names no file and its four time bytes are zero.
for gz in share/man/man1/numivo.1.gz share/man/pt/man1/numivo.1.gz share/doc/numivo/changelog.gz; do
  [ "$(od -An -tx1 -j3 -N5 "$dir/prefix/$gz" | tr -d ' \n')" = 0000000000 ] \
    || fail "$gz keeps a file name or a time in its header"
  gzip -t "$dir/prefix/$gz" || fail "$gz is not a valid gzip file"
done
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$dir/prefix/share/doc/numivo/copyright" || fail "the copyright file is not machine-readable"
grep -q '^License: GPL-3+$' "$dir/prefix/share/doc/numivo/copyright" || fail "the copyright file names no GPL-3+"
zcat "$dir/prefix/share/doc/numivo/changelog.gz" | head -n1 | grep -q '^numivo (1\.0) ' \
  || fail "the changelog does not start with version 1.0"

deb=$(ls -t "$build"/numivo_*.deb 2>/dev/null | head -n1)
if [ -z "$deb" ]; then
  echo "no package built (make package)"
  exit 77
fi
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libfreetype6 qt6-qpa-plugins; do
  grep -qE "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
# The program carries its faces.
! grep -qE "(^|, )fonts-" <<<"$depends" || fail "Depends names a font package: $depends"
[ "$(dpkg-deb -f "$deb" Package)" = numivo ] || fail "package name"
description=$(dpkg-deb -f "$deb" Description)
[ "$(head -n1 <<<"$description")" = "calculator with elementary statistics and charts" ] \
  || fail "summary line: $description"
grep -q '^ A pocket calculator' <<<"$description" || fail "long description: $description"
! grep -q ';' <<<"$description" || fail "list separators in the description: $description"
listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in "${expected[@]}"; do
  grep -qx "./usr/$f" <<<"$listing" || fail "the package holds no /usr/$f"
done

dpkg-deb -x "$deb" "$dir/root" || fail "dpkg-deb -x failed"
desktop-file-validate "$dir/root/usr/share/applications/org.example.numivo.desktop" || fail "installed entry"
binary="$dir/root/usr/bin/numivo"
# Refuses what is not a data file, before any window.
QT_QPA_PLATFORM=offscreen "$binary" --ajuda >/dev/null 2>"$dir/refused" </dev/null
[ $? -eq 2 ] && grep -q "Uso: numivo" "$dir/refused" || fail "the installed binary accepted --ajuda"

# Answers --version and --help, and refuses a file that is not there, even without any display.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
version=$("${nodisplay[@]}" "$binary" --version 2>"$dir/errors" </dev/null) \
  && [ "$(head -n1 <<<"$version")" = "Numivo 1.0" ] && [ ! -s "$dir/errors" ] \
  || fail "the installed binary does not tell its version: $version $(cat "$dir/errors")"
"${nodisplay[@]}" "$binary" --help </dev/null | grep -q '^Uso: numivo' || fail "the installed binary gives no help"
"${nodisplay[@]}" "$binary" "$dir/nenhum.imp" >/dev/null 2>"$dir/refused" </dev/null
[ $? -eq 2 ] && grep -q "não existe" "$dir/refused" || fail "the installed binary accepted a missing file"

# Starts and maps its window, under the window class its menu entry names.
class=$(sed -n 's/^StartupWMClass=//p' "$dir/root/usr/share/applications/org.example.numivo.desktop")
cat >"$dir/start.sh" <<'INNER'
#!/usr/bin/env bash
"$1" </dev/null >/dev/null 2>&1 &
pid=$!
for _ in $(seq 1 100); do
  window=$(xwininfo -root -tree 2>/dev/null | awk '/"Numivo v1.0"/ {print $1; exit}')
  if [ -n "$window" ]; then
    wmclass=$(xprop -id "$window" WM_CLASS)
    kill "$pid"; wait "$pid" 2>/dev/null
    # WM_CLASS(STRING) = "instance", "class"
    [ "$(sed 's/.*, "\(.*\)"$/\1/' <<<"$wmclass")" = "$2" ] && exit 0
    echo "the window's class is not the entry's StartupWMClass $2: $wmclass" >&2; exit 1
  fi
  kill -0 "$pid" 2>/dev/null || { echo "the installed binary ended without a window" >&2; exit 1; }
  sleep 0.1
done
kill "$pid"; echo "the installed binary mapped no window in 10 s" >&2; exit 1
INNER
chmod +x "$dir/start.sh"
"$with_xvfb" "$dir/start.sh" "$binary" "$class" || fail "the installed binary did not start as its entry says"
echo "package $(basename "$deb") installs and starts"
