// Messages written from their ids: the English text of each id, arguments put in once, and the
// same message rendered through another language's formats.

#include "core/message.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

namespace norvane {
namespace {

TEST(Message, EnglishTextPutsEachArgumentInItsPlace)
{
    // clang-format off
    const struct { Message message; const char* english; } cases[] = {
        {VerbatimMessage("N 47 12.345"), "N 47 12.345"},
        {FixedMessage("Midpoint"), "Midpoint"},
        {Message(), ""},
        {FormatMessage(MessageId::CannotParseCoords, {VerbatimMessage("HELLO")}), "Cannot parse coords HELLO"},
        {FormatMessage(MessageId::Missing, {ListMessage({FixedMessage("Point B"), FixedMessage("Azimuth B")})}),
         "Missing: Point B, Azimuth B"},
        {FormatMessage(MessageId::Warning, {ListMessage({VerbatimMessage("a"), VerbatimMessage("b")}, "; ")}),
         "Warning: a; b"},
        // An argument that holds %2 is put in as it is, never looked at again.
        {FormatMessage(MessageId::Labelled, {VerbatimMessage("%2"), VerbatimMessage("x")}), "%2: x"},
        // Four arguments, nested.
        {FormatMessage(MessageId::UnbalancedBrackets,
                       {FormatMessage(MessageId::ClosedBy, {VerbatimMessage("("), VerbatimMessage("3"),
                                                            VerbatimMessage("]"), VerbatimMessage("9")})}),
         "unbalanced brackets: ( at character 3 closed by ] at character 9"},
        // A placeholder without its argument stays as written.
        {FormatMessage(MessageId::CandidateCounts, {VerbatimMessage("4")}), "4 candidates: %2 succeeded, %3 failed"},
        {FormatMessage(MessageId::LatitudeOutside, {VerbatimMessage("91.50000000")}),
         "latitude outside \xC2\xB1" "90: 91.50000000"},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(EnglishText(c.message), c.english);
        EXPECT_EQ(static_cast<std::string>(c.message), c.english);
    }
}

TEST(Message, EveryFormattedIdHasOneFormatOfItsOwn)
{
    std::size_t count = 0;
    const MessageId* ids = FormattedMessageIds(count);
    ASSERT_GT(count, 0u);
    std::set<std::string> formats;
    for (std::size_t i = 0; i < count; ++i) {
        const char* format = MessageFormat(ids[i]);
        ASSERT_NE(format, nullptr);
        EXPECT_TRUE(formats.insert(format).second) << "twice: " << format;
        EXPECT_NE(std::strstr(format, "%1"), nullptr) << format;
    }
    for (MessageId id : {MessageId::Verbatim, MessageId::Fixed, MessageId::List}) {
        EXPECT_EQ(MessageFormat(id), nullptr);
    }
}

// A stand-in language: formats and fixed texts looked up in a table, everything else kept.
std::string Pirate(const char* english)
{
    static const std::map<std::string, std::string> table = {
        {"Missing: %1", "Arr, %1 be missin'"},
        {"Point B", "Spot B"},
        {"%1: %2", "%2 (%1)"},
        {"Error Parsing Coordinates", "Bad bearings"},
    };
    const auto found = table.find(english);
    return found != table.end() ? found->second : english;
}

TEST(Message, TranslatedTextTranslatesFormatsAndFixedTextsButNeverQuotedText)
{
    const Message missing = FormatMessage(
        MessageId::Missing, {ListMessage({FixedMessage("Point B"), FixedMessage("Azimuth B")})});
    EXPECT_EQ(TranslatedText(missing, Pirate), "Arr, Spot B, Azimuth B be missin'");
    // The arguments may change places; a quoted text equal to a known caption stays as typed.
    const Message labelled = FormatMessage(
        MessageId::Labelled, {VerbatimMessage("Point B"), FixedMessage("Error Parsing Coordinates")});
    EXPECT_EQ(TranslatedText(labelled, Pirate), "Bad bearings (Point B)");
    EXPECT_EQ(EnglishText(labelled), "Point B: Error Parsing Coordinates");
}

}  // namespace
}  // namespace norvane
