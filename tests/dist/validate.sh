#!/usr/bin/env bash
# The desktop entry, the AppStream metadata and the MIME type of dist/, checked
# by the tools desktops and software centres read them with.
#   validate.sh DIST_DIR
set -u
dist=$1
status=0
for tool in desktop-file-validate appstreamcli xmllint; do
  command -v "$tool" >/dev/null || { echo "validate.sh: $tool is missing (make deps installs it)" >&2; exit 1; }
done
desktop-file-validate "$dist/org.example.numivo.desktop" || status=1
appstreamcli validate --no-net --pedantic "$dist/org.example.numivo.metainfo.xml" || status=1
xmllint --noout "$dist/org.example.numivo.mime.xml" || status=1

# The entry opens data files of the type the MIME file declares, under the icon installed.
grep -qx 'MimeType=application/x-numivo-data;' "$dist/org.example.numivo.desktop" || { echo "no MimeType of its own"; status=1; }
grep -qx 'Categories=Education;Math;' "$dist/org.example.numivo.desktop" || { echo "categories"; status=1; }
grep -qx 'Exec=numivo %f' "$dist/org.example.numivo.desktop" || { echo "Exec takes no file"; status=1; }
# The desktop starts the program under the window class it gives itself (Qt's application name).
grep -qx 'StartupWMClass=Calculadora' "$dist/org.example.numivo.desktop" || { echo "StartupWMClass"; status=1; }
# The licence: the GPL's own text at the root, and the same licence named in the metadata.
{ head -n2 "$dist/../LICENSE" | grep -q 'GNU GENERAL PUBLIC LICENSE' && head -n2 "$dist/../LICENSE" | grep -q 'Version 3, 29 June 2007'; } \
  || { echo "LICENSE is not the text of the GPL, version 3"; status=1; }
# An English text first, the Portuguese as its translation.
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$dist/org.example.numivo.metainfo.xml" || { echo "project_license"; status=1; }
grep -q '<summary>Calculator with elementary statistics and charts</summary>' "$dist/org.example.numivo.metainfo.xml" || { echo "English summary"; status=1; }
grep -q '<summary xml:lang="pt-PT">Calculadora com estatística elementar e gráficos</summary>' "$dist/org.example.numivo.metainfo.xml" || { echo "Portuguese summary"; status=1; }
[ "$(grep -c '<p>' "$dist/org.example.numivo.metainfo.xml")" = "$(grep -c '<p xml:lang="pt-PT">' "$dist/org.example.numivo.metainfo.xml")" ] \
  || { echo "a paragraph of the description has no Portuguese translation"; status=1; }
grep -q '<mime-type type="application/x-numivo-data">' "$dist/org.example.numivo.mime.xml" || { echo "MIME type"; status=1; }
grep -q '<glob pattern="\*.imp"/>' "$dist/org.example.numivo.mime.xml" || { echo "no *.imp glob"; status=1; }
for size in 16 24 32 48 64 128 256; do
  png="$dist/icons/org.example.numivo-$size.png"
  # PNG signature, then the IHDR width and height as 32-bit big-endian numbers.
  head=$(od -An -tx1 -N24 "$png" 2>/dev/null | tr -d ' \n')
  want=$(printf '89504e470d0a1a0a0000000d49484452%08x%08x' "$size" "$size")
  [ "$head" = "$want" ] || { echo "$png is not a $size x $size PNG"; status=1; }
done
exit $status
