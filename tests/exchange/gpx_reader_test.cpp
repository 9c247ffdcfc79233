// The GPX reader on fixtures of the forms met in the field, on refused documents, and on inputs
// built to exhaust memory.

#include "exchange/gpx_reader.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <random>
#include <string>
#include <vector>

namespace norvane {
namespace {

// What one document gave: the points of all its pieces in order, the answer of the last Feed, and
// the reader's error and line after it. Points read before a refusal stay in the list.
struct ReadResult {
    std::vector<GpxPoint> points;
    bool accepted = false;
    std::string error;
    unsigned long line = 0;
};

// Reads `document` fed in pieces of `piece` bytes.
ReadResult Read(const std::string& document, std::size_t piece = 4096)
{
    ReadResult result;
    GpxReader reader;
    std::size_t at = 0;
    result.accepted = true;
    // The body runs once even for an empty document, so the reader still gets a last piece, of 0
    // bytes, and can report that no element was found.
    do {
        // The piece size must be above 0, or a document that is not empty would never be used up.
        // Ten bytes in pieces of 4 go in as 4, 4 and 2, and only the third is marked as the last.
        const std::size_t size = std::min(piece, document.size() - at);
        const bool last = at + size == document.size();
        result.accepted = reader.Feed(document.data() + at, size, last);
        // Points are taken out after every Feed, a refused one included, so those completed before
        // the error are counted too. The list is then cleared, or the moved-from points would be
        // collected again on the next turn.
        for (GpxPoint& p : reader.Points()) result.points.push_back(std::move(p));
        reader.Points().clear();
        at += size;
    } while (result.accepted && at < document.size());
    result.error = reader.Error();
    result.line = reader.ErrorLine();
    return result;
}

// `text` converted by the C library's iconv (our oracle for the encodings); false where iconv
// finds a byte with no character.
bool Iconv(const std::string& text, const char* from, const char* to, std::string& out)
{
    const iconv_t cd = ::iconv_open(to, from);
    // A pair of encodings iconv does not know also gives false, so the caller cannot tell it from
    // a byte without a character.
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::string in = text;
    // Four bytes for each input byte are more than the conversions here need: a byte of the
    // single-byte pages takes at most 3 in UTF-8, and UTF-8 text at most doubles in UTF-16.
    // Running out of room would otherwise look like a conversion failure.
    out.assign(text.size() * 4 + 8, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    const std::size_t done = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    ::iconv_close(cd);
    // outLeft is the part iconv did not fill; without this cut the result would end in NUL bytes.
    out.resize(out.size() - outLeft);
    return done != static_cast<std::size_t>(-1) && inLeft == 0;
}

std::string Fixture(const char* name)
{
    // The macro has to be a string literal, as it is joined with "/" at compile time.
    return testing::ReadFile(std::string(NORVANE_EXCHANGE_FIXTURES "/") + name);
}

// A point as the reader should deliver it. Where error is not empty, lat and lon are not compared,
// and the tables just put 0 there.
struct ExpectedPoint {
    const char* name;
    double lat, lon;
    const char* error;
    unsigned long line;
};

void ExpectPoints(const std::vector<GpxPoint>& got, const std::vector<ExpectedPoint>& expected)
{
    // Ends this helper on a count mismatch, so that the loop cannot index past the shorter list;
    // the calling test goes on.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(got[i].name, expected[i].name);
        EXPECT_EQ(got[i].error, expected[i].error);
        EXPECT_EQ(got[i].line, expected[i].line);
        // Coordinates are compared exactly, without a tolerance: the reader must arrive at the
        // same double as the compiler does for the same decimal text.
        if (got[i].error.empty()) {
            EXPECT_EQ(got[i].lat, expected[i].lat);
            EXPECT_EQ(got[i].lon, expected[i].lon);
        }
    }
}

TEST(GpxReader, ReadsWaypointsAndRoutePointsOfGpx10AndPrefixedGpx11)
{
    // Whole, and one byte at a time: where the pieces end changes nothing.
    for (std::size_t piece : {std::size_t{1} << 20, std::size_t{1}}) {
        const ReadResult gc = Read(Fixture("gc_gpx10_groundspeak.gpx"), piece);
        EXPECT_TRUE(gc.accepted) << gc.error;
        // A waypoint without coordinates is still delivered, with its own error and line, and the
        // document as a whole is accepted. The last point shows that a missing name is no error.
        ExpectPoints(gc.points, {
                                    {"GC1A2B3", 47.208333, -122.5, "", 8},
                                    {"GC4XYZ", -33.8568, 151.2153, "", 27},
                                    {"PK1A2B3", 0, 0, "No coordinates", 31},
                                    {"R1", 48.0, 11.5, "", 37},
                                    {"", 48.1, 11.6, "", 38},
                                });

        const ReadResult gsak = Read(Fixture("gsak_gpx11_prefixed.gpx"), piece);
        EXPECT_TRUE(gsak.accepted) << gsak.error;
        // Names arrive decoded: the < and & in the first one cannot stand bare in XML text. The
        // poles and -180 are within range, 91 is not, and an exponent such as 1e2 is refused
        // instead of being read as 100.
        ExpectPoints(gsak.points, {
                                      {"Tor <Ost> \"Süd\" & 'Nord' — 東", 52.516275, 13.377704, "", 6},
                                      {"South Poleé", -90, -180, "", 14},
                                      {"Too far north", 0, 0, "lat \"91\" beyond 90 degrees", 15},
                                      {"Exponent", 0, 0, "Cannot read lat \"1e2\"", 16},
                                      {"No latitude", 0, 0, "No lat attribute", 17},
                                      {"On the equator", 0, 7.5, "", 18},
                                  });
    }
}

const std::string ExternalDtd =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE gpx SYSTEM \"http://example.invalid/gpx.dtd\">\n";

TEST(GpxReader, RefusesWhatIsNotAWellFormedGpxDocumentNamingTheLine)
{
    // pointsBefore is the number of points already delivered when the refusal comes: a late error
    // does not take back what was read.
    struct Case {
        const char* what;
        std::string document;
        const char* error;
        unsigned long line;
        std::size_t pointsBefore;
    };
    std::string nested = "<gpx>\n";
    for (int i = 0; i < 300; ++i) nested += "<a>";
    const Case cases[] = {
        {"mismatched tag", Fixture("malformed.gpx"), "malformed XML: mismatched tag", 4, 1},
        {"entity bomb", Fixture("entity_expansion.gpx"), "entity declarations are not allowed", 3, 0},
        {"external entity", Fixture("external_entity.gpx"), "entity declarations are not allowed", 2, 0},
        {"undeclared entity", Fixture("undeclared_entity.gpx"), "malformed XML: undefined entity", 3, 0},
        // With a DTD that is not read, Expat lets undeclared entities pass; their text would vanish.
        {"undeclared entity in a coordinate",
         ExternalDtd + "<gpx>\n<wpt lat=\"4&y;7.5\" lon=\"8.25\"/>\n</gpx>",
         "undefined entity &y; (no DTD is read)", 4, 0},
        {"undeclared entity in a name",
         ExternalDtd +
             "<gpx>\n<wpt lat='1' lon='2'/>\n<wpt lat='47.5' lon='8.25'>\n<name>Fish &amp; &y; Chips</name>",
         "undefined entity &y; (no DTD is read)", 6, 1},
        {"entity after a parameter entity", "<!DOCTYPE gpx [ %p; ]>\n<gpx>\n<wpt lat='1' lon='&lon;'/></gpx>",
         "undefined entity &lon; (no DTD is read)", 3, 0},
        {"another root", Fixture("not_gpx.kml"), "not a GPX document: its root element is kml", 2, 0},
        {"empty", "", "malformed XML: no element found", 1, 0},
        {"ends early", "<gpx>\n<wpt lat='1' lon='2'></wpt>\n", "malformed XML: no element found", 3, 1},
        {"text after the root", "<gpx/>\nN 47 12.5", "malformed XML: junk after document element", 2, 0},
        {"unbound prefix", "<g:gpx/>", "malformed XML: unbound prefix", 1, 0},
        {"nested too deep", nested, "elements nested more than 256 deep", 2, 0},
        {"markup too long", "<gpx>\n<!-- " + std::string(3 << 20, 'x') + " -->",
         "a piece of markup longer than 1 MiB", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read uses its default pieces of 4096 bytes here, so the comment of 3 MiB is spread over
        // hundreds of Feed calls and the limit has to hold across them.
        const ReadResult r = Read(c.document);
        EXPECT_FALSE(r.accepted);
        // The whole message is compared, Expat's own wording included, so an Expat that words an
        // error differently fails here.
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.points.size(), c.pointsBefore);
    }
}

TEST(GpxReader, ReadsADocumentNamingADtdThatIsNeverRead)
{
    // The counterpart of the refusals above: &amp; is predefined in XML and &#67; is the character
    // C by number, so neither needs a declaration from the unread DTD.
    const ReadResult r = Read(ExternalDtd +
                              "<gpx><wpt lat='47.5' lon='8.25'><name>Fish &amp; &#67;hips</name>"
                              "</wpt></gpx>");
    ASSERT_TRUE(r.accepted) << r.error;
    ExpectPoints(r.points, {{"Fish & Chips", 47.5, 8.25, "", 3}});
}

// White space (and a byte order mark) before the document: Expat alone refuses it before an XML
// declaration, and the lines it takes still count.
TEST(GpxReader, PassesOverWhiteSpaceBeforeTheDocumentCountingItsLines)
{
    const std::string body =
        "<?xml version=\"1.0\"?>\n<gpx>\n<wpt lat='47.5' lon='8.25'><name>A</name></wpt>\n";
    struct Case {
        const char* what;
        std::string before;
        unsigned long line;
    };
    // Each line end before the document adds one to 3, with CR LF counted once: CR LF, CR LF and
    // CR make 3 + 3 = 6, and 4096 line feeds make 4099.
    const Case cases[] = {
        {"nothing", "", 3},
        {"a line feed", "\n", 4},
        {"4096 blanks", std::string(4096, ' '), 3},
        {"a byte order mark", "\xEF\xBB\xBF", 3},
        {"a mark and CR LF, CR, LF, TAB", "\xEF\xBB\xBF\r\n\r\n\r\t", 6},
        {"4096 line feeds", std::string(4096, '\n'), 4099},
    };
    for (const Case& c : cases) {
        // Pieces of 1 and 2 bytes cut the three-byte mark, and single bytes also part CR from LF;
        // the pair must still count as one line.
        for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{17}, std::size_t{1} << 20}) {
            SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(piece));
            const ReadResult whole = Read(c.before + body + "</gpx>\n", piece);
            ASSERT_TRUE(whole.accepted) << whole.error;
            ExpectPoints(whole.points, {{"A", 47.5, 8.25, "", c.line}});
            // The wrong end tag is one line below the waypoint, so errors have to be shifted by
            // the leading lines just as points are.
            const ReadResult cut = Read(c.before + body + "</gp>\n", piece);
            EXPECT_EQ(cut.error, "malformed XML: mismatched tag");
            EXPECT_EQ(cut.line, c.line + 1);
        }
    }
}

// UTF-16 by its byte order mark, and the single-byte encodings older programs declare, each
// read as iconv reads it.
TEST(GpxReader, ReadsUtf16AndTheDeclaredSingleByteEncodings)
{
    std::string document = Fixture("gc_gpx10_groundspeak.gpx");
    const std::string utf8 = "encoding=\"utf-8\"";
    // The declaration must agree with the bytes made below. If the fixture no longer held exactly
    // this text, find would return npos and replace would throw std::out_of_range.
    document.replace(document.find(utf8), utf8.size(), "encoding=\"UTF-16\"");
    const ReadResult expected = Read(Fixture("gc_gpx10_groundspeak.gpx"));
    ASSERT_TRUE(expected.accepted);
    for (const char* encoding : {"UTF-16LE", "UTF-16BE"}) {
        std::string bytes;
        ASSERT_TRUE(Iconv(document, "UTF-8", encoding, bytes));
        // Conversion to a named byte order writes no mark, so it is put in front by hand.
        // Character 6 of the name is the L or the B.
        bytes.insert(0, encoding[6] == 'L' ? "\xFF\xFE" : "\xFE\xFF");
        // The second choice is a line feed and a blank in the byte order at hand. The length 4 is
        // given because the text contains NUL bytes, which would otherwise end it early.
        for (const std::string& before :
             {std::string(), std::string(encoding[6] == 'L' ? "\n\0 \0" : "\0\n\0 ", 4)}) {
            for (std::size_t piece : {std::size_t{1}, std::size_t{17}, std::size_t{1} << 20}) {
                SCOPED_TRACE(std::string(encoding) + ", pieces of " + std::to_string(piece));
                // Puts the blanks between the mark, which is the first two bytes, and the XML
                // declaration. The odd piece sizes cut inside two-byte units.
                const ReadResult r = Read(bytes.substr(0, 2) + before + bytes.substr(2), piece);
                ASSERT_TRUE(r.accepted) << r.error;
                ASSERT_EQ(r.points.size(), expected.points.size());
                for (std::size_t i = 0; i < r.points.size(); ++i) {
                    EXPECT_EQ(r.points[i].name, expected.points[i].name);
                    EXPECT_EQ(r.points[i].latText, expected.points[i].latText);
                    EXPECT_EQ(r.points[i].line, expected.points[i].line + (before.empty() ? 0 : 1));
                }
            }
        }
    }

    // Every byte of the upper half, alone in a name: the character iconv reads, or a refusal
    // where the code page has none.
    struct Declared {
        const char* name;  // as the XML declaration says it
        const char* iconvName;
    };
    // Spelling counts as well as content: a capital letter and the alias latin9 must lead to the
    // same tables.
    for (const Declared& d : {Declared{"windows-1252", "CP1252"}, Declared{"Windows-1252", "CP1252"},
                              Declared{"ISO-8859-15", "ISO-8859-15"}, Declared{"latin9", "ISO-8859-15"},
                              Declared{"ISO-8859-1", "ISO-8859-1"}}) {
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            SCOPED_TRACE(std::string(d.name) + " byte " + std::to_string(byte));
            const std::string name = "A" + std::string(1, static_cast<char>(byte));
            const ReadResult r =
                Read(std::string("<?xml version=\"1.0\" encoding=\"") + d.name +
                     "\"?>\n<gpx><wpt lat='1' lon='2'><name>" + name + "</name></wpt></gpx>");
            std::string text;
            // Where iconv has no character, the whole document must be refused: byte 0x81 has none
            // in windows-1252. Byte 0x80 is the euro sign there, so the name must come back as A
            // followed by E2 82 AC.
            if (!Iconv(name, d.iconvName, "UTF-8", text)) {
                EXPECT_FALSE(r.accepted);
                continue;
            }
            ASSERT_TRUE(r.accepted) << r.error;
            ASSERT_EQ(r.points.size(), 1u);
            EXPECT_EQ(r.points[0].name, text);
        }
    }
    // An encoding Expat has no table for is refused, not guessed.
    EXPECT_EQ(Read("<?xml version=\"1.0\" encoding=\"KOI8-R\"?><gpx/>").error,
              "malformed XML: unknown encoding");
}

TEST(GpxReader, KeepsOnlyABoundedPartOfAnOverlongName)
{
    // In pieces of 1000 bytes the first name is spread over about a hundred Feed calls, so its
    // limit must hold for the sum and not for each piece.
    const std::string document = "<gpx><wpt lat='1' lon='2'><name>" + std::string(100000, 'n') +
                                 "</name></wpt><wpt lat='3' lon='4'><name>next</name></wpt></gpx>";
    const ReadResult r = Read(document, 1000);
    ASSERT_TRUE(r.accepted) << r.error;
    ASSERT_EQ(r.points.size(), 2u);
    // An overlong name spoils only its own point. The next one must start with a fresh name and no
    // error, so nothing of the overflow may carry over.
    EXPECT_EQ(r.points[0].error, "Name longer than 4096 bytes");
    EXPECT_LE(r.points[0].name.size(), 4096u);
    EXPECT_EQ(r.points[1].name, "next");
    EXPECT_EQ(r.points[1].error, "");
}

// However the name's bytes arrive, the name kept is the same: its first 4096 bytes, cut back to a
// whole character.
TEST(GpxReader, CutsAnOverlongNameTheSameWhateverThePieces)
{
    std::string name = "xx";
    for (int i = 0; i < 2000; ++i) name += "\xE6\x9D\xB1";  // 東, 3 bytes: byte 4096 is inside one
    const std::string document =
        "<gpx><wpt lat='1' lon='2'><name>" + name + "</name></wpt><wpt lat='3' lon='4'/></gpx>";
    // After the two x, 4094 bytes are left up to the limit: 1364 characters of 3 bytes take 4092,
    // and the next would need one byte more than the remaining 2. The name kept is therefore 4094
    // bytes long.
    const std::string kept = name.substr(0, 2 + 1364 * 3);
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{17}, std::size_t{1000},
                              std::size_t{4096}, document.size()}) {
        SCOPED_TRACE(piece);
        const ReadResult r = Read(document, piece);
        ASSERT_TRUE(r.accepted) << r.error;
        ExpectPoints(r.points, {{kept.c_str(), 0, 0, "Name longer than 4096 bytes", 1}, {"", 3, 4, "", 1}});
    }
}

// Randomized: every document, accepted or refused, reads the same in pieces of random sizes (1 to
// 40 bytes, where marks, blanks, characters and markup are cut anywhere) as whole.
TEST(GpxReader, ReadsTheSameInPiecesOfAnySize)
{
    // The é and the 1400 characters after it come to 2 + 4200 = 4202 bytes, above the limit of
    // 4096. With or without the leading blank, the limit falls inside a three-byte character.
    std::string longName = "<gpx><wpt lat='1' lon='2'><name> \xC3\xA9";
    for (int i = 0; i < 1400; ++i) longName += "\xE6\x9D\xB1";
    longName += "</name></wpt></gpx>";
    // Refused documents are in the list too, so that the error and its line are compared as well
    // as the points. The fifth has a mark and then three line ends, a lone CR directly before a CR
    // LF among them.
    std::vector<std::string> documents = {
        Fixture("gc_gpx10_groundspeak.gpx"),
        Fixture("gsak_gpx11_prefixed.gpx"),
        Fixture("malformed.gpx"),
        Fixture("undeclared_entity_external_dtd.gpx"),
        "\xEF\xBB\xBF\r\n \r\r\n" + Fixture("gsak_gpx11_prefixed.gpx"),
        std::string("\xFF\xFE\n\0<\0g\0p\0x\0>\0<\0/\0g\0p\0x\0>\0", 24),
        longName,
    };
    // The fixed seed makes a failure repeatable with the same standard library; the engine's
    // numbers are standardized, but the distribution's way of using them is not.
    std::mt19937 random(20261218);
    std::uniform_int_distribution<std::size_t> pieceSize(1, 40);
    for (const std::string& document : documents) {
        SCOPED_TRACE(document.substr(0, 60));
        // One byte more than the document holds, so it goes in with a single Feed and serves as
        // the reference.
        const ReadResult whole = Read(document, document.size() + 1);
        for (int run = 0; run < 20; ++run) {
            ReadResult r;
            GpxReader reader;
            std::size_t at = 0;
            r.accepted = true;
            do {
                // The same loop as in Read, but the size is drawn anew for each piece. The engine
                // runs on from run to run, so the cuts keep changing.
                const std::size_t size = std::min(pieceSize(random), document.size() - at);
                const bool last = at + size == document.size();
                r.accepted = reader.Feed(document.data() + at, size, last);
                for (GpxPoint& p : reader.Points()) r.points.push_back(std::move(p));
                reader.Points().clear();
                at += size;
            } while (r.accepted && at < document.size());
            EXPECT_EQ(r.accepted, whole.accepted);
            EXPECT_EQ(reader.Error(), whole.error);
            EXPECT_EQ(reader.ErrorLine(), whole.line);
            ASSERT_EQ(r.points.size(), whole.points.size());
            for (std::size_t i = 0; i < r.points.size(); ++i) {
                EXPECT_EQ(r.points[i].name, whole.points[i].name);
                // Compares the latitude as text, which shows a lost or doubled character even
                // where the number would come out the same.
                EXPECT_EQ(r.points[i].latText, whole.points[i].latText);
                EXPECT_EQ(r.points[i].error, whole.points[i].error);
                EXPECT_EQ(r.points[i].line, whole.points[i].line);
            }
        }
    }
}

TEST(GpxReader, TellsXmlFromLinesOfTextByWhatADocumentStartsWith)
{
    using K = InputKind;
    struct Case {
        std::string prefix;
        InputKind kind;       // while more may follow
        InputKind wholeKind;  // when nothing follows
    };
    // The root's name must be gpx, alone or after one prefix that is not empty, and it must have
    // ended: "<gpx" could still become "<gpxe". "<?xml" likewise needs what follows, since
    // "<?xml-stylesheet" is no declaration. A second byte order mark counts as content, so that
    // input is text.
    const Case cases[] = {
        {"<?xml version='1.0'?><gpx/>", K::Gpx, K::Gpx},
        {"\xEF\xBB\xBF \r\n\t<gpx>", K::Gpx, K::Gpx},
        {"<gpx xmlns='http://www.topografix.com/GPX/1/1'>", K::Gpx, K::Gpx},
        {"<gpx/>", K::Gpx, K::Gpx},
        {"<gpx:gpx xmlns:gpx='x'>", K::Gpx, K::Gpx},
        {std::string("\xFF\xFE<\0?\0x\0m\0l\0 \0", 14), K::Gpx, K::Gpx},
        {std::string("\xFE\xFF\0\n\0<\0g\0p\0x\0>", 14), K::Gpx, K::Gpx},
        {"N 47 12.5 W 122 30\n<gpx>", K::Text, K::Text},
        {"<47.5, 8.25>\n48, 9\n", K::Text, K::Text},
        {"<gpxe>", K::Text, K::Text},
        {"<kml>", K::Text, K::Text},
        {"<?xml-stylesheet href='a'?>", K::Text, K::Text},
        {"<!-- a comment -->", K::Text, K::Text},
        {"<a:b:gpx>", K::Text, K::Text},
        {"<:gpx>", K::Text, K::Text},
        {"\xEF\xBB\xBF\xEF\xBB\xBF<gpx>", K::Text, K::Text},
        // Too few bytes to tell: a reader must wait for more (or the end).
        {"", K::Undecided, K::Text},
        {" \n\n", K::Undecided, K::Text},
        {"\xEF", K::Undecided, K::Text},
        {"\xEF\xBB", K::Undecided, K::Text},
        {"\xEF\xBB\xBF", K::Undecided, K::Text},
        {"\xFF", K::Undecided, K::Text},
        {std::string("\xFF\xFE \0\n", 5), K::Undecided, K::Text},
        {"<", K::Undecided, K::Text},
        {"<?xm", K::Undecided, K::Text},
        {"<?xml", K::Undecided, K::Text},
        {"<gpx", K::Undecided, K::Text},
        {"<gpx:gp", K::Undecided, K::Text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        // The second argument says that nothing follows. It only settles undecided input, which
        // then becomes text; a kind already decided stays the same.
        EXPECT_EQ(KindOfInput(c.prefix, false), c.kind);
        EXPECT_EQ(KindOfInput(c.prefix, true), c.wholeKind);
    }
    // No start of a GPX document is ever taken for text before it is whole.
    for (const char* start : {"\xEF\xBB\xBF\n <?xml version='1.0'?>", "\r\n<gpx version='1.1'>", "<g:gpx>"}) {
        const std::string text(start);
        // Goes through every proper beginning, the empty one included. Undecided and Gpx both
        // pass, as "<gpx " can be recognised before its tag is closed.
        for (std::size_t n = 0; n < text.size(); ++n)
            EXPECT_NE(KindOfInput(text.substr(0, n), false), K::Text) << n;
        EXPECT_EQ(KindOfInput(text, false), K::Gpx);
    }
}

}  // namespace
}  // namespace norvane
