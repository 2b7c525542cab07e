#!/bin/sh
# Gnumeric's ssconvert, unpacked from Debian's packages into DEST and never
# installed: the tests prove with it that the files Numivo exports open in a
# real spreadsheet program. Installed, its packages would bring fonts that
# change what fontconfig gives every other program on the machine.
# Usage: tests/clients/fetch.sh DEST [SUDO]; then DEST/ssconvert runs it.
set -eu
dest=$1
sudo=${2:-}
wrapper=$dest/ssconvert
if [ -x "$wrapper" ] && "$wrapper" --version >/dev/null 2>&1; then
  exit 0
fi
mkdir -p "$dest"
# Installed system-wide after all: use it as it is.
if command -v ssconvert >/dev/null 2>&1; then
  printf '#!/bin/sh\nexec %s "$@"\n' "$(command -v ssconvert)" > "$wrapper"
  chmod +x "$wrapper"
  exit 0
fi

echo "Unpacking Gnumeric's ssconvert into $dest (for the tests; nothing is installed)"
needed() { apt-get install -s --no-install-recommends gnumeric 2>/dev/null | awk '/^Inst /{print $2}'; }
packages=$(needed)
if [ -z "$packages" ]; then
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 update -q >/dev/null
  packages=$(needed)
fi
[ -n "$packages" ] || { echo "fetch.sh: apt-get finds no gnumeric package"; exit 1; }

work=$(mktemp -d "$dest/.fetch.XXXXXX")
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get download $packages >/dev/null 2>&1) || {
  echo "fetch.sh: could not download: $packages"; exit 1; }
rm -rf "$dest/root" "$dest/schemas"
for deb in "$work"/*.deb; do
  dpkg-deb -x "$deb" "$dest/root"
done

root=$(cd "$dest/root" && pwd)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
version=$(ls "$root/usr/lib/gnumeric" | head -n 1)
# Its settings schemas, or it complains at every run (it works either way).
settings=
if command -v glib-compile-schemas >/dev/null 2>&1 && [ -d "$root/usr/share/glib-2.0/schemas" ]; then
  mkdir -p "$dest/schemas"
  cp "$root"/usr/share/glib-2.0/schemas/*.xml "$dest/schemas/"
  [ -d /usr/share/glib-2.0/schemas ] && cp /usr/share/glib-2.0/schemas/*.xml "$dest/schemas/" 2>/dev/null || true
  glib-compile-schemas "$dest/schemas" && settings="GSETTINGS_SCHEMA_DIR=$(cd "$dest/schemas" && pwd)"
fi
cat > "$wrapper" <<WRAPPER
#!/bin/sh
export LD_LIBRARY_PATH="$root/usr/lib/$multiarch:$root/lib/$multiarch:$root/usr/lib\${LD_LIBRARY_PATH:+:\$LD_LIBRARY_PATH}"
export GNUMERIC_PLUGIN_PATH="$root/usr/lib/gnumeric/$version/plugins" GSETTINGS_BACKEND=memory $settings
exec "$root/usr/bin/ssconvert" -L "$root/usr/lib/gnumeric/$version" -D "$root/usr/share/gnumeric/$version" "\$@"
WRAPPER
chmod +x "$wrapper"
"$wrapper" --version
