#pragma once

// The GPX reader: GPX 1.0 and 1.1 documents read as they stream in, one point per wpt and rtept,
// in constant memory; nothing beyond XML's five predefined entities is ever expanded.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace norvane {

// One wpt or rtept of a document.
struct GpxPoint {
    // Its name element's text, white space at the ends trimmed; "" when none. A name longer than
    // 4096 bytes keeps its first 4096 bytes, cut back to a whole character.
    std::string name;
    double lat = 0.0;  // decimal degrees, read when `error` is empty
    double lon = 0.0;
    std::string latText;  // the lat and lon attributes as written, white space at the ends trimmed
    std::string lonText;
    // Empty for a usable point, else why it is not one: "No coordinates" for lat="0" lon="0"
    // (how some programs write a waypoint without a position), a missing or unreadable
    // attribute, a latitude beyond 90 or longitude beyond 180 degrees, a name too long.
    std::string error;
    unsigned long line = 0;  // the line of its start tag, from 1
};

// What an input is, by its first bytes.
enum class InputKind {
    Undecided,  // more bytes are needed to tell
    Gpx,        // an XML document to read as GPX
    Text,       // lines of text
};

// What an input that begins with `prefix` is: Gpx when, after an optional byte order mark (UTF-8,
// UTF-16 either way round) and white space, it starts with an XML declaration ("<?xml ") or a gpx
// start tag ("<gpx>", "<gpx ", with any namespace prefix: "<g:gpx "); Text for anything else
// ("<47.5, 8.25>" too); Undecided while `prefix` could still become either, unless `whole` says
// no more bytes follow.
InputKind KindOfInput(std::string_view prefix, bool whole);

// Reads one document fed in pieces of any size, the same whatever the pieces. White space before
// it is passed over (its lines counted). Its encoding is UTF-8, UTF-16 (by its byte order mark),
// or as its XML declaration says: ISO-8859-1, US-ASCII, windows-1252 or ISO-8859-15. The root
// element must be gpx, in any namespace (GPX 1.0, 1.1, or none) and with any prefix; wpt children of the root
// and rtept children of its rte elements in the root's namespace are the points, read with their name child;
// everything else (tracks, metadata, Groundspeak and GSAK extensions) is skipped. Refused: a document that is
// not well-formed XML, one whose root is not gpx, one declaring an entity (no DTD entity is ever expanded, so
// neither external files nor expansion bombs are reached), elements nested more than 256 deep, and a single
// piece of markup over 1 MiB, so memory stays bounded whatever the input.
class GpxReader {
public:
    GpxReader();
    ~GpxReader();
    GpxReader(const GpxReader&) = delete;
    GpxReader& operator=(const GpxReader&) = delete;

    // Reads the next `size` bytes; `last` with the final piece (which may be empty). The points
    // completed meanwhile are appended to Points(), which the caller empties as it pleases.
    // Returns false once the document is refused (every later call too): see Error and
    // ErrorLine.
    bool Feed(const char* data, std::size_t size, bool last);

    std::vector<GpxPoint>& Points() { return points_; }

    // Why the document was refused ("malformed XML: mismatched tag", "not a GPX document: its
    // root element is kml", "entity declarations are not allowed", "undefined entity &y; (no DTD is
    // read)" for a reference to an entity a DTD might declare, a document that ended early);
    // "" while it is not.
    const std::string& Error() const { return error_; }
    // The line the refusal points at, from 1.
    unsigned long ErrorLine() const { return errorLine_; }

    struct State;  // what the parser's callbacks share

private:
    bool FeedParser(const char* data, std::size_t size, bool last);

    std::unique_ptr<State> state_;
    // Until the document's first character: its byte order mark ("" unread, "none"), whether the
    // last blank was a CR, and the bytes not yet placed.
    bool started_ = false;
    std::string mark_;
    bool afterCarriageReturn_ = false;
    std::string head_;
    std::vector<GpxPoint> points_;
    std::string error_;
    unsigned long errorLine_ = 0;
};

}  // namespace norvane
