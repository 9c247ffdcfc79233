// norvane-cli's command line: a subcommand for each row of the command table, and the settings,
// operands and input of the one given.

#include "cli/command_line.h"

#include "calc/choice_table.h"
#include "calc/distance_units.h"
#include "calc/geodesic_methods.h"
#include "calc/geometry_tools.h"
#include "calc/point_formats.h"

#include <cstdio>

namespace norvane {

namespace {

// The units are listed with blanks, the other choices with commas, as they always were.
constexpr char UnitSeparator[] = " ";
constexpr char NameSeparator[] = ", ";

// What an option's help and its usage error list: the table's names joined by `separator`
// and its index range.
template <typename Row, std::size_t N>
std::string NamesOrRange(const std::array<Row, N>& table, const char* separator)
{
    // The range follows the table's size, so a table of three rows ends in "or 0-2" and a new row
    // needs no change here.
    return JoinedCliNames(table, separator) + " or 0-" + std::to_string(N - 1);
}

template <typename Row, std::size_t N>
std::string OptionHelp(const char* what, const std::array<Row, N>& table, const char* separator,
                       const char* defaultName)
{
    // `defaultName` is only printed. The caller must pass the name that the subcommand's value
    // really starts with, or the help will announce another default.
    return std::string(what) + ": " + JoinedCliNames(table, separator) + ", or 0-" + std::to_string(N - 1) +
           " (default " + defaultName + ")";
}

}  // namespace

// Prints one line to stderr, with the hint in brackets if there is one, and returns the usage exit
// status, so a caller can report and leave in a single return statement.
int UsageError(const std::string& message, const std::string& hint)
{
    if (hint.empty()) {
        std::fprintf(stderr, "norvane-cli: %s\n", message.c_str());
    } else {
        std::fprintf(stderr, "norvane-cli: %s (%s)\n", message.c_str(), hint.c_str());
    }
    return ExitUsage;
}

// One subcommand and the values CLI11 parses into; a command without an option keeps its default.
struct CommandLine::Subcommand {
    // Points at the row in the command table, which must therefore outlive this object.
    const CommandRow* row = nullptr;
    // Owned by the parent CLI::App, which has to exist for as long as Read may be called.
    CLI::App* app = nullptr;
    bool tsv = false;
    bool bare = false;
    std::string input;
    // The defaults are names, not indices, and go through the same reading in Read as a typed
    // value. A command without the option thus ends up with row 0.
    std::string units = DistanceUnits[0].cliName;
    std::string method = GeodesicMethods[0].cliName;
    std::string format = PointFormats[0].cliName;
    std::vector<std::string> operands;
    ExchangeOptions exchange;
    // Stays empty for a command whose row has no hook; Read tests for that before calling it.
    OwnOptionsReader own;
};

// Only declares the subcommands. The application has to parse its arguments after this and before
// Read, which picks up the values CLI11 has stored by then.
CommandLine::CommandLine(CLI::App& app)
{
    const std::string unitsHelp = OptionHelp("unit", DistanceUnits, UnitSeparator, DistanceUnits[0].cliName);
    const std::string inOutUnitsHelp =
        OptionHelp("unit of the distances in and out", DistanceUnits, UnitSeparator, GeometryCliUnits);
    const std::string methodHelp =
        OptionHelp("method", GeodesicMethods, NameSeparator, GeodesicMethods[0].cliName);
    const std::string formatHelp =
        OptionHelp("result notation", PointFormats, NameSeparator, PointFormats[0].cliName);
    const std::string degreesFormatHelp =
        OptionHelp("result notation", PointFormats, NameSeparator, GeometryCliFormat);

    for (const CommandRow& row : CommandTable()) {
        // CLI11 keeps the addresses of the values: each subcommand's stay where they are.
        auto s = std::make_unique<Subcommand>();
        s->row = &row;
        s->app = app.add_subcommand(row.name, row.summary);
        CLI::App* command = s->app;
        // `options` is a set of bits, and each test below adds the options its bit stands for.
        if (row.options & RequestOptions) {
            command->add_flag("--tsv", s->tsv,
                              "one TAB-separated line per request; failures as ERROR<TAB>message");
            command->add_flag("--bare", s->bare,
                              "--tsv with bare number fields: no unit text, no degree sign");
            command
                ->add_option("-i,--input", s->input,
                             "read the requests from FILE, one a line (- is standard input)")
                ->type_name("FILE");
        }
        if (row.options & UnitsOption) command->add_option("--units", s->units, unitsHelp)->type_name("U");
        if (row.options & InOutUnitsOption) {
            // Replaces the default before parsing, to agree with the one named in inOutUnitsHelp.
            // A row may have this bit or UnitsOption but not both, since CLI11 throws when
            // "--units" is added twice to one command.
            s->units = GeometryCliUnits;
            command->add_option("--units", s->units, inOutUnitsHelp)->type_name("U");
        }
        if (row.options & MethodOption)
            command->add_option("--method", s->method, methodHelp)->type_name("M");
        if (row.options & FormatOption)
            command->add_option("--format", s->format, formatHelp)->type_name("F");
        if (row.options & DegreesFormatOption) {
            // As with the units above: this default must match degreesFormatHelp, and the bit
            // excludes FormatOption because both add "--format".
            s->format = GeometryCliFormat;
            command->add_option("--format", s->format, degreesFormatHelp)->type_name("F");
        }
        // Called for every command, with the two bits passed on as flags.
        AddExchangeOptions(*command, s->exchange, (row.options & PointFileOptions) != 0,
                           (row.options & GpxInput) != 0);
        // The hook adds the command's own options now and returns the reader that Read calls once
        // they have been parsed.
        if (row.hook != nullptr) s->own = row.hook(row, *command);
        if (row.form != OperandForm::None) {
            command->add_option(row.operands, s->operands, row.operandHelp)->type_name("");
        }
        command->footer(row.example + "\n" + (row.tsvFields.empty() ? "" : row.tsvFields + "\n"));
        subcommands_.push_back(std::move(s));
    }
}

// Defined here because destroying the unique_ptrs needs the complete Subcommand type.
CommandLine::~CommandLine() = default;

// Finds the subcommand that was parsed and fills `requests` from it. Any return other than
// ContinueWithRequests is an exit status, and `requests` may then be only partly filled.
int CommandLine::Read(CommandRequests& requests) const
{
    for (const std::unique_ptr<Subcommand>& s : subcommands_) {
        if (!s->app->parsed()) continue;
        const CommandRow& row = *s->row;
        RequestSettings& settings = requests.settings;
        requests.row = &row;
        // Replaces the settings as a whole, so it has to come before the assignments that follow.
        settings = SettingsOf(row);
        // --bare implies --tsv, so giving it alone is enough.
        settings.tsv = s->tsv || s->bare;
        settings.bare = s->bare;
        // The messages list the values, so they need no pointer to the help.
        if (!ReadChoice(DistanceUnits, s->units, settings.units)) {
            return UsageError(
                "--units: unknown unit '" + s->units + "'; use " + NamesOrRange(DistanceUnits, UnitSeparator),
                "");
        }
        if (!ReadChoice(GeodesicMethods, s->method, settings.method)) {
            return UsageError("--method: unknown method '" + s->method + "'; use " +
                                  NamesOrRange(GeodesicMethods, NameSeparator),
                              "");
        }
        if (!ReadChoice(PointFormats, s->format, settings.format)) {
            return UsageError("--format: unknown format '" + s->format + "'; use " +
                                  NamesOrRange(PointFormats, NameSeparator),
                              "");
        }
        std::vector<std::string>& operands = requests.operands;
        // A copy, so the joining below leaves the parsed values as they were.
        operands = s->operands;
        if (s->own) {
            // The command's own reader runs before the operands are checked and may change them,
            // so the count below applies to what it leaves.
            const int status = s->own(settings, operands);
            if (status != ContinueWithRequests) return status;
        }
        switch (row.form) {
            case OperandForm::None:
            case OperandForm::EachOne: break;
            case OperandForm::OneRequest:
                // No operands at all is accepted, as the requests then come from lines. With a
                // fieldCount of 3, none or three operands pass, while two or four are refused.
                if (!operands.empty() && operands.size() != row.fieldCount) {
                    return UsageError(row.name + " takes " + row.takes + " or none to read lines",
                                      "see norvane-cli " + row.name + " --help");
                }
                break;
            case OperandForm::TemplateAndValues:
                // The first operand is the template and the rest become one text: T, "A=1", "B=2"
                // turn into T and "A=1 B=2". `values` is built before the resize, which drops the
                // operands after the second. With a template alone the resize adds an empty second
                // field, so that both fields exist.
                if (!operands.empty()) {
                    std::string values;
                    for (std::size_t i = 1; i < operands.size(); ++i) {
                        if (i > 1) values += ' ';
                        values += operands[i];
                    }
                    operands.resize(2);
                    operands[1] = values;
                }
                break;
            case OperandForm::OneSet:
                if (!operands.empty()) {
                    // The set as a line would hold it.
                    std::string joined;
                    // Operands a, b and c become one operand with TABs between them. The joined
                    // text is complete before assign replaces the operands it was made from.
                    for (std::size_t i = 0; i < operands.size(); ++i) {
                        if (i != 0) joined += '\t';
                        joined += operands[i];
                    }
                    operands.assign(1, joined);
                }
                break;
        }
        requests.inputPath = s->input;
        requests.exchange = s->exchange;
        // Checked last because it looks at the settings, which the choices and the command's own
        // reader have completed by now.
        if (const std::string error = ExchangeUsageError(settings, s->exchange); !error.empty()) {
            return UsageError(error, "see norvane-cli " + row.name + " --help");
        }
        return ContinueWithRequests;
    }
    // Not reached: the application requires one subcommand.
    return UsageError("no command given");
}

}  // namespace norvane
