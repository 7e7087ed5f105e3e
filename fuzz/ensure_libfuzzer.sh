#!/usr/bin/env bash
# Makes sure that the given C++ compiler (clang++ by default) links libFuzzer targets with the
# address and undefined-behaviour sanitizers. When the compiler's runtime libraries are missing it
# installs them with apt-get (as root, or through sudo), and only then.
set -uo pipefail
cxx=${1:-clang++}

links_fuzzer() {
  local dir rc
  dir=$(mktemp -d)
  printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
    'extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }' \
    >"$dir/probe.cpp"
  "$cxx" -fsanitize=fuzzer,address,undefined "$dir/probe.cpp" -o "$dir/probe" >/dev/null 2>&1
  rc=$?
  rm -rf "$dir"
  return $rc
}

links_fuzzer && exit 0

if ! command -v apt-get >/dev/null; then
  echo "$cxx cannot link libFuzzer targets, and apt-get is not there to install its runtime" >&2
  exit 1
fi
as_root=()
if [ "$(id -u)" != 0 ]; then
  command -v sudo >/dev/null || { echo "installing the clang runtime needs root or sudo" >&2; exit 1; }
  as_root=(sudo)
fi
if command -v "$cxx" >/dev/null; then
  major=$("$cxx" -dumpversion | cut -d. -f1)
  packages=("libclang-rt-$major-dev")
else
  packages=(clang libclang-rt-dev)
fi
echo "installing ${packages[*]} for the fuzz build" >&2
"${as_root[@]}" apt-get update -q &&
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${packages[@]}"
links_fuzzer || { echo "$cxx still cannot link libFuzzer targets" >&2; exit 1; }
