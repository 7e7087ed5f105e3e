#!/usr/bin/env bash
# The tests of the 32-bit Windows build, run under wine:
#   run_wine_tests.sh WINDOWS_BUILD_DIR LINUX_BUILD_DIR
# 1. the library and the programs import system libraries only, and the library exports ITOBRIN
#    alone, undecorated;
# 2. the test host (tests/windows/dll_test.c): the calling convention, the guard, a whole run and
#    the names of the heading;
# 3. the regression table of whole runs (tests/regression/, the example deck among them) with
#    tobrin.exe: every file compared with the expected files, byte for byte, apart from the date
#    and time of the headings and the run directory of their path line, which must show the
#    Windows form of the run directory;
# 4. whole runs of tobrin.exe against the Linux build's tobrin on the fixture decks and the saved
#    whole-run fuzz inputs: the same exit status and, byte for byte, the same report, iteration
#    log, plot output file and scratch files, with the same masking;
# 5. a name of "NAMES.dat" that is not UTF-8 text is a fatal input error.
# The wine prefix lives in the Windows build directory; it is made once and then reused.
set -uo pipefail

win=$(cd "$1" && pwd)
lin=$(cd "$2" && pwd)
src=$(cd "$(dirname "$0")/../.." && pwd)
jobs=${JOBS:-6}

export WINEPREFIX=$win/wine-prefix WINEARCH=win32 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no .NET or browser engine is asked for
export LC_ALL=C.UTF-8                      # file names beyond ASCII map to UTF-8 on the host side
work=$win/wine-runs
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# ---- 1. imports and exports ----
check_imports() {  # FILE ALLOWED-DLL...
  local file=$1 name
  shift
  while read -r name; do
    local ok=0 allowed
    for allowed in "$@"; do [ "${name,,}" = "${allowed,,}" ] && ok=1; done
    [ $ok = 1 ] || fail "$(basename "$file") imports $name"
  done < <(i686-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
}
system_dlls=(KERNEL32.dll msvcrt.dll)
check_imports "$win/TOBRIN2025_DLL.dll" "${system_dlls[@]}"
check_imports "$win/tobrin.exe" "${system_dlls[@]}" TOBRIN2025_DLL.dll
check_imports "$win/tobrin_dll_test.exe" "${system_dlls[@]}"
exports=$(i686-w64-mingw32-objdump -p "$win/TOBRIN2025_DLL.dll" |
  sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -n 's/^\s*\[ *[0-9]*\] //p')
[ "$exports" = ITOBRIN ] || fail "TOBRIN2025_DLL.dll exports '$exports' instead of ITOBRIN alone"

# ---- the wine prefix: made on the first run, its server ended when the tests end ----
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "making the wine prefix $WINEPREFIX"
  wineboot --init >/dev/null 2>&1 || { echo "wineboot failed" >&2; exit 1; }
fi
trap 'wineserver -k 2>/dev/null' EXIT
rm -rf "$work"
mkdir -p "$work"

standard_names() {  # the NAMES.dat of a deck run as deck.dat
  printf '%s\n' 2025.1.0 reserved reserved reserved reserved "Windows build test" \
    deck.dat deck.dat deck.out deck.plt deck.log deck.pyc deck.ept
}

# ---- 2. the test host ----
mkdir -p "$work/host/run"
standard_names >"$work/host/run/NAMES.dat"
cp "$src/examples/02-anchored-tieback/example.dat" "$work/host/run/deck.dat"
(cd "$work/host" && wine "$win/tobrin_dll_test.exe" "$(winepath -w "$win/TOBRIN2025_DLL.dll")" \
  "$(winepath -w "$work/host")") || fail "the test host (exit status $?)"

# ---- 3. the regression table, its cases run side by side ----
table=$(ls "$src"/tests/regression/*/NAMES.dat | xargs -n1 dirname | xargs -n1 basename |
  xargs -P "$jobs" -I{} bash "$src/tests/regression/run_table.sh" --windows-host --case {} -- \
    wine "$win/tobrin.exe" 2>&1)
same=$(printf '%s\n' "$table" | grep -c ': same$')
total=$(ls -d "$src"/tests/regression/*/ | wc -l)
if [ "$same" != "$total" ]; then
  printf '%s\n' "$table" | grep -v ': same$' >&2
  fail "the regression table under wine: $same of $total cases the same"
fi
echo "regression table under wine: $same of $total cases the same"

# ---- 4. whole runs against the Linux build ----
# The Windows form of a Linux path line: the wine run's directory in place of the Linux run's,
# on the drive that wine maps to the root of the host's file system.
windows_path_line() {  # LINE LINUX_DIR WINE_DIR
  local line=$1 label="     Path to file locations      : "
  local path=${line#"$label"}
  path=$3${path#"$2"}
  path=$wine_root${path#/}
  printf '%s%s\n' "$label" "${path//\//\\}"
}

masked() {  # the date and time of the heading masked, the path lines dropped
  sed -e 's/^\(               Date:  \).*/\1(date and time)/' \
      -e '/^     Path to file locations      : /d' "$1"
}

# Compares the files of a Linux run and a wine run of the same deck; prints the faults.
compare_runs() {  # LINUX_DIR WINE_DIR
  local l=$1 w=$2 f b
  [ "$(cat "$l/status")" = "$(cat "$w/status")" ] ||
    echo "$w: exit status $(cat "$w/status"), on Linux $(cat "$l/status")"
  for f in "$l"/* "$w"/*; do
    b=$(basename "$f")
    case $b in NAMES.dat | deck.dat | status | console) continue ;; esac
    [ -f "$l/$b" ] && [ -f "$w/$b" ] || { echo "$w: $b is written by one build only"; continue; }
    [ "$f" = "$w/$b" ] && continue
    cmp -s <(masked "$l/$b") <(masked "$w/$b") || echo "$w/$b differs from the Linux run"
    local want got
    want=$(grep -a '^     Path to file locations      : ' "$l/$b" | while IFS= read -r line; do
      windows_path_line "$line" "$l" "$w"
    done)
    got=$(grep -a '^     Path to file locations      : ' "$w/$b")
    [ "$want" = "$got" ] || echo "$w/$b: path lines '$got', wanted '$want'"
  done
}

# One run of a prepared directory by each build; then the comparison.
run_both() {  # CASE_DIR (holding linux/ and wine/)
  (cd "$1/linux" && "$lin/tobrin" >console 2>&1; echo $? >status)
  (cd "$1/wine" && wine "$win/tobrin.exe" >console 2>&1; echo $? >status)
  compare_runs "$1/linux" "$1/wine"
}
wine_root=$(winepath -w / | tr -d '\r')  # "Z:\"
export -f run_both compare_runs masked windows_path_line
export lin win wine_root

prepare_case() {  # NAME NAMES_FILE DECK_FILE DECK_NAME
  local build
  for build in linux wine; do
    mkdir -p "$work/runs/$1/$build"
    cp "$2" "$work/runs/$1/$build/NAMES.dat"
    cp "$3" "$work/runs/$1/$build/$4"
  done
}
standard_names >"$work/standard_names"
for deck in "$src"/tests/fixtures/*.dat "$src"/fuzz/corpus/run/*; do
  prepare_case "$(basename "$deck" .dat)" "$work/standard_names" "$deck" deck.dat
done
cases=$(ls "$work/runs" | wc -l)
faults=$(ls -d "$work"/runs/* | xargs -P "$jobs" -I{} bash -c 'run_both "$1"' _ {})
if [ -n "$faults" ]; then
  printf '%s\n' "$faults" >&2
  fail "whole runs under wine differ from the Linux build"
fi
echo "whole runs compared with the Linux build: $cases decks"

# ---- 5. a name that is not UTF-8 text ----
mkdir -p "$work/not_utf8"
standard_names | sed '9s/.*/deck\xff.out/' >"$work/not_utf8/NAMES.dat"
cp "$src/examples/02-anchored-tieback/example.dat" "$work/not_utf8/deck.dat"
(cd "$work/not_utf8" && wine "$win/tobrin.exe" >console 2>&1; echo $? >status)
[ "$(cat "$work/not_utf8/status")" = 2 ] && grep -q 'not UTF-8 text' "$work/not_utf8/console" ||
  fail "a name that is not UTF-8 text: exit status $(cat "$work/not_utf8/status"), $(cat "$work/not_utf8/console")"

if [ $failures -gt 0 ]; then
  echo "Windows build under wine: $failures failed" >&2
  exit 1
fi
echo "Windows build under wine: all passed"
