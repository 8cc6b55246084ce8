#!/usr/bin/env bash
# package.sh [--no-build] [BUILD_DIR [OUT_DIR]]: makes the Debian package vortalight_<version>_amd64.deb
# in OUT_DIR (default build-pkg/) with CPack from the build tree BUILD_DIR (default build/, configured as
# ./test.sh does when it is missing, and brought up to date unless --no-build). CPack installs the tree
# under /usr, strips the programs and computes the dependencies from the libraries they use
# (dpkg-shlibdeps). Prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_it=1
if [ "${1:-}" = "--no-build" ]; then
  build_it=0
  shift
fi
build=${1:-$root/build}
out=${2:-$root/build-pkg}
if [ ! -f "$build/CPackConfig.cmake" ]; then
  bash "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTA_BUILD_UI=ON
elif [ $build_it -eq 1 ]; then
  cmake --build "$build" -j "${VORTA_JOBS:-$(nproc)}"
fi
if ! grep -q 'VORTA_BUILD_UI:BOOL=ON' "$build/CMakeCache.txt" || grep -q 'VORTA_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  echo "package.sh: $build is built without the window program or with sanitizers; package a release build" >&2
  exit 1
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log" >&2
  exit 1
}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$out/vortalight_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
  cat "$out/cpack.log" >&2
  echo "package.sh: CPack made no $deb" >&2
  exit 1
fi
rm -rf "$out/_CPack_Packages"
echo "$deb"
