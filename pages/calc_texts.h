#pragma once

// The texts that the window-free calculations hand to the window (list texts of the choice
// tables, captions, messages and status lines), listed for translation on the window's side.

#include "core/message.h"

#include <cstddef>
#include <string>
#include <vector>

namespace norvane {

// Registers the messages' formats as patterns with the window's text look-up
// (platform/window_language.h), for code that hands WindowText a message already written in
// English. Runs once, whoever calls it first. The pages show messages with ShownText instead.
void RegisterCalcTexts();

// The calculations' whole texts, in English, as listed for translation.
const char* const* CalcTexts(std::size_t& count);

// The English format listed for translation for each MessageId that has one, in the order of
// FormattedMessageIds (core/message.h); a test holds the two tables together.
const char* const* ListedMessageFormats(std::size_t& count);

// A calculation's message in the window's language: its format and its fixed texts translated,
// quoted inputs and numbers as they are.
std::string ShownText(const Message& message);

// Several messages, one line each, joined by line breaks.
std::string ShownLines(const std::vector<Message>& lines);

}  // namespace norvane
