#pragma once
#include "platform/MenuBar.h"

// The application menu bar, shared by the table of contents.
platform::MenuBar* MenuBar1();
