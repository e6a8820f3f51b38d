#pragma once
// The quiz window's menu bar: one shared instance, built on first use.
namespace platform {
class MenuBar;
}

platform::MenuBar* MenuBar2();
