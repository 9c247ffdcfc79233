#pragma once

// Message: what a calculation says (a failure, a status line, a list line) as an id and its
// arguments, written in English for the command line and files and translated by the window.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace norvane {

// What a message says. Verbatim, Fixed and List carry their own text; every other id has one
// English format with %1 ... %9 in the table in core/message.cpp (MessageFormat), listed for
// translation in pages/calc_texts.cpp.
enum class MessageId : unsigned char {
    Verbatim,  // `text` as it is, in every language: a quoted input, a number, a coordinate, a
               // library's own words
    Fixed,     // `text`, one of the program's fixed English texts (a caption, a reason), which
               // the window translates whole
    List,      // the arguments joined by `text` (", " or "; ")
    // Reading points.
    CannotParseCoords,
    CannotParseCoordsBecause,
    Missing,
    NoGridBeyondPoles,
    WherigoCheckDigits,
    WherigoHemisphere,
    WherigoRange,
    // Geometry.
    CentroidOfPoints,
    PointNumber,
    Labelled,
    // Saving a file.
    CannotSave,
    // Formula: the status line and the candidate list.
    CandidateCounts,
    WithCheckDigits,
    Candidates,
    CandidatesAllFailed,
    CandidatesSomeFailed,
    BoxesShow,
    CandidateFailed,
    VariablesWithoutValue,
    Warning,
    ListLineError,
    ListLineWarning,
    // Formula: the candidates' own failures and warnings.
    Subject,
    NotACoordinate,
    NoValueFor,
    PaddedTo,
    MoreThanThreeDigits,
    DividesByZero,
    Overflows,
    NotWhole,
    Negative,
    NumberTooLarge,
    UnknownFunction,
    MissingNumberAfter,
    MissingNumberBefore,
    UnexpectedNotWhole,
    Unexpected,
    JoinedWith,
    JoinsNegative,
    ClosesNothing,
    ClosedBy,
    NotClosed,
    UnbalancedBrackets,
    MoreThanOneDigit,
    LatitudeOutside,
    LongitudeOutside,
    MoreThanCombinations,
    Combinations,
    TemplateAllows,
    Values,
    OneLetterPerVariable,
    NoEqualsAfter,
    AssignedTwice,
    ValuesAreWhole,
    ValueTooLarge,
    StepOfZero,
    StepNeedsRange,
    ValuesEnd,
    ExpectedAt,
    NumberFor,
    // Find: the status line's counts and the list's lines.
    CoordinateCount,
    CoordinatesCount,
    FormulaCount,
    FormulasCount,
    WaypointCount,
    WaypointsCount,
    FoundCoordinate,
    FoundFormula,
    FoundWaypoint,
    // National grids.
    OutsideArea,
    NoAccurateTransformation,
    EastingsBetween,
    RechtswerteBetween,
    NorthingsBetween,
    ExpectedEastingNorthing,
    SameDigits,
    NamesNoBngSquare,
    AboutMetres,
    TransformationUnavailable,
    GridFileMissing,
    TransformationFailed,
};

// A message and its arguments, each itself a message: verbatim text is never translated, a
// Fixed text or a formatted message is.
struct Message {
    MessageId id = MessageId::Verbatim;
    std::string text;           // Verbatim and Fixed: the text; List: the separator
    std::vector<Message> args;  // %1 is args[0]; List: the items

    // Whether it says nothing: an empty verbatim text.
    bool empty() const { return id == MessageId::Verbatim && text.empty(); }
    void clear() { *this = Message(); }

    // The English text (EnglishText), where a message is used as a plain text: the command line,
    // files, the tests. The window renders it with TranslatedText instead.
    operator std::string() const;
};

// Messages made: a verbatim text, a fixed text, a format with its arguments, a list.
Message VerbatimMessage(std::string text);
Message FixedMessage(std::string_view english);
Message FormatMessage(MessageId id, std::vector<Message> args = {});
Message ListMessage(std::vector<Message> items, std::string separator = ", ");

// The English format of `id` with %1 ... %9; nullptr for Verbatim, Fixed and List.
const char* MessageFormat(MessageId id);

// Every id that has a format, in table order.
const MessageId* FormattedMessageIds(std::size_t& count);

// The message in English, as norvane-cli and the files write it.
std::string EnglishText(const Message& message);

// The message in the language of `translate`, which gives a fixed text or a format in that
// language from its English (%1 ... %9 kept): each argument rendered the same way and put in
// place of its %n (a %n without an argument stays as written); verbatim text as it is.
using TextTranslator = std::string (*)(const char* english);
std::string TranslatedText(const Message& message, TextTranslator translate);

// Whether two messages are the same id with the same texts and arguments.
bool operator==(const Message& a, const Message& b);
bool operator!=(const Message& a, const Message& b);

// Whether the message's English text is `english`: what the command line would write.
bool operator==(const Message& message, std::string_view english);
bool operator!=(const Message& message, std::string_view english);

// Writes the English text.
std::ostream& operator<<(std::ostream& out, const Message& message);

}  // namespace norvane
