#pragma once

// The texts that the window-free calculations hand to the window (list texts of the choice
// tables, captions, messages and status lines), listed for translation on the window's side.

#include <cstddef>

namespace norvane {

// Registers the calculations' texts with variable parts with the window's translation
// (platform/window_language.h). Runs once, whoever calls it first; every page calls it.
void RegisterCalcTexts();

// The calculations' whole texts, in English, as listed for translation.
const char* const* CalcTexts(std::size_t& count);

}  // namespace norvane
