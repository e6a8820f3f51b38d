#!/usr/bin/env bash
# Runs a command on a desktop of its own: a virtual X server on a free display
# with the openbox window manager, so that windows are really raised and
# activated (the offscreen platform does neither). The command runs with
# DISPLAY set and QT_QPA_PLATFORM=xcb; the server and the window manager end
# with this script, also when it is killed (they die with their parent).
#   RunOnDesktop.sh [--no-raise-on-activation] COMMAND [ARGS...]
set -euo pipefail
noRaise=false
if [ "${1:-}" = --no-raise-on-activation ]; then
  noRaise=true
  shift
fi
scratch=$(mktemp -d)
server="" manager=""
finish() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap finish EXIT

# The server picks a free display and writes its number once it accepts
# connections.
mkfifo "$scratch/display"
setpriv --pdeathsig KILL Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
  3>"$scratch/display" >"$scratch/server.log" 2>&1 &
server=$!
if ! read -r -t 30 number <"$scratch/display"; then
  echo "The virtual X server did not start:" >&2
  cat "$scratch/server.log" >&2
  exit 1
fi
export DISPLAY=":$number"

# The window manager, with no settings of the user's; Qt reads what the
# window manager supports when it connects, so the command starts only once
# openbox has announced itself on the root window.
XDG_CONFIG_HOME="$scratch" XDG_CACHE_HOME="$scratch" \
  setpriv --pdeathsig KILL openbox --sm-disable >"$scratch/manager.log" 2>&1 &
manager=$!
for _ in $(seq 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$manager" 2>/dev/null || break
  sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  echo "The window manager did not start:" >&2
  cat "$scratch/manager.log" >&2
  exit 1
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

QT_QPA_PLATFORM=xcb "$@"
