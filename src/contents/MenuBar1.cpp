#include "contents/MenuBar1.h"

platform::MenuBar* MenuBar1() {
  static platform::MenuBar* bar = new platform::MenuBar("MenuBar1");
  return bar;
}
