// The messages in the window's language: every format listed for translation, and a message
// shown in German from its id and arguments, nothing matched back from an English text.

#include "calc/coord_convert_calc.h"
#include "calc/formula_calc.h"
#include "calc/geometry_calc.h"
#include "core/message.h"
#include "pages/calc_texts.h"
#include "platform/window_language.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace norvane {
namespace {

TEST(MessageTexts, EveryFormatIsListedForTranslationInTheSameOrder)
{
    std::size_t ids = 0;
    const MessageId* formatted = FormattedMessageIds(ids);
    std::size_t listed = 0;
    const char* const* formats = ListedMessageFormats(listed);
    ASSERT_EQ(listed, ids);
    for (std::size_t i = 0; i < ids; ++i) EXPECT_STREQ(formats[i], MessageFormat(formatted[i]));
}

class German : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SetWindowLanguage(QStringLiteral("de"))); }
    void TearDown() override { SetWindowLanguage(QString()); }
};

TEST_F(German, MessagesAreShownFromTheirIds)
{
    // The midpoint's (tool 0) missing captions, and a failed point named by its caption.
    const std::string none[2];
    EXPECT_EQ(ShownText(CalculateGeometry(0, none, 2, 0, 0).message), "Es fehlt: Punkt A, Punkt B");
    const std::string bad[2] = {"hello", "N 1 E 2"};
    EXPECT_EQ(ShownText(CalculateGeometry(0, bad, 2, 0, 0).message), "Punkt A: Koordinaten nicht lesbar");
    // A quoted input that reads like an English text stays as typed.
    EXPECT_EQ(ShownText(CalculateCoordConversion("Missing: Point B").message),
              "Koordinaten nicht lesbar: MISSING POINT B");
    // The library's own reason is kept, in its own words.
    EXPECT_EQ(ShownText(CalculateCoordConversion("38V MS 12345 12345").message),
              "Koordinaten 38V MS 12345 12345 nicht lesbar: Block MS not in zone/band 38V");
    // A formula's status line with a nested failure.
    EXPECT_EQ(ShownText(CalculateFormula("N 47 (A/B).000 E 8 0.000", "A=1 B=0-1").statusLine),
              "2 Kandidaten, 1 fehlgeschlagen; die Felder zeigen B=1");
    EXPECT_EQ(ShownText(CalculateFormula("N 47 (A/B).000 E 8 0.000", "A=1 B=0").statusLine),
              "(A/B) teilt durch null: 1/0");
    // English while no language is loaded: byte for byte the English text.
    SetWindowLanguage(QString());
    const Message m = CalculateFormula("N 47 (A/B).000 E 8 0.000", "A=1 B=0").statusLine;
    EXPECT_EQ(ShownText(m), EnglishText(m));
}

}  // namespace
}  // namespace norvane
