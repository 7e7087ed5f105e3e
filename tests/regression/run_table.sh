#!/usr/bin/env bash
# The regression table of whole runs. Each case folder here holds a NAMES.dat, the input data file
# it names, and expected/: every file the run writes (report, iteration log, plot output file, p-y
# curve file, pressure table file), the console output of the host program (standard output and
# standard error) as expected/console, and its exit status as expected/status. The table was
# recorded from the engine as it stood before any change meant to keep the output as it is
# (performance work, refactoring, other platforms); every such change must leave it identical.
#
#   run_table.sh [--case NAME]... -- HOST [ARGS...]
#       runs the cases (all of them without --case) with the host command, for example
#       `build/tobrin` or `wine build-win/tobrin.exe`; each run happens in a fresh temporary
#       directory, with the host started in it. Masks the date and time of the headings and the run
#       directory of the "Path to file locations" line, then compares every file byte for byte.
#       A missing or extra output file is a difference. Exit status 1 on any difference.
#   run_table.sh --record [--overwrite] [--case NAME]... -- HOST [ARGS...]
#       writes expected/ of each case that has none; --overwrite replaces existing expected files.
#   run_table.sh --windows-host [--case NAME]... -- wine build-win32/tobrin.exe
#       compares the runs of a Windows build under wine (WINEPREFIX and the like taken from the
#       environment): the "Path to file locations" line must show the Windows form of the run
#       directory (wine's drive of the host's root, backslashes), and the console, the host's text
#       stream, may end its lines in CR LF. The files the engine writes compare as they stand.
#
# To add a case: make a folder with NAMES.dat and its deck (the run must end normally, with
# sensible values), record it with --record --case NAME, read the report it wrote, and commit the
# folder with its expected/ files. Nothing of the engine's own output may be edited by hand.
set -u

here=$(cd "$(dirname "$0")" && pwd)
record=0 overwrite=0 windows_host=0 cases=()
while [ $# -gt 0 ]; do
  case "$1" in
    --record) record=1 ;;
    --overwrite) overwrite=1 ;;
    --windows-host) windows_host=1 ;;
    --case) cases+=("$2"); shift ;;
    --) shift; break ;;
    *) echo "run_table.sh: unknown option '$1'" >&2; exit 2 ;;
  esac
  shift
done
usage="usage: run_table.sh [--record [--overwrite] | --windows-host] [--case NAME]... -- HOST [ARGS...]"
[ $# -gt 0 ] || { echo "$usage" >&2; exit 2; }

# The host command, with every word that names an existing file made absolute: the host runs in
# the case's temporary directory.
host=()
for word in "$@"; do
  case $word in /*) ;; */*) [ -e "$word" ] && word="$PWD/$word" ;; esac
  host+=("$word")
done

if [ ${#cases[@]} -eq 0 ]; then
  for d in "$here"/*/; do [ -f "$d/NAMES.dat" ] && cases+=("$(basename "$d")"); done
fi

# Step 1 of the masking: the date and time of the analysis, printed in every problem heading.
mask_date_time() {
  sed -E 's/^( *Date:  )[A-Za-z]+ [0-9]{2}, [0-9]{4}( +Time:  )[0-9]{2}:[0-9]{2}:[0-9]{2}/\1<DATE>\2<TIME>/' "$1"
}

# Step 2 of the masking: the heading line that shows the absolute run directory,
# "     Path to file locations      : /tmp/tobrin.XXXXXX/"; the run directory becomes a fixed token
# and the rest of the line still compares. The Windows form (drive letter, backslashes) is brought
# back to this one by step 0 first.
mask_path_line() {
  local dir
  dir=$(printf "%s\n" "$1" | sed "s/[][\\.*^$|&]/\\\\&/g")
  sed "/^     Path to file locations      : /s|$dir|<RUN DIRECTORY>|"
}

# Step 0 for a Windows host under wine: the path line back in the form of this system, so that
# step 2 finds the run directory in it. Only a path on wine's drive of the root of this system's
# file system, written with backslashes alone, comes back; any other form is marked, and differs.
# The console's CR LF line ends become LF. For any other host the text passes as it stands.
windows_forms() {  # KIND (file or console)
  if [ $windows_host -eq 0 ]; then cat; return; fi
  local root=$wine_root_pattern
  if [ "$1" = console ]; then sed 's/\r$//'; else cat; fi |
    sed -e "/^     Path to file locations      : /!b" \
        -e "/: ${root}[^/]*$/!s|: |: (not in the Windows form) |;s|: ${root}|: /|;s|\\\\|/|g"
}
if [ $windows_host -eq 1 ]; then
  wine_root_pattern=$(winepath -w / | tr -d '\r' | sed 's/[][\\.*^$|&]/\\&/g')  # "Z:\\"
fi

mask() { mask_date_time "$1" | windows_forms "${3:-file}" | mask_path_line "$2"; }

# Runs one case in a fresh directory; leaves the masked results in $work/actual.
run_case() {
  local case_dir=$1 work=$2 f
  mkdir -p "$work/run" "$work/actual"
  for f in "$case_dir"/*; do [ -f "$f" ] && cp "$f" "$work/run/"; done
  local rundir
  rundir=$(cd "$work/run" && pwd -P)
  (cd "$work/run" && "${host[@]}") >"$work/console" 2>&1
  echo $? >"$work/actual/status"
  mask "$work/console" "$rundir" console >"$work/actual/console"
  for f in "$work/run"/*; do
    [ -f "$case_dir/$(basename "$f")" ] && continue  # an input of the case
    mask "$f" "$rundir" >"$work/actual/$(basename "$f")"
  done
}

# Compares the masked results with expected/, file by file; prints the first differences.
compare_case() {
  local name=$1 expected=$2 actual=$3 failed=0 f
  for f in "$expected"/*; do
    [ -e "$actual/$(basename "$f")" ] || { echo "$name: $(basename "$f") was not written"; failed=1; }
  done
  for f in "$actual"/*; do
    local want="$expected/$(basename "$f")"
    if [ ! -e "$want" ]; then
      echo "$name: $(basename "$f") was written but is not expected"; failed=1
    elif ! cmp -s "$want" "$f"; then
      echo "$name: $(basename "$f") differs"
      diff -u "$want" "$f" | head -n 40
      failed=1
    fi
  done
  return $failed
}

status=0
for name in "${cases[@]}"; do
  case_dir="$here/$name"
  [ -f "$case_dir/NAMES.dat" ] || { echo "$name: no such case"; status=1; continue; }
  work=$(mktemp -d "${TMPDIR:-/tmp}/tobrin.XXXXXX")
  run_case "$case_dir" "$work"
  if [ $record -eq 1 ]; then
    if [ -d "$case_dir/expected" ] && [ $overwrite -eq 0 ]; then
      echo "$name: expected/ exists; not overwritten (use --overwrite)"; status=1
    else
      rm -rf "$case_dir/expected" && cp -r "$work/actual" "$case_dir/expected"
      echo "$name: recorded (status $(cat "$work/actual/status"))"
    fi
    rm -rf "$work"
  elif compare_case "$name" "$case_dir/expected" "$work/actual"; then
    echo "$name: same"; rm -rf "$work"
  else
    echo "$name: DIFFERENT (the run is kept in $work)"; status=1
  fi
done
exit $status
