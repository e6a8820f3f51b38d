#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and test.
# Does nothing when every package is already present.
set -euo pipefail
# gstreamer1.0-plugins-bad brings the AIFF reader that plays the start-up chime;
# libxml2-dev brings the HTML parser that reads the text of a paste;
# libxcb1-dev lets the program ask the X server which window holds the keyboard;
# poppler-utils lets the tests read back the text of the PDF files they print;
# xvfb, openbox, xdotool and x11-utils give the tests that need a window
# manager a virtual desktop, and a way to see and press the program's windows;
# valgrind runs the text areas' flows that once wrote through freed memory
# under its memcheck; ibus and x11-xkb-utils give the tests that type through
# an input method a real one, with a keyboard of dead keys.
packages=(build-essential cmake pkg-config qt6-base-dev qt6-declarative-dev
  qt6-multimedia-dev qt6-speech-dev qt6-speech-flite-plugin libsqlite3-dev
  libhunspell-dev hunspell-en-us libxml2-dev libxcb1-dev gstreamer1.0-plugins-bad poppler-utils
  xvfb openbox xdotool x11-utils valgrind ibus x11-xkb-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
