// Message: the English formats of the messages, and the messages written from them.

#include "core/message.h"

#include <iterator>
#include <ostream>
#include <utility>

namespace norvane {
namespace {

// Messages are kept as trees of ids, texts and arguments, and become text only when someone asks
// for it. The maker functions build the tree, and TranslatedText walks it, fetching formats
// through MessageFormat and passing fixed texts and formats through the caller's translator.
// English output takes the same walk with a translator that changes nothing, so both forms follow
// one set of substitution rules. The format table is indexed by id, which holds only while its
// rows match the order of the enumeration; the static assertions below enforce that at compile
// time.
struct MessageFormatRow {
    MessageId id;
    const char* english;
};

// One row per message, in the order of MessageId. pages/calc_texts.cpp lists the same formats
// for translation; a test holds the two together.
// clang-format off
constexpr MessageFormatRow Formats[] = {
    {MessageId::CannotParseCoords,        "Cannot parse coords %1"},
    {MessageId::CannotParseCoordsBecause, "Cannot parse coords %1: %2"},
    {MessageId::Missing,                  "Missing: %1"},
    {MessageId::NoGridBeyondPoles,        "No grid reference beyond the poles: %1"},
    {MessageId::WherigoCheckDigits,       "Reverse Wherigo check digits do not match: %1"},
    {MessageId::WherigoHemisphere,        "Reverse Wherigo hemisphere digit is not 1-4: %1"},
    {MessageId::WherigoRange,             "Reverse Wherigo code beyond 90 or 180 degrees: %1"},
    {MessageId::CentroidOfPoints,         "Centroid of %1 points"},
    {MessageId::PointNumber,              "Point %1"},
    {MessageId::Labelled,                 "%1: %2"},
    {MessageId::CannotSave,               "Cannot save %1: %2"},
    {MessageId::CandidateCounts,          "%1 candidates: %2 succeeded, %3 failed"},
    {MessageId::WithCheckDigits,          "%1 (%2 check digits)"},
    {MessageId::Candidates,               "%1 candidates"},
    {MessageId::CandidatesAllFailed,      "%1 candidates, all failed"},
    {MessageId::CandidatesSomeFailed,     "%1 candidates, %2 failed"},
    {MessageId::BoxesShow,                "%1; the boxes show %2"},
    {MessageId::CandidateFailed,          "%1; %2: %3"},
    {MessageId::VariablesWithoutValue,    "%1 (no value: %2)"},
    {MessageId::Warning,                  "Warning: %1"},
    {MessageId::ListLineError,            "%1  error: %2"},
    {MessageId::ListLineWarning,          "%1  (warning: %2)"},
    {MessageId::Subject,                  "%1 %2"},
    {MessageId::NotACoordinate,           "cannot read as a coordinate: %1"},
    {MessageId::NoValueFor,               "no value for %1"},
    {MessageId::PaddedTo,                 "%1 padded to %2"},
    {MessageId::MoreThanThreeDigits,      "%1 has more than three digits: %2"},
    {MessageId::DividesByZero,            "%1 divides by zero: %2"},
    {MessageId::Overflows,                "%1 overflows: %2"},
    {MessageId::NotWhole,                 "%1 is not a whole number: %2"},
    {MessageId::Negative,                 "%1 is negative: %2"},
    {MessageId::NumberTooLarge,           "number too large: %1"},
    {MessageId::UnknownFunction,          "unknown function %1 (there are cs and ics)"},
    {MessageId::MissingNumberAfter,       "missing number after %1"},
    {MessageId::MissingNumberBefore,      "missing number before %1"},
    {MessageId::UnexpectedNotWhole,       "unexpected %1 (whole numbers only)"},
    {MessageId::Unexpected,               "unexpected %1"},
    {MessageId::JoinedWith,               "%1 joined with %2"},
    {MessageId::JoinsNegative,            "joins a negative number as digits: %1 and %2"},
    {MessageId::ClosesNothing,            "%1 at character %2 closes nothing"},
    {MessageId::ClosedBy,                 "%1 at character %2 closed by %3 at character %4"},
    {MessageId::NotClosed,                "%1 at character %2 is not closed"},
    {MessageId::UnbalancedBrackets,       "unbalanced brackets: %1"},
    {MessageId::MoreThanOneDigit,         "%1 has more than one digit"},
    {MessageId::LatitudeOutside,          "latitude outside \xC2\xB1" "90: %1"},
    {MessageId::LongitudeOutside,         "longitude outside \xC2\xB1" "180: %1"},
    {MessageId::MoreThanCombinations,     "more than %1 combinations; at most %2"},
    {MessageId::Combinations,             "%1 combinations; at most %2"},
    {MessageId::TemplateAllows,           "a template of %1 characters allows at most %2 combinations, not %3"},
    {MessageId::Values,                   "values: %1"},
    {MessageId::OneLetterPerVariable,     "one letter per variable: %1"},
    {MessageId::NoEqualsAfter,            "no '=' after %1"},
    {MessageId::AssignedTwice,            "%1 is assigned twice"},
    {MessageId::ValuesAreWhole,           "%1: values are whole numbers from 0"},
    {MessageId::ValueTooLarge,            "%1: value too large: %2"},
    {MessageId::StepOfZero,               "%1: a step of 0"},
    {MessageId::StepNeedsRange,           "%1...: a step needs a range, as in 2-8/2"},
    {MessageId::ValuesEnd,                "the values end where %1 belongs"},
    {MessageId::ExpectedAt,               "expected %1 at \"%2\""},
    {MessageId::NumberFor,                "a number for %1"},
    {MessageId::CoordinateCount,          "%1 coordinate"},
    {MessageId::CoordinatesCount,         "%1 coordinates"},
    {MessageId::FormulaCount,             "%1 formula"},
    {MessageId::FormulasCount,            "%1 formulas"},
    {MessageId::WaypointCount,            "%1 waypoint"},
    {MessageId::WaypointsCount,           "%1 waypoints"},
    {MessageId::FoundCoordinate,          "%1  coordinate  %2"},
    {MessageId::FoundFormula,             "%1  formula  %2"},
    {MessageId::FoundWaypoint,            "%1  waypoint  %2"},
    {MessageId::OutsideArea,              "%1 lies outside the area of %2"},
    {MessageId::NoAccurateTransformation, "No accurate transformation to %1 here"},
    {MessageId::EastingsBetween,          "%1 eastings lie between %2 and %3"},
    {MessageId::RechtswerteBetween,       "%1 Rechtswerte lie between %2 and %3"},
    {MessageId::NorthingsBetween,         "%1 northings lie between %2 and %3"},
    {MessageId::ExpectedEastingNorthing,  "Expected an easting and a northing of %1, e.g. %2"},
    {MessageId::SameDigits,               "A %1 reference has the same number of digits, at most 5, for its easting and its northing"},
    {MessageId::NamesNoBngSquare,         "%1 names no 100 km square of the British National Grid"},
    {MessageId::AboutMetres,              "%1, about %2 m"},
    {MessageId::TransformationUnavailable, "Cannot transform to %1: %2"},
    {MessageId::GridFileMissing,          "grid file %1 not found"},
    {MessageId::TransformationFailed,     "Cannot transform %1 to %2: %3"},
};
// clang-format on

constexpr std::size_t FirstFormatted = static_cast<std::size_t>(MessageId::CannotParseCoords);

// Runs at compile time: row i must carry the id FirstFormatted + i. Swapping two rows or leaving
// one out in the middle stops the build, where otherwise MessageFormat would quietly return
// another message's text.
constexpr bool InIdOrder()
{
    for (std::size_t i = 0; i < std::size(Formats); ++i) {
        if (static_cast<std::size_t>(Formats[i].id) != FirstFormatted + i) return false;
    }
    return true;
}
static_assert(InIdOrder(), "one row per formatted MessageId, in the order of the enumeration");
// The order check alone would accept a table whose last rows are absent, so the count is tied to
// the last id as well. The enumerator named here has to be the last one of MessageId.
static_assert(FirstFormatted + std::size(Formats) ==
                  static_cast<std::size_t>(MessageId::TransformationFailed) + 1,
              "every formatted MessageId has its row");

// The translator that returns its input, so that English needs no rendering path of its own.
// `english` must not be null, which holds for both calls in TranslatedText.
std::string Untranslated(const char* english)
{
    return english;
}

}  // namespace

// The id stays at its default, Verbatim, so an empty `text` gives a message whose empty() is true.
Message VerbatimMessage(std::string text)
{
    Message m;
    m.text = std::move(text);
    return m;
}

// The characters are copied, so the view need only live for the call. The text later reaches the
// translator as a C string and therefore ends at its first NUL.
Message FixedMessage(std::string_view english)
{
    Message m;
    m.id = MessageId::Fixed;
    m.text = english;
    return m;
}

// The number of arguments is not checked against the format: a %n without an argument stays
// visible in the output, and a surplus argument is never shown.
Message FormatMessage(MessageId id, std::vector<Message> args)
{
    Message m;
    m.id = id;
    m.args = std::move(args);
    return m;
}

// The separator travels in `text`, which the other formatted messages leave empty. It is written
// between the items as it is, without translation.
Message ListMessage(std::vector<Message> items, std::string separator)
{
    Message m = FormatMessage(MessageId::List, std::move(items));
    m.text = std::move(separator);
    return m;
}

const char* MessageFormat(MessageId id)
{
    const auto at = static_cast<std::size_t>(id);
    // Verbatim, Fixed and List are 0 to 2 and have no row, so the first format belongs to id 3.
    // Missing, for example, is 5 and finds its format at index 5 - 3 = 2.
    if (at < FirstFormatted || at - FirstFormatted >= std::size(Formats)) return nullptr;
    return Formats[at - FirstFormatted].english;
}

const MessageId* FormattedMessageIds(std::size_t& count)
{
    // Built once, on the first call, because the table's rows interleave ids with format pointers
    // and callers get a plain array of ids. Being static, it keeps the returned pointer valid
    // after the call.
    static const auto ids = [] {
        std::vector<MessageId> out;
        for (const MessageFormatRow& row : Formats) out.push_back(row.id);
        return out;
    }();
    count = ids.size();
    return ids.data();
}

std::string TranslatedText(const Message& message, TextTranslator translate)
{
    switch (message.id) {
        case MessageId::Verbatim: return message.text;
        case MessageId::Fixed: return translate(message.text.c_str());
        case MessageId::List: {
            std::string out;
            // An empty item still gets its separator: "a", "" and "b" joined by ", " give "a, ,
            // b". A list without items gives an empty text.
            for (std::size_t i = 0; i < message.args.size(); ++i) {
                if (i > 0) out += message.text;
                out += TranslatedText(message.args[i], translate);
            }
            return out;
        }
        default: break;
    }
    const char* english = MessageFormat(message.id);
    if (english == nullptr) return std::string();
    // The format is translated before any argument goes in, so the translator sees the constant
    // English text as its key, and a translation may put %2 ahead of %1.
    const std::string format = translate(english);
    std::string out;
    out.reserve(format.size() + 16 * message.args.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Only one digit belongs to a placeholder: "%10" is argument 1 followed by a 0. "%0" and a
        // '%' at the very end are ordinary characters.
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(format[i + 1] - '1');
            if (n < message.args.size()) {
                // The argument goes straight to the output and is not scanned again, so a "%2"
                // inside a quoted input stays as typed. With "5" and "05", "%1 padded to %2"
                // becomes "5 padded to 05".
                out += TranslatedText(message.args[n], translate);
                // Steps onto the digit; the loop's own increment then passes it.
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

std::string EnglishText(const Message& message)
{
    return TranslatedText(message, Untranslated);
}

Message::operator std::string() const
{
    return EnglishText(*this);
}

// Compares structure, not wording: a Verbatim "5" and a Fixed "5" differ here, though each equals
// the plain text "5" in the comparison below. Arguments are compared recursively through this same
// operator.
bool operator==(const Message& a, const Message& b)
{
    return a.id == b.id && a.text == b.text && a.args == b.args;
}

bool operator!=(const Message& a, const Message& b)
{
    return !(a == b);
}

bool operator==(const Message& message, std::string_view english)
{
    return EnglishText(message) == english;
}

bool operator!=(const Message& message, std::string_view english)
{
    return !(message == english);
}

std::ostream& operator<<(std::ostream& out, const Message& message)
{
    return out << EnglishText(message);
}

}  // namespace norvane
