/*
 * Builds the whole set of real services, one maker call per member; services() falls back to this
 * set when no set with dialogs has been installed.
 */
#include "platform/RealServiceParts.h"

namespace platform {

Services realServices() {
  Services s;
  s.dialogs = makeQtDialogs();
  s.printing = makeQtPrinting();
  s.speech = makeQtSpeech();
  s.media = makeQtMedia();
  s.clock = makeQtClock();
  s.browser = makeQtBrowser();
  s.clipboard = makeQtClipboard();
  s.files = makeQtFiles();
  s.spelling = makeHunspellSpelling();
  s.application = makeQtApplication();
  s.keyboard = makeX11Keyboard();
  s.inputMethod = makeQtInputMethod();
  return s;
}

}  // namespace platform
