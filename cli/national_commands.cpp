// norvane-cli national: the options, the systems' list and the answers.
#include "cli/national_commands.h"

#include "calc/choice_table.h"
#include "calc/national_calc.h"
#include "calc/point_formats.h"
#include "cli/command_line.h"
#include "cli/output_buffer.h"
#include "cli/requests.h"
#include "core/c_number.h"
#include "core/geo_point.h"
#include "national/national_systems.h"
#include "national/national_transform.h"

#include <memory>
#include <string>
#include <vector>

namespace norvane {
namespace {

// Lets the national command choose one grid system and a direction, then turns each request's text
// into answer rows. NationalOptions registers the options and returns a reader that works on the
// parsed values: it refuses bad combinations, prints the list and ends, or stores the system's
// index and the direction in the settings. AnswerNational depends on those two settings, so the
// reader has to accept the options before a request is answered. The help text, the list and the
// error hints are built from the same NationalSystems table.
std::string SystemNames()
{
    std::size_t count = 0;
    const NationalSystem* systems = NationalSystems(count);
    std::string names;
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0) names += " ";
        names += systems[i].name;
    }
    return names;
}

// Prints one line per system with four columns split by TAB. The exit code comes from the buffer's
// failure flag, so a write error turns the listing into a failed request.
int ListSystems()
{
    OutputBuffer out(1);
    std::size_t count = 0;
    const NationalSystem* systems = NationalSystems(count);
    for (std::size_t i = 0; i < count; ++i) {
        const NationalSystem& system = systems[i];
        Message message;
        // May come back null; the area column then shows the message in English, so the system
        // still gets its full line.
        const NationalOperation* op = NationalOperationOf(system, message);
        out.Append(system.name);
        out.Append('\t');
        out.Append(system.listText);
        out.Append('\t');
        // Code 0 marks the entry that covers a range of codes, so this column and the area column
        // both use fixed texts for it, whatever op holds.
        out.Append(system.epsg != 0 ? "EPSG:" + std::to_string(system.epsg)
                                    : std::string("EPSG:31466-31469"));
        out.Append('\t');
        out.Append(system.epsg == 0 ? std::string("Germany, the zone whose central meridian is nearest")
                   : op != nullptr  ? op->area
                                    : EnglishText(message));
        out.Append('\n');
    }
    // Flushed by hand before Failed is read: a short list may sit in the buffer until now, and a
    // flush in the destructor would come too late for the exit code.
    out.Flush();
    return out.Failed() ? ExitFailedRequest : ExitOk;
}

}  // namespace

OwnOptionsReader NationalOptions(const CommandRow&, CLI::App& command)
{
    struct Values {
        std::string to, from;
        bool list = false;
    };
    // Shared ownership keeps the values alive after this function returns: the options write into
    // them during parsing, and the returned reader holds its own copy of the pointer.
    const auto values = std::make_shared<Values>();
    const std::string names = SystemNames() + ", or see --list";
    CLI::Option* to = command.add_option("--to", values->to, "WGS 84 texts to this grid: " + names);
    to->type_name("SYSTEM");
    CLI::Option* from =
        command.add_option("--from", values->from, "grid texts of this system to WGS 84: " + names);
    from->type_name("SYSTEM");
    // Refuses the two options together at parse time. Giving neither passes here and is caught by
    // the reader's check for an empty name.
    to->excludes(from);
    command.add_flag("--list", values->list, "list the systems: name, list text, EPSG code, area; and end");
    CLI::App* app = &command;
    return [values, app](RequestSettings& settings, std::vector<std::string>&) {
        const bool toGrid = !values->to.empty();
        // Grid texts are no waypoints: --gpx and --csv write the points of --from only, and the
        // systems' list has none at all.
        for (const char* points : {"--gpx", "--csv"}) {
            const CLI::Option* option = app->get_option_no_throw(points);
            if (option == nullptr || option->count() == 0) continue;
            if (values->list) {
                return UsageError(std::string("--list writes no points: ") + points + " is for --from",
                                  "see norvane-cli national --help");
            }
            if (toGrid) {
                return UsageError(std::string(points) + " writes WGS 84 points: use it with --from",
                                  "see norvane-cli national --help");
            }
        }
        // Comes before the name checks, so --list works without a system and wins over one that is
        // given.
        if (values->list) return ListSystems();
        const std::string& name = toGrid ? values->to : values->from;
        if (name.empty())
            return UsageError("national needs --to SYSTEM or --from SYSTEM",
                              "norvane-cli national --list lists the systems");
        std::size_t index = 0;
        if (!FindNationalSystemIndex(name, index)) {
            return UsageError(std::string(toGrid ? "--to" : "--from") + ": no system is named '" + name + "'",
                              "the systems: " + SystemNames());
        }
        // AnswerNational casts this back to an index and passes it straight on, so it is stored
        // only after the lookup has succeeded.
        settings.nationalSystem = static_cast<int>(index);
        settings.nationalToGrid = toGrid;
        // Grid texts are read with --from, never GPX waypoints.
        settings.readsGpx = toGrid;
        return ContinueWithRequests;
    };
}

void AnswerNational(const RequestSettings& settings, const std::string* fields, CalcAnswer& answer)
{
    const NationalResult r =
        CalculateNational(fields[0], static_cast<std::size_t>(settings.nationalSystem),
                          settings.nationalToGrid ? NationalDirection::ToGrid : NationalDirection::FromGrid);
    AnswerPart& part = answer.NewPart();
    if (r.status == CalcStatus::Skipped) return answer.Fail(std::string(EmptyInput));
    if (r.status != CalcStatus::Succeeded) return answer.Fail(r.message);
    // A negative accuracy stands for no figure: the Accuracy row is still added, with empty text.
    const std::string accuracy = r.accuracy >= 0.0 ? FormatFixed(r.accuracy, 3) : std::string();
    if (settings.nationalToGrid) {
        part.AddText("Grid", r.gridText, Everywhere);
        part.AddNumber("Easting", FormatFixed(r.easting, 3), "", Everywhere);
        part.AddNumber("Northing", FormatFixed(r.northing, 3), "", Everywhere);
    } else {
        GeoPoint point;
        point.lat = r.lat;
        point.lon = r.lon;
        const PointFormat& format = ChoiceOrFirst(PointFormats, settings.format);
        // The Place flag is what makes PointOutput::Write export this row's point; the rows of a
        // grid answer do not carry it.
        part.AddPoint("Point", format.write(point), point, Everywhere | Place);
    }
    part.AddText("Transformation", r.operationName, Everywhere);
    part.AddNumber("Accuracy", accuracy, "", Everywhere);
}

}  // namespace norvane
