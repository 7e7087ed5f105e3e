#!/usr/bin/env bash
# Makes sure that the 32-bit Windows build can be made and run here: the mingw-w64 cross compiler
# for i686 (posix-threads variant) and wine with its 32-bit part. When any is missing it installs
# them with apt-get (as root, or through sudo), adding the i386 architecture that wine's 32-bit
# part comes from; and only then.
set -uo pipefail

has_tools() {
  command -v i686-w64-mingw32-gcc-posix >/dev/null &&
    command -v i686-w64-mingw32-g++-posix >/dev/null &&
    command -v i686-w64-mingw32-dlltool >/dev/null &&
    command -v i686-w64-mingw32-objdump >/dev/null &&
    command -v wine >/dev/null && command -v wineserver >/dev/null &&
    command -v winepath >/dev/null &&
    dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q 'install ok installed'
}

has_tools && exit 0

if ! command -v apt-get >/dev/null || ! command -v dpkg >/dev/null; then
  echo "the Windows build needs i686-w64-mingw32-g++-posix and wine (32-bit), and apt-get is not" \
       "there to install them" >&2
  exit 1
fi
as_root=()
if [ "$(id -u)" != 0 ]; then
  command -v sudo >/dev/null || { echo "installing the Windows tools needs root or sudo" >&2; exit 1; }
  as_root=(sudo)
fi
packages=(g++-mingw-w64-i686-posix wine wine32:i386)
echo "installing ${packages[*]} for the Windows build" >&2
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${as_root[@]}" dpkg --add-architecture i386 || exit 1
fi
"${as_root[@]}" apt-get update -q &&
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${packages[@]}" || exit 1
has_tools || { echo "the Windows tools are still missing after the installation" >&2; exit 1; }
