// The GPX reader on Expat: the element path tracked in callbacks, points queued as they end.

#include "exchange/gpx_reader.h"

#include "core/ascii.h"

#include <expat.h>

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace norvane {

namespace {

constexpr char NamespaceSeparator = '\x01';  // never in a name or namespace, so splitting is exact
constexpr int MaxDepth = 256;                // geocaching.com files nest 6 deep
// The most Expat is given at once, and the most it may take in without a single event: a
// start tag, comment or attribute that long is refused instead of buffered whole (Expat keeps
// an unfinished piece of markup in memory, and before 2.6 reparses it with each piece fed).
constexpr std::size_t PieceSize = 64 * 1024;
constexpr std::size_t MaxSilentBytes = 1024 * 1024;
constexpr std::size_t MaxNameBytes = 4096;

constexpr bool IsXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Windows-1252 from 0x80 to 0x9F (0xA0 to 0xFF are ISO-8859-1's); -1 where the code page has
// no character, as the Unicode Consortium's mapping file and iconv have it.
constexpr int Windows1252High[32] = {
    0x20AC, -1,     0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, -1,     0x017D, -1,      // 0x88
    -1,     0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, -1,     0x017E, 0x0178,  // 0x98
};

// ISO-8859-15 is ISO-8859-1 but for these eight bytes (the euro sign, the French and Finnish
// letters).
struct ByteChange {
    unsigned char byte;
    int code;
};
constexpr ByteChange Latin9Changes[] = {
    {0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
    {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178},
};

bool SameNameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ascii::ToLower(a[i]) != ascii::ToLower(b[i])) return false;
    }
    return true;
}

bool NamedOneOf(std::string_view name, std::initializer_list<std::string_view> names)
{
    for (const std::string_view n : names) {
        if (SameNameIgnoringCase(name, n)) return true;
    }
    return false;
}

// Expat reads UTF-8, UTF-16, ISO-8859-1 and US-ASCII itself; the single-byte encodings of older
// GPX writers are given to it here as tables (names as IANA registers them, and their aliases).
int OnUnknownEncoding(void*, const XML_Char* name, XML_Encoding* info)
{
    const std::string_view encoding(name);
    const bool windows1252 = NamedOneOf(encoding, {"windows-1252", "cp1252", "x-cp1252"});
    const bool latin9 =
        NamedOneOf(encoding, {"ISO-8859-15", "ISO_8859-15", "ISO8859-15", "latin-9", "latin9", "l9"});
    if (!windows1252 && !latin9) return XML_STATUS_ERROR;
    for (int i = 0; i < 256; ++i) info->map[i] = i;
    if (windows1252) {
        for (int i = 0; i < 32; ++i) info->map[0x80 + i] = Windows1252High[i];
    } else {
        for (const ByteChange& change : Latin9Changes) info->map[change.byte] = change.code;
    }
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

// The first general entity reference in a piece of markup other than XML's five, "" when none.
std::string_view UndefinedEntityIn(std::string_view markup)
{
    for (std::size_t at = markup.find('&'); at != std::string_view::npos; at = markup.find('&', at + 1)) {
        if (at + 1 < markup.size() && markup[at + 1] == '#') continue;  // a character reference
        const std::size_t end = markup.find(';', at);
        const std::string_view name =
            markup.substr(at + 1, end == std::string_view::npos ? end : end - at - 1);
        if (name != "amp" && name != "lt" && name != "gt" && name != "quot" && name != "apos") return name;
    }
    return {};
}

// An element's name from Expat in namespace mode: "uri<sep>local", or "local" outside any.
struct QualifiedName {
    std::string_view space;
    std::string_view local;
};

QualifiedName Split(const XML_Char* name)
{
    const std::string_view text(name);
    const std::size_t cut = text.find(NamespaceSeparator);
    if (cut == std::string_view::npos) return {{}, text};
    return {text.substr(0, cut), text.substr(cut + 1)};
}

// An xsd:decimal (optional sign, digits with at most one point, no exponent), read in the "C"
// locale. Returns false for anything else.
bool ReadDecimal(std::string_view text, double& value)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0, points = 0;
    for (std::size_t k = i; k < text.size(); ++k) {
        if (ascii::IsDigit(text[k])) {
            ++digits;
        } else if (text[k] == '.') {
            ++points;
        } else {
            return false;
        }
    }
    if (digits == 0 || points > 1) return false;
    const std::size_t start = text[0] == '+' ? 1 : 0;
    const std::from_chars_result r = std::from_chars(text.data() + start, text.data() + text.size(), value);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(value);
}

}  // namespace

struct GpxReader::State {
    XML_Parser parser = nullptr;
    std::vector<GpxPoint>* points = nullptr;
    std::string error;  // a refusal of our own, which Expat reports as "aborted"
    unsigned long errorLine = 0;
    int depth = 0;      // of the element now open; the root is 1
    std::string space;  // the root's namespace
    bool inRoute = false;
    int pointDepth = 0;  // of the wpt or rtept being read, 0 outside one
    bool inName = false;
    GpxPoint point;
    bool nameTooLong = false;
    std::size_t silentBytes = 0;
    // Set when the document has a DTD: one that names an external subset (never read) or a
    // parameter entity makes Expat leave undeclared entities unchecked, passing over a reference
    // in an attribute without a word, so start tags are searched for them here.
    bool entitiesUnchecked = false;
    bool copyingMarkup = false;
    std::string markup;            // the raw start tag, while copyingMarkup
    unsigned long lineOffset = 0;  // of the white space before the document, which Expat never sees

    unsigned long Line() const
    {
        return lineOffset + static_cast<unsigned long>(XML_GetCurrentLineNumber(parser));
    }

    void Refuse(std::string message)
    {
        if (error.empty()) {
            error = std::move(message);
            errorLine = Line();
        }
        XML_StopParser(parser, XML_FALSE);
    }

    void RefuseEntity(std::string_view name)
    {
        Refuse("undefined entity &" + std::string(name) + "; (no DTD is read)");
    }

    bool InGpx(const QualifiedName& name, std::string_view local) const
    {
        return name.local == local && name.space == space;
    }

    void BeginPoint(const XML_Char** attributes)
    {
        point = GpxPoint{};
        nameTooLong = false;
        point.line = Line();
        bool haveLat = false, haveLon = false;
        for (const XML_Char** a = attributes; a[0] != nullptr; a += 2) {
            const std::string_view name(a[0]);
            if (name == "lat") {
                point.latText = std::string(Trimmed(a[1]));
                haveLat = true;
            } else if (name == "lon") {
                point.lonText = std::string(Trimmed(a[1]));
                haveLon = true;
            }
        }
        if (!haveLat || !haveLon) {
            point.error = !haveLat ? "No lat attribute" : "No lon attribute";
        } else if (!ReadDecimal(point.latText, point.lat)) {
            point.error = "Cannot read lat \"" + point.latText + '"';
        } else if (!ReadDecimal(point.lonText, point.lon)) {
            point.error = "Cannot read lon \"" + point.lonText + '"';
        } else if (point.lat == 0.0 && point.lon == 0.0) {
            point.error = "No coordinates";
        } else if (std::fabs(point.lat) > 90.0) {
            point.error = "lat \"" + point.latText + "\" beyond 90 degrees";
        } else if (std::fabs(point.lon) > 180.0) {
            point.error = "lon \"" + point.lonText + "\" beyond 180 degrees";
        }
        pointDepth = depth;
    }

    void EndPoint()
    {
        // The name was cut at MaxNameBytes wherever its pieces ended: cut back to a whole
        // character, so the same document always reads the same.
        if (nameTooLong) {
            std::size_t start = point.name.size();
            while (start > 0 && (static_cast<unsigned char>(point.name[start - 1]) & 0xC0) == 0x80) --start;
            if (start > 0) {
                const auto lead = static_cast<unsigned char>(point.name[start - 1]);
                const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
                if (start - 1 + length > point.name.size()) point.name.resize(start - 1);
            }
        }
        const std::string_view name = Trimmed(point.name);
        if (name.size() != point.name.size()) point.name = std::string(name);
        points->push_back(std::move(point));
        point = GpxPoint{};
        pointDepth = 0;
    }

    static void OnStart(void* data, const XML_Char* element, const XML_Char** attributes)
    {
        State& s = *static_cast<State*>(data);
        s.silentBytes = 0;
        if (s.entitiesUnchecked) {
            s.markup.clear();
            s.copyingMarkup = true;
            XML_DefaultCurrent(s.parser);
            s.copyingMarkup = false;
            const std::string_view entity = UndefinedEntityIn(s.markup);
            if (!entity.empty()) return s.RefuseEntity(entity);
        }
        if (++s.depth > MaxDepth) return s.Refuse("elements nested more than 256 deep");
        const QualifiedName name = Split(element);
        if (s.depth == 1) {
            if (name.local != "gpx") {
                return s.Refuse("not a GPX document: its root element is " + std::string(name.local));
            }
            s.space = std::string(name.space);
        } else if (s.depth == 2) {
            if (s.InGpx(name, "wpt")) s.BeginPoint(attributes);
            s.inRoute = s.InGpx(name, "rte");
        } else if (s.depth == 3 && s.inRoute && s.InGpx(name, "rtept")) {
            s.BeginPoint(attributes);
        } else if (s.pointDepth != 0 && s.depth == s.pointDepth + 1 && s.InGpx(name, "name")) {
            s.inName = true;
        }
    }

    static void OnEnd(void* data, const XML_Char*)
    {
        State& s = *static_cast<State*>(data);
        s.silentBytes = 0;
        if (s.depth == s.pointDepth) s.EndPoint();
        if (s.depth == 2) s.inRoute = false;
        s.inName = false;
        --s.depth;
    }

    static void OnText(void* data, const XML_Char* text, int length)
    {
        State& s = *static_cast<State*>(data);
        s.silentBytes = 0;
        if (!s.inName || length <= 0) return;
        const std::size_t size = static_cast<std::size_t>(length);
        const std::size_t room = MaxNameBytes - s.point.name.size();
        if (size > room) {
            if (s.point.error.empty()) s.point.error = "Name longer than 4096 bytes";
            s.nameTooLong = true;
        }
        s.point.name.append(text, size < room ? size : room);
    }

    static void OnOther(void* data, const XML_Char* text, int length)
    {
        State& s = *static_cast<State*>(data);
        s.silentBytes = 0;
        if (s.copyingMarkup && length > 0) s.markup.append(text, static_cast<std::size_t>(length));
    }

    // A reference to an entity Expat has no declaration of, in content, where it may not check.
    static void OnSkippedEntity(void* data, const XML_Char* name, int isParameterEntity)
    {
        if (isParameterEntity == 0) static_cast<State*>(data)->RefuseEntity(name);
    }

    static void OnDoctype(void* data, const XML_Char*, const XML_Char* systemId, const XML_Char*,
                          int hasInternalSubset)
    {
        State& s = *static_cast<State*>(data);
        s.silentBytes = 0;
        if (systemId != nullptr || hasInternalSubset != 0) s.entitiesUnchecked = true;
    }

    static void OnEntityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                    const XML_Char*, const XML_Char*, const XML_Char*)
    {
        static_cast<State*>(data)->Refuse("entity declarations are not allowed");
    }
};

InputKind KindOfInput(std::string_view prefix, bool whole)
{
    const InputKind unfinished = whole ? InputKind::Text : InputKind::Undecided;
    // The characters after a byte order mark, those beyond ASCII as 0x80 (none of them matters).
    std::size_t at = 0;
    int unit = 1;  // bytes per character; 2 for UTF-16, -2 for UTF-16 big-endian
    if (prefix.substr(0, 3) == "\xEF\xBB\xBF") {
        at = 3;
    } else if (prefix.substr(0, 2) == "\xFF\xFE") {
        at = 2;
        unit = 2;
    } else if (prefix.substr(0, 2) == "\xFE\xFF") {
        at = 2;
        unit = -2;
    } else if (prefix.size() < 3 && std::string_view("\xEF\xBB\xBF").substr(0, prefix.size()) == prefix) {
        return unfinished;
    } else if (prefix == "\xFF" || prefix == "\xFE") {
        return unfinished;
    }
    std::string text;
    for (; unit == 1 ? at < prefix.size() : at + 1 < prefix.size(); at += unit == 1 ? 1 : 2) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(prefix[k]); };
        const unsigned code = unit == 1   ? byte(at)
                              : unit == 2 ? byte(at) | byte(at + 1) << 8
                                          : byte(at) << 8 | byte(at + 1);
        text += code < 0x80 ? static_cast<char>(code) : '\x80';
    }
    std::size_t i = 0;
    while (i < text.size() && IsXmlSpace(text[i])) ++i;
    if (i == text.size()) return unfinished;
    if (text[i] != '<') return InputKind::Text;
    const std::string_view tag = std::string_view(text).substr(i + 1);
    if (!tag.empty() && tag[0] == '?') {
        // The XML declaration: "<?xml" and white space.
        constexpr std::string_view Declaration = "?xml";
        const std::size_t have = tag.size() < Declaration.size() ? tag.size() : Declaration.size();
        if (tag.substr(0, have) != Declaration.substr(0, have)) return InputKind::Text;
        if (tag.size() <= Declaration.size()) return unfinished;
        return IsXmlSpace(tag[Declaration.size()]) ? InputKind::Gpx : InputKind::Text;
    }
    // A gpx start tag, with or without a namespace prefix: "<gpx ", "<gpx>", "<g:gpx ".
    std::size_t end = 0;
    while (end < tag.size() &&
           (ascii::IsLetter(tag[end]) || ascii::IsDigit(tag[end]) || tag[end] == '-' || tag[end] == '_' ||
            tag[end] == '.' || tag[end] == ':' || tag[end] == '\x80')) {
        ++end;
    }
    if (end == tag.size()) return unfinished;
    const std::string_view name = tag.substr(0, end);
    const std::size_t colon = name.find(':');
    const std::string_view local = colon == std::string_view::npos ? name : name.substr(colon + 1);
    const bool prefixOk =
        colon == std::string_view::npos || (colon > 0 && local.find(':') == std::string_view::npos);
    const char after = tag[end];
    return prefixOk && local == "gpx" && (IsXmlSpace(after) || after == '>' || after == '/')
               ? InputKind::Gpx
               : InputKind::Text;
}

GpxReader::GpxReader() : state_(std::make_unique<State>())
{
    State& s = *state_;
    s.points = &points_;
    s.parser = XML_ParserCreateNS(nullptr, NamespaceSeparator);
    if (s.parser == nullptr) {
        error_ = "out of memory";
        return;
    }
    XML_SetUserData(s.parser, &s);
    XML_SetElementHandler(s.parser, State::OnStart, State::OnEnd);
    XML_SetCharacterDataHandler(s.parser, State::OnText);
    // Setting a default handler also stops Expat from expanding internal entities; the
    // declaration handler refuses any document that declares one; parameter entities and the
    // external subset are never read (Expat's default, set again to say so), and no handler for
    // external entities exists, so no file or address named in a document is ever opened.
    XML_SetDefaultHandler(s.parser, State::OnOther);
    XML_SetEntityDeclHandler(s.parser, State::OnEntityDeclaration);
    XML_SetParamEntityParsing(s.parser, XML_PARAM_ENTITY_PARSING_NEVER);
    // What those leave unread may hold declarations, so Expat lets a reference to an undeclared
    // entity pass: it is refused here instead (its text would otherwise vanish from a name or a
    // coordinate).
    XML_SetSkippedEntityHandler(s.parser, State::OnSkippedEntity);
    XML_SetStartDoctypeDeclHandler(s.parser, State::OnDoctype);
    XML_SetUnknownEncodingHandler(s.parser, OnUnknownEncoding, nullptr);
}

GpxReader::~GpxReader()
{
    if (state_->parser != nullptr) XML_ParserFree(state_->parser);
}

bool GpxReader::Feed(const char* data, std::size_t size, bool last)
{
    if (!error_.empty()) return false;
    if (started_) return FeedParser(data, size, last);
    // White space before the document is passed over here, so a document that begins with blank
    // lines (pasted, or sent after them) still reads; Expat refuses it before an XML declaration.
    // The byte order mark goes to Expat, which tells UTF-16 by it. Until the first character
    // only a piece of a mark or of a UTF-16 character is kept, so memory stays bounded.
    std::string joined;
    std::string_view bytes(data, size);
    if (!head_.empty()) {
        joined = head_ + std::string(bytes);
        bytes = joined;
        head_.clear();
    }
    constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF", Utf16LittleMark = "\xFF\xFE",
                               Utf16BigMark = "\xFE\xFF";
    if (mark_.empty()) {
        if (!last && bytes.size() < 3 &&
            (Utf8Mark.substr(0, bytes.size()) == bytes || bytes == "\xFF" || bytes == "\xFE")) {
            head_ = std::string(bytes);
            return true;
        }
        for (const std::string_view mark : {Utf8Mark, Utf16LittleMark, Utf16BigMark}) {
            if (bytes.substr(0, mark.size()) == mark) mark_ = std::string(mark);
        }
        if (mark_.empty()) mark_ = "none";
        if (mark_ != "none") bytes.remove_prefix(mark_.size());
    }
    const bool little = mark_ == Utf16LittleMark, big = mark_ == Utf16BigMark;
    const std::size_t unit = little || big ? 2 : 1;
    std::size_t at = 0;
    for (; at + unit <= bytes.size(); at += unit) {
        char c = bytes[at];
        if (little) c = bytes[at + 1] == '\0' ? bytes[at] : 'x';
        if (big) c = bytes[at] == '\0' ? bytes[at + 1] : 'x';
        if (!IsXmlSpace(c)) break;
        // Expat's count: CR LF, CR and LF each end a line.
        if (c == '\r' || (c == '\n' && !afterCarriageReturn_)) ++state_->lineOffset;
        afterCarriageReturn_ = c == '\r';
    }
    bytes.remove_prefix(at);
    if (bytes.size() < unit && !last) {
        head_ = std::string(bytes);  // nothing but white space yet, or half a UTF-16 character
        return true;
    }
    started_ = true;
    if (mark_ != "none" && !FeedParser(mark_.data(), mark_.size(), false)) return false;
    return FeedParser(bytes.data(), bytes.size(), last);
}

bool GpxReader::FeedParser(const char* data, std::size_t size, bool last)
{
    State& s = *state_;
    do {
        const std::size_t piece = size < PieceSize ? size : PieceSize;
        const bool final = last && piece == size;
        s.silentBytes += piece;
        const XML_Status status =
            XML_Parse(s.parser, data, static_cast<int>(piece), final ? XML_TRUE : XML_FALSE);
        if (status != XML_STATUS_OK || (!s.error.empty())) {
            if (!s.error.empty()) {
                errorLine_ = s.errorLine;
                error_ = s.error;
            } else {
                errorLine_ = s.Line();
                error_ = std::string("malformed XML: ") + XML_ErrorString(XML_GetErrorCode(s.parser));
            }
            return false;
        }
        if (s.silentBytes > MaxSilentBytes) {
            errorLine_ = s.Line();
            error_ = "a piece of markup longer than 1 MiB";
            return false;
        }
        data += piece;
        size -= piece;
    } while (size > 0);
    return true;
}

}  // namespace norvane
