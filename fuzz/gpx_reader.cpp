// The GPX reader on any bytes: never a crash, and the same points, refusal and line whether the
// document comes whole or in pieces of the sizes the first byte picks; and KindOfInput, asked
// along the bytes as they arrive, never changes its mind once it has decided.

#include "exchange/gpx_reader.h"
#include "fuzz/fuzz_support.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace norvane;

namespace {

struct Reading {
    std::vector<GpxPoint> points;
    std::string error;
    unsigned long line = 0;
};

Reading Read(std::string_view document, std::size_t piece)
{
    Reading r;
    GpxReader reader;
    std::size_t at = 0;
    bool accepted = true;
    do {
        const std::size_t size = piece < document.size() - at ? piece : document.size() - at;
        accepted = reader.Feed(document.data() + at, size, at + size == document.size());
        for (GpxPoint& p : reader.Points()) r.points.push_back(std::move(p));
        reader.Points().clear();
        at += size;
    } while (accepted && at < document.size());
    r.error = reader.Error();
    r.line = reader.ErrorLine();
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::size_t piece = 1 + data[0] % 23;
    const std::string_view document(reinterpret_cast<const char*>(data) + 1, size - 1);

    const Reading whole = Read(document, document.size() + 1);
    const Reading cut = Read(document, piece);
    NORVANE_FUZZ_CHECK(cut.error == whole.error);
    NORVANE_FUZZ_CHECK(cut.line == whole.line);
    NORVANE_FUZZ_CHECK(cut.points.size() == whole.points.size());
    for (std::size_t i = 0; i < cut.points.size(); ++i) {
        NORVANE_FUZZ_CHECK(cut.points[i].name == whole.points[i].name);
        NORVANE_FUZZ_CHECK(cut.points[i].name.size() <= 4096);
        NORVANE_FUZZ_CHECK(cut.points[i].latText == whole.points[i].latText);
        NORVANE_FUZZ_CHECK(cut.points[i].lonText == whole.points[i].lonText);
        NORVANE_FUZZ_CHECK(cut.points[i].error == whole.points[i].error);
        NORVANE_FUZZ_CHECK(cut.points[i].line == whole.points[i].line);
    }

    const InputKind final = KindOfInput(document, true);
    NORVANE_FUZZ_CHECK(final != InputKind::Undecided);
    InputKind decided = InputKind::Undecided;
    const std::size_t checked = document.size() < 256 ? document.size() : 256;
    for (std::size_t n = 0; n <= checked; ++n) {
        const InputKind kind = KindOfInput(document.substr(0, n), false);
        if (decided != InputKind::Undecided) NORVANE_FUZZ_CHECK(kind == decided);
        decided = kind;
    }
    if (decided != InputKind::Undecided) NORVANE_FUZZ_CHECK(decided == final);
    return 0;
}
