#pragma once

// The window's language: which translation is loaded, and every window text looked up in it.
//
// English is the source language: every text is written in English in the code (control tables,
// lists, messages) and shown as written while no other language is loaded, so an English window
// is exactly what it always was. A language is one translation file, i18n/norvane_<code>.ts,
// built into the program as the resource :/i18n/norvane_<code>.qm. All of the program's own
// texts are in the one context WindowTextContext, marked for lupdate with
// QT_TRANSLATE_NOOP("Norvane", "...") where they are written.
//
// Texts with a variable part (a message quoting the user's input, a count) are translated by their
// fixed part: a pattern such as "Cannot parse coords %1" is registered once (AddTextPatterns) and
// translated like any text; a shown text that matches it is rebuilt from the pattern's
// translation, each variable part itself translated when it is a known text (a caption in
// "Missing: Point B, Azimuth B") and kept as it is otherwise (a coordinate, a number).

#include <QString>
#include <QStringList>

#include <cstddef>
#include <string>

namespace norvane {

inline constexpr char WindowTextContext[] = "Norvane";

// The language to show, from the user's preferred languages in order (QLocale's uiLanguages,
// such as "de-DE" or "en-US") unless `requested` names one ("de", "en"): the code of the first
// language that is English ("" is returned) or has a translation built in. "" for English
// when nothing fits. An unknown `requested` language gives "" too.
QString ChooseWindowLanguage(const QStringList& uiLanguages, const QString& requested = QString());

// Whether a translation into `language` ("de") is built in.
bool HasWindowLanguage(const QString& language);

// Loads the translation into `language` (and Qt's own for its standard dialogs and menus, where
// installed) and installs it into the running application, if there is one; "" or "en" returns
// to English. Returns false, leaving English, when no such translation is built in. Widgets made
// before keep their texts: call it before the window is made.
bool SetWindowLanguage(const QString& language);

// The loaded language's code; "" for English.
QString WindowLanguage();

// Registers texts with variable parts %1 ... %9 (English, each marked with QT_TRANSLATE_NOOP).
// Registering the same pattern again does nothing.
void AddTextPatterns(const char* const* patterns, std::size_t count);

// `english` in the loaded language: its translation, a registered pattern's translation with the
// variable parts filled in, or `english` itself (always, while English is loaded).
QString WindowText(const QString& english);
QString WindowText(const char* english);
std::string WindowTextUtf8(const std::string& english);

// The translation of exactly `english` (a fixed text or a format with %1 ... %9 as written),
// or `english` itself when the loaded language has none. Nothing is matched by pattern.
std::string WindowTranslationUtf8(const char* english);

// A text of several lines (a list), each line translated as WindowTextUtf8 translates it.
std::string WindowTextLinesUtf8(const std::string& english);

}  // namespace norvane
