#!/usr/bin/env bash
# Lintian on a package freshly made from the build, as a Debian user's tools
# would judge it: any error or warning fails, and so does any hardening tag
# (lintian only shows those as information) when HARDENED is ON, as it is for
# the Release build. Exit 77 (skipped) where lintian is not installed (make
# deps installs it).
#   lintian.sh BUILD_DIR [HARDENED]
set -u
build=$1
hardened=${2:-ON}
command -v lintian >/dev/null || { echo "lintian is not installed"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# A package of its own, so a stale one left by an earlier `make package` is never judged.
# Each step says so if it stalls, before CTest's timeout would kill the test without a word.
timeout 80 cpack -G DEB --config "$build/CPackConfig.cmake" -B "$dir" >"$dir/cpack.log" 2>&1 \
  || { cat "$dir/cpack.log"; echo "lintian.sh: cpack failed or took over 80 s" >&2; exit 1; }
deb=$(ls "$dir"/numivo_*.deb)
# Lintian warns on its own that it runs as root (as CI does): that line is not about the package.
timeout 80 lintian --display-info "$deb" >"$dir/lintian.out" 2>&1
case $? in
  0 | 1) ;; # 1: tags at its own level of failure, judged below with the rest
  124) cat "$dir/lintian.out"; echo "lintian.sh: lintian took over 80 s" >&2; exit 1 ;;
  *) cat "$dir/lintian.out"; echo "lintian.sh: lintian could not check the package" >&2; exit 1 ;;
esac
grep -v '^running with root privileges' "$dir/lintian.out" >"$dir/tags"
cat "$dir/tags"
# Anything but tags means lintian could not look at all (it says "Skipping ...").
if grep -qvE '^[EWIPXON]: ' "$dir/tags"; then
  echo "lintian.sh: lintian could not check $(basename "$deb")" >&2
  exit 1
fi
faults='^(E|W): '
[ "$hardened" = ON ] && faults+='|^I: [^ ]+ hardening-'
if grep -qE "$faults" "$dir/tags"; then
  echo "lintian.sh: lintian finds fault with $(basename "$deb")" >&2
  exit 1
fi
echo "lintian: $(basename "$deb") has no errors or warnings$([ "$hardened" = ON ] && echo ", nor hardening tags")"
