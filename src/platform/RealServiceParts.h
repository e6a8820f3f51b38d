#pragma once
// Makers of the real services, one per source file; realServices() gathers them.
#include "platform/Services.h"

namespace platform {
std::shared_ptr<Dialogs> makeQtDialogs();
std::shared_ptr<Printing> makeQtPrinting();
std::shared_ptr<Speech> makeQtSpeech();
std::shared_ptr<Media> makeQtMedia();
std::shared_ptr<Clock> makeQtClock();
std::shared_ptr<Browser> makeQtBrowser();
std::shared_ptr<Clipboard> makeQtClipboard();
std::shared_ptr<Files> makeQtFiles();
std::shared_ptr<Spelling> makeHunspellSpelling();
std::shared_ptr<Application> makeQtApplication();
std::shared_ptr<Keyboard> makeX11Keyboard();
std::shared_ptr<InputMethod> makeQtInputMethod();
}  // namespace platform
