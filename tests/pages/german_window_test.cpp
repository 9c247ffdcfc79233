// The window in German: every calculation text listed for translation, room for every German
// text on every page, and each page computing through its real controls exactly as in English
// while its messages speak German.

#include "calc/distance_units.h"
#include "calc/geodesic_methods.h"
#include "calc/geometry_tools.h"
#include "calc/messages.h"
#include "calc/national_calc.h"
#include "calc/point_formats.h"
#include "find/listing_finder.h"
#include "geometry/geometry_failure.h"
#include "page_harness.h"
#include "pages/calc_texts.h"
#include "pages/checksum_dlg.h"
#include "pages/coord_convert_dlg.h"
#include "pages/datum_dlg.h"
#include "pages/distance_dlg.h"
#include "pages/find_dlg.h"
#include "pages/formula_dlg.h"
#include "pages/geometry_dlg.h"
#include "pages/national_grid_dlg.h"
#include "pages/number_dlg.h"
#include "pages/projection_dlg.h"
#include "platform/text_room.h"
#include "platform/window_language.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabBar>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace norvane::german_window_test {
namespace {

using testing::MessageRecorder;
using testing::ScopedConfigHome;
using testing::SheetHarness;

// The window's language while it lives; English again afterwards.
class ScopedLanguage {
public:
    // The result is kept in ok, since a constructor cannot return it. An unknown language leaves
    // ok false.
    explicit ScopedLanguage(const char* language) { ok = SetWindowLanguage(QString::fromUtf8(language)); }
    // Goes back to English, not to the language before, so these scopes must not be nested: the
    // end of an inner one would leave the outer one in English.
    ~ScopedLanguage() { SetWindowLanguage(QString()); }
    // A copy would switch the window to English at its own end while the first object still lives.
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;
    bool ok = false;
};

// Translates one text with German loaded just for this call. The returned string is complete
// before the scope ends, so callers are back in English afterwards and can call this repeatedly.
std::string German(const std::string& english)
{
    ScopedLanguage german("de");
    RegisterCalcTexts();
    return WindowTextUtf8(english);
}

TEST(GermanTexts, EveryCalculationTableTextAndMessageIsListedForTranslation)
{
    std::size_t count = 0;
    const char* const* texts = CalcTexts(count);
    // Holds copies as strings, so the lookups compare contents; the same text at another address
    // still counts as listed.
    const std::set<std::string> listed(texts, texts + count);
    std::vector<std::string> shown;
    for (const auto& unit : DistanceUnits) shown.push_back(unit.listText);
    for (const auto& method : GeodesicMethods) shown.push_back(method.listText);
    for (const auto& format : PointFormats) shown.push_back(format.listText);
    for (const auto& tool : GeometryTools) {
        shown.push_back(tool.listText);
        for (std::size_t i = 0; i < tool.inputCount; ++i) shown.push_back(tool.inputs[i].caption);
        for (const char* caption : tool.valueCaptions) {
            // A tool with fewer than two values has null captions, which must not be turned into a
            // string.
            if (caption != nullptr) shown.push_back(caption);
        }
    }
    for (std::size_t i = 0; i < NationalSystemCount(); ++i) shown.push_back(NationalSystemListText(i));
    // Written out by hand, as are the finding kinds further down: a new message or kind is covered
    // once it is added here.
    for (const char* message : {ErrorParsingCoordinates, ErrorParsingAngle, ErrorParsingDistance}) {
        shown.push_back(message);
    }
    // Walks the enumerators by number, which needs them to be consecutive. A new failure is
    // covered if it stands between these two.
    for (int failure = static_cast<int>(GeometryFailure::PointOutOfRange);
         failure <= static_cast<int>(GeometryFailure::NotSettled); ++failure) {
        shown.push_back(Describe(static_cast<GeometryFailure>(failure)));
    }
    for (FindingKind kind : {FindingKind::Coordinate, FindingKind::Formula, FindingKind::Waypoint}) {
        shown.push_back(FindingKindName(kind));
    }
    for (const std::string& text : shown) {
        EXPECT_EQ(listed.count(text), 1u) << "not listed in pages/calc_texts.cpp: " << text;
    }
    // The messages with a variable part are translated by their fixed part.
    EXPECT_EQ(German(std::string(CannotParseCoordsPrefix) + "hello"), "Koordinaten nicht lesbar: hello");
    // The list after the prefix is not copied as it is: each caption in it is translated by
    // itself, with the commas and the order kept.
    EXPECT_EQ(German(std::string(MissingInputPrefix) + "Point B, Azimuth B"), "Es fehlt: Punkt B, Peilung B");
}

// The variable part may stand in the middle and move within the sentence: the coordinates that end
// the English "Cannot parse coords" come before "nicht lesbar" in German. Counts choose the word
// form, so 1 gives "Formel" and 0 gives "Wegpunkte".
TEST(GermanTexts, TextsWithVariablePartsKeepTheirNumbersAndCoordinates)
{
    // clang-format off
    const struct { const char* english; const char* german; } cases[] = {
        {"Cannot parse coords N 47 12.345 X: a Plus code needs 10 or more digits (such as 8FVC9G8F+6X)",
         "Koordinaten N 47 12.345 X nicht lesbar: ein Plus-Code braucht 10 oder mehr Stellen (etwa 8FVC9G8F+6X)"},
        {"2 coordinates, 1 formula, 0 waypoints", "2 Koordinaten, 1 Formel, 0 Wegpunkte"},
        {"Point A: Latitude beyond 90°", "Punkt A: Breite jenseits von 90°"},
        {"12 candidates, 3 failed; A=1 B=2: no value for C", "12 Kandidaten, 3 fehlgeschlagen; A=1 B=2: kein Wert für C"},
        {"unbalanced brackets: ( at character 3 is not closed",
         "unausgeglichene Klammern: ( an Zeichen 3 ist nicht geschlossen"},
        {"latitude outside ±90: 91.50000000", "Breite außerhalb ±90: 91.50000000"},
        {"N 47 12.345 E 8 30.123", "N 47 12.345 E 8 30.123"},  // a coordinate is never translated
        {"1.5", "1.5"},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(German(c.english), c.german) << c.english;
    // English is the source: nothing changes without a translation loaded.
    RegisterCalcTexts();
    // Each call of German() has ended its scope, so no translation is active here and the
    // registered texts alone must leave the cases unchanged.
    for (const auto& c : cases) EXPECT_EQ(WindowTextUtf8(c.english), c.english);
}

// The locale list is in order of preference and is matched by language, without the region. For
// fr-FR, de-CH the French entry has no translation and is passed over, so German is chosen; en-GB
// before de-DE stops at English, which is the empty string.
TEST(GermanTexts, TheLanguageFollowsTheLocaleUnlessRequested)
{
    // clang-format off
    const struct { QStringList locale; const char* requested; const char* chosen; } cases[] = {
        {{"de-DE", "en-US"}, "",   "de"},
        {{"de-AT"},          "",   "de"},
        {{"fr-FR", "de-CH"}, "",   "de"},  // the first language there is a translation into
        {{"en-GB", "de-DE"}, "",   ""},    // English preferred: English
        {{"C"},              "",   ""},
        {{},                 "",   ""},
        {{"de-DE"},          "en", ""},    // --lang overrides the locale
        {{"en-US"},          "de", "de"},
        {{"en-US"},          "DE", "de"},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseWindowLanguage(c.locale, QString::fromUtf8(c.requested)).toStdString(), c.chosen)
            << c.locale.join(QLatin1Char(',')).toStdString() << " --lang " << c.requested;
    }
    // A language without a translation is refused and the window stays in English.
    EXPECT_FALSE(SetWindowLanguage(QStringLiteral("xx")));
    EXPECT_TRUE(WindowLanguage().isEmpty());
}

// The program's sheet with all its pages, in German, every page made.
class GermanSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp keeps the test body from running, so the room checks cannot
        // pass by measuring English texts.
        ASSERT_TRUE(language_.ok);
        for (CPropertyPage* page : pages_) sheet_->AddPage(page);
        sheet_->Create();
        sheet_->Widget()->show();
        // Sizes are measured afterwards, so the window has to be on the screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet_->Widget()));
    }
    // The sheet was given pointers to the page members, so it goes first, while they still exist.
    void TearDown() override { sheet_.reset(); }

    // Declared first, so German is active before any page or the sheet is constructed and until
    // they are all destroyed.
    ScopedLanguage language_{"de"};
    ScopedConfigHome home_;
    CCoordConvertDlg convert_;
    CDistanceDlg distance_;
    CProjectionDlg projection_;
    CDatumDialog datum_;
    CNumberDlg number_;
    CChecksumDlg checksum_;
    CFormulaDlg formula_;
    CGeometryDlg geometry_;
    CNationalGridDlg national_;
    CFindDlg find_;
    // The position here is the page's index in the sheet: geometry_ is at 7, the number the
    // Geometry checks pass to SetActivePage. A page inserted before it shifts that number.
    CPropertyPage* pages_[10] = {&convert_,  &distance_, &projection_, &datum_,    &number_,
                                 &checksum_, &formula_,  &geometry_,   &national_, &find_};
    std::unique_ptr<CMainSheet> sheet_ = std::make_unique<CMainSheet>("Norvane");
};

// Every shown control of `window` has room for its text, lies within the window and overlaps
// no other.
void ExpectRoomForEveryText(QWidget* window, const std::string& where)
{
    std::vector<QWidget*> shown;
    // Takes direct children only: their geometries share the window's coordinates, so they can be
    // compared with each other and with its rectangle.
    for (QWidget* control : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isVisibleTo(window)) shown.push_back(control);
    }
    // A page whose controls were missing or hidden would otherwise pass with nothing checked.
    EXPECT_GE(shown.size(), 5u) << where;
    for (QWidget* control : shown) {
        // Controls without a text property yield an empty string here; failures then name them by
        // their accessible name.
        const QString text = control->property("text").toString();
        const std::string name =
            where + " '" + (text.isEmpty() ? control->accessibleName() : text).toStdString() + "'";
        EXPECT_LE(NeededTextWidth(control), control->width()) << name << " is cut off";
        EXPECT_TRUE(window->rect().contains(control->geometry())) << name << " reaches beyond its page";
        for (QWidget* other : shown) {
            // Rectangles that merely touch do not intersect: a control 100 wide at x = 0 ends at
            // 99, so a neighbour at 100 is fine. Each overlapping pair is met twice and reported
            // from both sides.
            if (other != control && control->geometry().intersects(other->geometry())) {
                ADD_FAILURE() << name << " overlaps '" << other->property("text").toString().toStdString()
                              << "'";
            }
        }
    }
}

TEST_F(GermanSheet, EveryControlOfEveryPageHasRoomForItsText)
{
    for (int i = 0; i < sheet_->GetPageCount(); ++i) {
        ASSERT_TRUE(sheet_->SetActivePage(i));
        ExpectRoomForEveryText(sheet_->GetPage(i)->Widget(), "page " + std::to_string(i));
    }
    // The Geometry page's captions change with its tool.
    ASSERT_TRUE(sheet_->SetActivePage(7));
    auto* tools = qobject_cast<QComboBox*>(geometry_.GetDlgItem(geometry_controls::ToolList));
    for (int tool = 0; tool < tools->count(); ++tool) {
        tools->setCurrentIndex(tool);
        // Setting the index in code does not emit activated, which Qt keeps for a choice by the
        // user. It is emitted by hand so that the page changes its captions before they are
        // measured.
        emit tools->activated(tool);
        ExpectRoomForEveryText(geometry_.Widget(), "geometry tool " + std::to_string(tool));
    }
    // Tabs show their captions whole, and the German strip needs no more room than the English
    // one: wherever the English tabs are all shown, the German ones are too.
    auto* tabs = sheet_->Widget()->findChild<QTabBar*>();
    QTabBar english;
    english.setFont(tabs->font());
    // Tabs that expand would fill the space available; without that the width follows from the
    // captions, which is what is compared.
    english.setExpanding(false);
    english.setDrawBase(false);
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_GE(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)))
            << tabs->tabText(i).toStdString();
        // The page's template keeps the English caption while the tab itself shows the translated
        // one, so both strips can be measured in one run.
        english.addTab(QString::fromUtf8(sheet_->GetPage(i)->Template().caption));
    }
    // Compares whole strips, so a German caption may be longer than its English one if others make
    // up for it.
    EXPECT_LE(tabs->sizeHint().width(), english.sizeHint().width());
    QWidget* exit = sheet_->GetDlgItem(IDCANCEL);
    EXPECT_EQ(exit->property("text").toString().toStdString(), "Beenden");
    EXPECT_LE(NeededTextWidth(exit), exit->width());
    // The pages' frame holds the widest German page without scrolling.
    for (int i = 0; i < sheet_->GetPageCount(); ++i) {
        const QWidget* page = sheet_->GetPage(i)->Widget();
        EXPECT_LE(page->width(), page->parentWidget()->width()) << "page " << i;
    }
}

// One run of a page in `language`: `act` types and presses, the texts of `boxes` are the answer.
struct PageRun {
    // One entry per box, in the order the boxes were given, so answers[0] belongs to the first id
    // passed to RunPage.
    std::vector<std::string> answers;
    std::vector<std::string> messages;
};

template <typename Page>
PageRun RunPage(const char* language, const std::vector<int>& boxes,
                const std::function<void(SheetHarness<Page>&)>& act)
{
    // The order of these locals matters. The language is set before the page is made, a settings
    // home of its own keeps the English run's inputs out of the German one, and the harness comes
    // last so that it is destroyed before the things it relies on.
    ScopedLanguage scoped(language);
    ScopedConfigHome home;
    MessageRecorder recorder;
    PageRun run;
    SheetHarness<Page> h;
    EXPECT_TRUE(h.activated);
    act(h);
    // The boxes are read as soon as act returns, so an action whose answer arrives later has to
    // wait for it itself, as the national grid ones do.
    for (int id : boxes) run.answers.push_back(h.Text(id));
    for (const auto& shown : recorder.shown) run.messages.push_back(shown.text);
    return run;
}

// Enter computes the same answers in German as in English.
template <typename Page>
void ExpectSameAnswers(const std::vector<int>& boxes, const std::function<void(SheetHarness<Page>&)>& act)
{
    // The runs follow one another and each ends its language scope before the next starts.
    const PageRun english = RunPage<Page>("en", boxes, act);
    const PageRun german = RunPage<Page>("de", boxes, act);
    EXPECT_EQ(german.answers, english.answers);
    // Two runs that computed nothing would also be equal, so at least one of the boxes must hold a
    // text.
    bool any = false;
    for (const std::string& answer : english.answers) any = any || !answer.empty();
    EXPECT_TRUE(any) << "nothing computed";
}

// Types the inputs in the order given and presses Enter in the last one listed, so the order
// decides where Enter lands. The list must not be empty, because its last element is used.
template <typename Page>
std::function<void(SheetHarness<Page>&)> TypeAndEnter(std::vector<std::pair<int, const char*>> inputs)
{
    // Captures the list by copy, since the function runs after this call has returned. The texts
    // are copied as pointers only, so they must outlive it, as literals and the constants below
    // do.
    return [inputs](SheetHarness<Page>& h) {
        for (const auto& [id, text] : inputs) h.Type(id, text);
        h.Press(inputs.back().first, Qt::Key_Return);
    };
}

constexpr char Zurich[] = "N 47 22.500 E 8 32.700";
constexpr char Bern[] = "N 46 56.880 E 7 26.820";

TEST(GermanPages, EnterComputesTheSameAnswersAsInEnglish)
{
    {
        using namespace coord_convert_controls;
        ExpectSameAnswers<CCoordConvertDlg>({DegBox, DegMinBox, DegMinSecBox, UtmBox, MgrsBox, PlusCodeBox,
                                             MaidenheadBox, GeohashBox, ReverseWherigoBox},
                                            TypeAndEnter<CCoordConvertDlg>({{InputBox, Zurich}}));
    }
    {
        using namespace distance_controls;
        // Enter lands in the second point box, when both points are in place.
        ExpectSameAnswers<CDistanceDlg>({DistanceBox, ForwardAzimuthBox, ReverseAzimuthBox},
                                        TypeAndEnter<CDistanceDlg>({{Point1Box, Zurich}, {Point2Box, Bern}}));
    }
    {
        using namespace projection_controls;
        ExpectSameAnswers<CProjectionDlg>(
            {ResultBox}, TypeAndEnter<CProjectionDlg>(
                             {{StartPointBox, Zurich}, {DistanceBox, "1234.5"}, {BearingBox, "45"}}));
    }
    {
        using namespace datum_controls;
        ExpectSameAnswers<CDatumDialog>({ResultBox}, TypeAndEnter<CDatumDialog>({{CoordBox, Zurich}}));
    }
    {
        using namespace number_controls;
        ExpectSameAnswers<CNumberDlg>({WaypointBox, NumberBox},
                                      TypeAndEnter<CNumberDlg>({{InputBox, "GC1F2E3"}}));
    }
    {
        using namespace checksum_controls;
        ExpectSameAnswers<CChecksumDlg>(
            {EntireSumBox, LatitudeSumBox, LongitudeSumBox, EntireRootBox, LatitudeRootBox, LongitudeRootBox},
            TypeAndEnter<CChecksumDlg>({{InputBox, Zurich}}));
    }
    {
        using namespace formula_controls;
        // With A=2 and B=7 the minutes 2A become 22 and B*100 becomes 700, which gives N 47 22.500
        // E 8 32.700, the same point as Zurich.
        ExpectSameAnswers<CFormulaDlg>(
            {CoordinateBox, DegBox, DegMinBox, DegMinSecBox, UtmBox},
            TypeAndEnter<CFormulaDlg>({{TemplateBox, "N 47 2A.500 E 8 32.(B*100)"}, {ValuesBox, "A=2 B=7"}}));
    }
    {
        using namespace geometry_controls;
        // The second input is two ids on, since the input boxes step by two. The first value
        // includes the unit's abbreviation, so that must read the same in both languages.
        ExpectSameAnswers<CGeometryDlg>(
            {FirstRowPoint, FirstRowValue},
            TypeAndEnter<CGeometryDlg>({{FirstInputBox, Zurich}, {FirstInputBox + 2, Bern}}));
    }
    {
        using namespace national_grid_controls;
        ExpectSameAnswers<CNationalGridDlg>(
            {GridBox, DegMinBox, DegBox}, [](SheetHarness<CNationalGridDlg>& h) {
                h.Type(CoordBox, "51.48936564950, -0.11992557180");
                h.Press(CoordBox, Qt::Key_Return);
                // The answer does not have to be there when Enter returns. The wait keeps handling
                // events and ends at the first text in the box, or after 60 seconds with a
                // failure.
                EXPECT_TRUE(QTest::qWaitFor([&h] { return !h.Text(GridBox).empty(); }, 60000)) << "no answer";
            });
    }
    {
        using namespace find_controls;
        ExpectSameAnswers<CFindDlg>({DegBox, DegMinBox, DegMinSecBox, UtmBox}, [](SheetHarness<CFindDlg>& h) {
            // The text box has several lines, where Enter would start a new one, so the text is
            // set directly and Go is clicked.
            qobject_cast<QPlainTextEdit*>(h.page.GetDlgItem(TextBox))
                ->setPlainText(QString::fromUtf8(Zurich));
            h.Click(GoButton);
        });
    }
}

TEST(GermanPages, MessagesAndStatusLinesSpeakGerman)
{
    {
        using namespace coord_convert_controls;
        const PageRun run =
            RunPage<CCoordConvertDlg>("de", {}, TypeAndEnter<CCoordConvertDlg>({{InputBox, "hello"}}));
        // The message quotes the input in capitals although it was typed in small letters; the
        // translation has to carry over that part as it finds it.
        EXPECT_EQ(run.messages, std::vector<std::string>{"Koordinaten nicht lesbar: HELLO"});
    }
    {
        using namespace projection_controls;
        // The start point and the distance can be read, so the bearing "north" is the one input
        // that can cause the message.
        const PageRun run = RunPage<CProjectionDlg>(
            "de", {},
            TypeAndEnter<CProjectionDlg>(
                {{StartPointBox, Zurich}, {DistanceBox, "100"}, {BearingBox, "north"}}));
        EXPECT_EQ(run.messages, std::vector<std::string>{"Winkel nicht lesbar"});
    }
    {
        using namespace datum_controls;
        const PageRun run =
            RunPage<CDatumDialog>("de", {}, TypeAndEnter<CDatumDialog>({{CoordBox, "hello"}}));
        EXPECT_EQ(run.messages, std::vector<std::string>{"Koordinaten nicht lesbar"});
    }
    {
        using namespace geometry_controls;
        // The empty second box is listed first so that Enter lands in the filled first box, while
        // Point B is the one reported as missing.
        const PageRun run = RunPage<CGeometryDlg>(
            "de", {StatusLine, FirstRowCaption},
            TypeAndEnter<CGeometryDlg>({{FirstInputBox + 2, ""}, {FirstInputBox, Zurich}}));
        EXPECT_EQ(run.answers[0], "Es fehlt: Punkt B");
    }
    {
        using namespace geometry_controls;
        const PageRun run = RunPage<CGeometryDlg>(
            "de", {StatusLine, FirstRowCaption},
            TypeAndEnter<CGeometryDlg>({{FirstInputBox, Zurich}, {FirstInputBox + 2, Bern}}));
        // Index 1 is the caption of the first row, the second id in the list passed above.
        EXPECT_EQ(run.answers[1], "Mittelpunkt");
    }
    {
        using namespace formula_controls;
        // The same template as in the comparison with English, but B gets no value. The message
        // names it, and the list of variables still shows both, with B marked as having none.
        const PageRun run = RunPage<CFormulaDlg>(
            "de", {MessageLine, VariablesBox},
            TypeAndEnter<CFormulaDlg>({{TemplateBox, "N 47 2A.500 E 8 32.(B*100)"}, {ValuesBox, "A=2"}}));
        EXPECT_EQ(run.answers[0], "kein Wert für B");
        EXPECT_EQ(run.answers[1], "A B (ohne Wert: B)");
    }
    {
        using namespace national_grid_controls;
        const PageRun run =
            RunPage<CNationalGridDlg>("de", {StatusLine}, [](SheetHarness<CNationalGridDlg>& h) {
                h.Type(CoordBox, "N 10 00.000 E 10 00.000");  // far from the British National Grid
                h.Press(CoordBox, Qt::Key_Return);
                // Waits for the status line rather than for a grid box, because a point outside
                // the area is answered by a message.
                EXPECT_TRUE(QTest::qWaitFor([&h] { return !h.Text(StatusLine).empty(); }, 60000))
                    << "no answer";
            });
        // Looks for the fixed part only, as the status line may hold more text around it.
        EXPECT_NE(run.answers[0].find("liegt außerhalb des Gebiets des British National Grid"),
                  std::string::npos)
            << run.answers[0];
    }
    {
        using namespace find_controls;
        const PageRun run = RunPage<CFindDlg>("de", {StatusLine}, [](SheetHarness<CFindDlg>& h) {
            qobject_cast<QPlainTextEdit*>(h.page.GetDlgItem(TextBox))
                ->setPlainText(QString::fromUtf8(Zurich));
            h.Click(GoButton);
        });
        // One coordinate takes the singular, while the two zero counts take the plural.
        EXPECT_EQ(run.answers[0], "1 Koordinate, 0 Formeln, 0 Wegpunkte");
    }
}

}  // namespace
}  // namespace norvane::german_window_test
