#!/usr/bin/env bash
# Installs the Debian packages the build needs, each only when it is missing.
# Shared by ./play and ./test; safe to run again.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache lld
  libgtest-dev libgmock-dev libbenchmark-dev
  libboost-dev libbz2-dev libenet-dev
  libsdl2-dev libsdl2-mixer-dev libmp3lame-dev
  libfreetype-dev fonts-dejavu-core
  libegl-mesa0 libgl1-mesa-dri libepoxy-dev
  clang libclang-rt-14-dev
  locales
  libsqlite3-dev libpq-dev libssl-dev postgresql
  python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive

# Another package manager at work (./play and ./test started together, an unattended upgrade)
# holds its locks for a while: this waits for them, saying so, rather than stopping.
lock_wait_seconds=1200
apt_locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)

# The process holding the file's lock ("PID (name)"), or nothing.
lock_holder() {
  local inode pid
  inode=$(stat -c %i "$1" 2>/dev/null) || return 0
  pid=$(awk -v inode="$inode" '{ n = split($6, id, ":"); if (id[n] == inode) { print $5; exit } }' /proc/locks 2>/dev/null)
  [ -n "$pid" ] || return 0
  echo "$pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo "?"))"
}

# Until no package lock is held, or the wait is over; a line when the wait starts and every
# half minute.
wait_for_locks() {
  local deadline=$1 lock holder said=0
  while :; do
    holder=
    for lock in "${apt_locks[@]}"; do
      holder=$(lock_holder "$lock")
      [ -n "$holder" ] && break
    done
    [ -z "$holder" ] && return 0
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "The package manager's lock $lock is still held by process $holder; giving up." >&2
      return 1
    fi
    if [ $((said % 6)) -eq 0 ]; then
      echo "Waiting for the package manager's lock $lock, held by process $holder" \
        "($((deadline - SECONDS)) s left)"
    fi
    said=$((said + 1))
    sleep 5
  done
}

# apt-get with its own lock time-out (for the race after the wait); "apt-get update" does not
# wait for the package lists' lock by itself, so a run that lost the race waits and tries again.
apt_get() {
  local deadline=$((SECONDS + lock_wait_seconds)) log status
  log=$(mktemp)
  while :; do
    wait_for_locks "$deadline" || { rm -f "$log"; return 1; }
    status=0
    "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=$((deadline > SECONDS ? deadline - SECONDS : 1)) "$@" \
      2> "$log" || status=$?
    cat "$log" >&2
    if [ "$status" -eq 0 ] || ! grep -q "Could not get lock" "$log" || [ "$SECONDS" -ge "$deadline" ]; then
      rm -f "$log"
      return "$status"
    fi
    echo "Another package manager took the lock first; waiting for it"
    sleep 5
  done
}

apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
