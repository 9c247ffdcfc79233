// The GPX reader on Expat: the element path tracked in callbacks, points queued as they end.

#include "exchange/gpx_reader.h"

#include "core/ascii.h"

#include <expat.h>

#include <charconv>
#include <cmath>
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
    int depth = 0;      // of the element now open; the root is 1
    std::string space;  // the root's namespace
    bool inRoute = false;
    int pointDepth = 0;  // of the wpt or rtept being read, 0 outside one
    bool inName = false;
    GpxPoint point;
    std::size_t silentBytes = 0;

    void Refuse(std::string message)
    {
        if (error.empty()) error = std::move(message);
        XML_StopParser(parser, XML_FALSE);
    }

    bool InGpx(const QualifiedName& name, std::string_view local) const
    {
        return name.local == local && name.space == space;
    }

    void BeginPoint(const XML_Char** attributes)
    {
        point = GpxPoint{};
        point.line = static_cast<unsigned long>(XML_GetCurrentLineNumber(parser));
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
        if (s.point.name.size() + size > MaxNameBytes) {
            if (s.point.error.empty()) s.point.error = "Name longer than 4096 bytes";
            return;
        }
        s.point.name.append(text, size);
    }

    static void OnOther(void* data, const XML_Char*, int) { static_cast<State*>(data)->silentBytes = 0; }

    static void OnEntityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                    const XML_Char*, const XML_Char*, const XML_Char*)
    {
        static_cast<State*>(data)->Refuse("entity declarations are not allowed");
    }
};

bool LooksLikeXml(std::string_view prefix)
{
    if (prefix.substr(0, 3) == "\xEF\xBB\xBF") prefix.remove_prefix(3);
    while (!prefix.empty() && ascii::IsSpace(prefix.front())) prefix.remove_prefix(1);
    return !prefix.empty() && prefix.front() == '<';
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
}

GpxReader::~GpxReader()
{
    if (state_->parser != nullptr) XML_ParserFree(state_->parser);
}

bool GpxReader::Feed(const char* data, std::size_t size, bool last)
{
    if (!error_.empty()) return false;
    State& s = *state_;
    do {
        const std::size_t piece = size < PieceSize ? size : PieceSize;
        const bool final = last && piece == size;
        s.silentBytes += piece;
        const XML_Status status =
            XML_Parse(s.parser, data, static_cast<int>(piece), final ? XML_TRUE : XML_FALSE);
        if (status != XML_STATUS_OK || (!s.error.empty())) {
            errorLine_ = static_cast<unsigned long>(XML_GetCurrentLineNumber(s.parser));
            if (!s.error.empty()) {
                error_ = s.error;
            } else {
                error_ = std::string("malformed XML: ") + XML_ErrorString(XML_GetErrorCode(s.parser));
            }
            return false;
        }
        if (s.silentBytes > MaxSilentBytes) {
            errorLine_ = static_cast<unsigned long>(XML_GetCurrentLineNumber(s.parser));
            error_ = "a piece of markup longer than 1 MiB";
            return false;
        }
        data += piece;
        size -= piece;
    } while (size > 0);
    return true;
}

}  // namespace norvane
