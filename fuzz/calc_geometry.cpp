// The Geometry page's calculation on a request line
// "tool<TAB>units<TAB>format<TAB>INPUT1<TAB>...<TAB>INPUT6" (indexes as any int): it skips
// exactly when a required input is empty, fails with a message and nothing else, or answers
// with the tool's number of fields and rows whose points read back in range. The solvers'
// iterations are bounded, so every input ends.

#include "calc/choice_table.h"
#include "calc/geometry_calc.h"
#include "calc/geometry_tools.h"
#include "core/coord_parser.h"
#include "fuzz/fuzz_support.h"

#include <string>

using namespace norvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string f[9];
    fuzz::SplitFields(fuzz::Text(data, size), f, 9);
    const int toolIndex = fuzz::ReadIndex(f[0]);
    const GeometryTool& tool = ChoiceOrFirst(GeometryTools, toolIndex);
    const std::string* inputs = f + 3;
    const GeometryResult r =
        CalculateGeometry(toolIndex, inputs, GeometryInputMax, fuzz::ReadIndex(f[1]), fuzz::ReadIndex(f[2]));

    bool anyEmpty = false;
    for (std::size_t i = 0; i < tool.inputCount; ++i) anyEmpty = anyEmpty || inputs[i].empty();
    if (tool.kind != GeometryToolKind::Centroid) {
        NORVANE_FUZZ_CHECK((r.status == CalcStatus::Skipped) == anyEmpty);
    }
    if (r.status != CalcStatus::Succeeded) {
        NORVANE_FUZZ_CHECK(r.fields.empty() && r.rowCount == 0);
        NORVANE_FUZZ_CHECK((r.status == CalcStatus::Failed) == !r.message.empty());
        return 0;
    }
    NORVANE_FUZZ_CHECK(r.fields.size() == tool.fieldCount);
    NORVANE_FUZZ_CHECK(r.rowCount <= 2);
    for (std::size_t i = 0; i < r.rowCount; ++i) {
        GeoPoint p;
        NORVANE_FUZZ_CHECK(Parse(p, r.rows[i].point));
        NORVANE_FUZZ_CHECK(p.lat >= -90 && p.lat <= 90 && p.lon >= -180 && p.lon <= 180);
        for (const std::string& value : r.rows[i].values) {
            NORVANE_FUZZ_CHECK(value.find("nan") == std::string::npos &&
                               value.find("inf") == std::string::npos);
        }
    }
    for (const GeometryField& field : r.fields) {
        NORVANE_FUZZ_CHECK(field.text.find('\t') == std::string::npos &&
                           field.text.find('\n') == std::string::npos);
    }
    return 0;
}
