# What ./play, ./check and the walk share. Sourced by bash.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# fail CODE MESSAGE
fail() {
  echo "${0##*/}: $2" >&2
  exit "$1"
}

# install_packages GROUP...: installs what is missing of these groups of packages.txt.
install_packages() {
  local line group missing=() as_root=()
  while read -r line; do
    case $line in
      '' | '#'*) ;;
      '['*) group=${line//[][]/} ;;
      *)
        [[ " $* " == *" $group "* ]] || continue
        [[ $(dpkg-query -Wf '${db:Status-Status}' "$line" 2>/dev/null) == installed* ]] ||
          missing+=("$line")
        ;;
    esac
  done <"$root/scripts/packages.txt"
  ((${#missing[@]})) || return 0

  command -v apt-get >/dev/null || fail 1 "this needs Debian 12; see scripts/packages.txt"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail 1 "ask root to install: ${missing[*]}"
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [CMAKE ARGUMENTS]: shows its progress on one line of standard error and writes all
# that it prints to build/PRESET.log, which a failure names. CMAKE_BUILD_PARALLEL_LEVEL limits the
# number of jobs.
build() (
  set -o pipefail
  cd "$root"
  local log=$root/build/$1.log
  mkdir -p build
  : >"$log"
  if [[ ! -f build/$1/build.ninja ]] && ! cmake --preset "$1" --log-level=WARNING >>"$log" 2>&1; then
    build_failed "$log"
  fi
  if ! cmake --build --preset "$@" 2>&1 | tee -a "$log" | show_progress "$1" "$log"; then
    build_failed "$log"
  fi
)

# show_progress PRESET LOG: reads the build's lines. A terminal sees them counted on one line, which
# goes once the build is done; anything else sees one line where there is work.
show_progress() {
  local line shown=
  while IFS= read -r line; do
    [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]] && ((BASH_REMATCH[1] > 0)) || continue
    if [[ -t 2 ]]; then
      printf '\r\033[KBuilding %s: %s of %s' "$1" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" >&2
    elif [[ -z $shown ]]; then
      echo "Building $1; its log is $2" >&2
    fi
    shown=1
  done
  if [[ -t 2 && -n $shown ]]; then printf '\r\033[K' >&2; fi
  return 0
}

# build_failed LOG: shows where the build stopped and ends the script.
build_failed() {
  if grep -q '^FAILED: ' "$1"; then
    grep -m 1 -A 20 '^FAILED: ' "$1" >&2
  else
    tail -n 20 "$1" >&2
  fi
  fail 1 "the build failed; all that it printed is in $1"
}

# stop PID: ends a background job of this script, if it still runs, and waits for it.
stop() {
  [[ -n $1 ]] || return 0
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
