#!/usr/bin/env bash
# Runs a command on a desktop of its own: a virtual X server on a display no
# other desktop is using or leaving, with the openbox window manager, so that
# windows are really raised and activated (the offscreen platform does
# neither). The command runs with DISPLAY set and QT_QPA_PLATFORM=xcb; the
# server and the window manager end with this script, also when it is killed
# (they die with their parent).
#   RunOnDesktop.sh [--no-raise-on-activation] [--input-method] COMMAND [ARGS...]
set -euo pipefail
noRaise=false inputMethod=false
while :; do
  case "${1:-}" in
    --no-raise-on-activation) noRaise=true ;;
    --input-method) inputMethod=true ;;
    *) break ;;
  esac
  shift
done
scratch=$(mktemp -d)
server="" manager="" number="" methodDaemon=""

# Display numbers are handed out under a reservation: a lock on a file named
# for the number, taken on descriptor 9 and inherited by the server alone, so
# the number stays taken until this script has let it go and the server is
# gone, whichever comes last. An X server leaving a display removes its socket
# only after it has stopped listening, so a server starting on a number just
# left could lose its socket to the one leaving; no desktop takes a number
# whose reservation is held, nor one that still has a lock file or a socket
# (listening or left behind). The numbers start at 100, above those that
# servers picking the lowest free display take.
reservations=/tmp/.quorvane-desktops
firstNumber=100
reserveDisplay() {
  mkdir -p -m 1777 "$reservations" 2>/dev/null || true
  local n
  for ((n = $1; n < $1 + 1000; n++)); do
    displayInUse "$n" && continue
    : 2>/dev/null >>"$reservations/$n" || true
    exec 9<"$reservations/$n" || continue
    if flock -n 9 && ! displayInUse "$n"; then
      number=$n
      return 0
    fi
    exec 9<&-
  done
  return 1
}
displayInUse() {
  [ -e "/tmp/.X$1-lock" ] || [ -e "/tmp/.X11-unix/X$1" ] ||
    grep -q "[ @]/tmp/.X11-unix/X$1\$" /proc/net/unix
}

# Ends the window manager and then the server, waits until the server has
# exited (it removes its socket on the way out), and only then gives the
# number back.
stopDesktop() {
  local pid
  for pid in $methodDaemon $manager $server; do
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 100); do
      running "$pid" || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  methodDaemon="" manager="" server=""
  exec 9<&-
}
running() {
  local state
  state=$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null) && [ "$state" != Z ]
}
finish() {
  stopDesktop
  rm -rf "$scratch"
}
trap finish EXIT

# One attempt at a desktop on a fresh number from $1 up; its logs go to
# $scratch/server.$attempt.log and $scratch/manager.$attempt.log.
startDesktop() {
  local attempt=$2
  if ! reserveDisplay "$1"; then
    echo "No free display from :$1 on." >"$scratch/server.$attempt.log"
    return 1
  fi
  export DISPLAY=":$number"

  # The server writes its number once it accepts connections. It never
  # resets: a server resets each time its last client leaves (this script's
  # look at the display is one), and one that resets after its socket file
  # has gone takes no further connection, the window manager's among them.
  mkfifo "$scratch/ready.$attempt"
  setpriv --pdeathsig KILL Xvfb ":$number" -displayfd 3 -noreset -nolisten tcp \
    -screen 0 1280x1024x24 3>"$scratch/ready.$attempt" >"$scratch/server.$attempt.log" 2>&1 &
  server=$!
  local ready=""
  read -r -t 30 ready <"$scratch/ready.$attempt" || true
  if [ "$ready" != "$number" ]; then
    echo "The virtual X server did not start on :$number." >>"$scratch/server.$attempt.log"
    return 1
  fi
  for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
  done
  if ! xdpyinfo >/dev/null 2>&1; then
    echo "The virtual X server on :$number does not answer." >>"$scratch/server.$attempt.log"
    return 1
  fi

  # The window manager, with no settings of the user's; Qt reads what the
  # window manager supports when it connects, so the command starts only once
  # openbox has announced itself on the root window.
  XDG_CONFIG_HOME="$scratch" XDG_CACHE_HOME="$scratch" \
    setpriv --pdeathsig KILL openbox --sm-disable >"$scratch/manager.$attempt.log" 2>&1 9<&- &
  manager=$!
  for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$manager" 2>/dev/null || break
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
    kill -0 "$manager" 2>/dev/null
}

# A desktop that does not come up is ended and started once more on another
# number; when that fails too, the logs of both attempts say why.
if ! startDesktop "$firstNumber" 1; then
  failed=$number
  stopDesktop
  if ! startDesktop "$((${failed:-$firstNumber} + 1))" 2; then
    echo "The virtual desktop did not start (display ${failed:+:$failed}, then ${number:+:$number}):" >&2
    for attempt in 1 2; do
      for log in server manager; do
        if [ -f "$scratch/$log.$attempt.log" ]; then
          echo "--- $log, attempt $attempt:" >&2
          cat "$scratch/$log.$attempt.log" >&2
        fi
      done
    done
    exit 1
  fi
fi

# Openbox raises every window it is asked to activate, which hides whether
# the program raises the window it brings to the front: on other desktops
# activating a window and raising it are two requests. With
# --no-raise-on-activation openbox does not announce activation requests, so
# Qt gives the focus itself and a window comes on top only when the program
# raises it.
if $noRaise; then
  supported=$(xprop -root -notype _NET_SUPPORTED | sed 's/^[^=]*= //; s/_NET_ACTIVE_WINDOW, //')
  xprop -root -format _NET_SUPPORTED 32a -set _NET_SUPPORTED "$supported"
fi

# With --input-method the desktop types through the ibus input method, as a
# desktop set up for other languages does: a daemon of its own (no panel, no
# settings, no cache of the user's), the US international keyboard, whose
# dead keys compose a letter with the next key (the dead key ´ waits in a
# composition until then), and Qt told to use it. Qt finds the daemon through
# the address file it writes under XDG_CONFIG_HOME. Every step is bounded in
# time: a daemon that does not come up fails the command, never hangs it.
if $inputMethod; then
  export XDG_CONFIG_HOME="$scratch/config"
  mkdir -p "$XDG_CONFIG_HOME"
  XDG_CACHE_HOME="$scratch/cache" setpriv --pdeathsig KILL ibus-daemon --single --emoji-extension=disable \
    --cache=none --address="unix:path=$scratch/ibus-socket" >"$scratch/ibus.log" 2>&1 9<&- &
  methodDaemon=$!
  export IBUS_ADDRESS="unix:path=$scratch/ibus-socket"
  for _ in $(seq 100); do
    [ -S "$scratch/ibus-socket" ] && [ -n "$(ls "$XDG_CONFIG_HOME/ibus/bus" 2>/dev/null)" ] && break
    kill -0 "$methodDaemon" 2>/dev/null || break
    sleep 0.1
  done
  # Choosing the engine sets the keyboard's layout too (it is set once more
  # below, whatever the engine did).
  timeout 10 ibus engine xkb:us:intl:eng >>"$scratch/ibus.log" 2>&1 || true
  if [ "$(timeout 10 ibus engine 2>>"$scratch/ibus.log")" != xkb:us:intl:eng ]; then
    echo "The ibus input method did not start:" >&2
    cat "$scratch/ibus.log" >&2
    exit 1
  fi
  timeout 10 setxkbmap -layout us -variant intl
  unset DBUS_SESSION_BUS_ADDRESS
  export QT_IM_MODULE=ibus
fi

QT_QPA_PLATFORM=xcb "$@" 9<&-
