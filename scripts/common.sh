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

# build PRESET [CMAKE ARGUMENTS]. CMAKE_BUILD_PARALLEL_LEVEL limits the number of jobs.
build() (
  cd "$root"
  [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING
  cmake --build --preset "$@"
)

# stop PID: ends a background job of this script, if it still runs, and waits for it.
stop() {
  [[ -n $1 ]] || return 0
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
