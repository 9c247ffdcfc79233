// The hooks of norvane-cli's datum commands: datum's --from and --to, and the datums listing.

#include "cli/datum_commands.h"

#include "calc/datum_choices.h"
#include "cli/command_line.h"
#include "cli/output_buffer.h"

#include <memory>
#include <string>
#include <vector>

namespace norvane {

namespace {

// The refusal of a datum name, with the names nearest to it.
int UnknownDatum(const char* option, const std::string& text)
{
    const std::vector<int> nearest = NearestDatumChoices(text, 3);
    std::string names;
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        // The last name is joined with "or", the earlier ones with commas: three names read 'A',
        // 'B' or 'C', two read 'A' or 'B', and a single one gets no separator.
        if (i != 0) names += i + 1 == nearest.size() ? " or " : ", ";
        names += '\'';
        names += DatumChoiceName(nearest[i]);
        names += '\'';
    }
    return UsageError(std::string(option) + ": no datum is named '" + text + "'; nearest: " + names,
                      "norvane-cli datums lists all " + std::to_string(DatumChoiceCount()));
}

// Returns an exit status and not ContinueWithRequests, so the command ends after the list and no
// requests are read.
int ListDatums()
{
    OutputBuffer out(1);
    for (std::size_t i = 0; i < DatumChoiceCount(); ++i) {
        out.AppendInt(static_cast<long long>(i));
        out.Append('\t');
        out.Append(DatumChoiceName(static_cast<int>(i)));
        out.Append('\n');
    }
    out.Flush();
    // Asked only after Flush, so that a write error in the last buffered lines also turns the
    // status into a failure.
    return out.Failed() ? ExitFailedRequest : ExitOk;
}

}  // namespace

// Works in two steps: the options are added now, while the returned reader turns their texts into
// datum choices after parsing.
OwnOptionsReader DatumOptions(const CommandRow&, CLI::App& command)
{
    struct Values {
        std::string from, to;
    };
    // Shared ownership keeps the two strings alive after this function returns, since CLI11 writes
    // to them during parsing. The reader has to be kept until then. Copies of the reader, which
    // std::function must be able to make, all see the same strings.
    const auto values = std::make_shared<Values>();
    const std::string help = "index 0-" + std::to_string(DatumChoiceCount() - 1) +
                             " or name (see datums; case, blanks, - and _ aside)";
    command.add_option("--from", values->from, "source datum: " + help)->type_name("D")->required();
    command.add_option("--to", values->to, "target datum: " + help)->type_name("D")->required();
    return [values](RequestSettings& settings, std::vector<std::string>&) {
        // The source is checked before the target, so with two unknown names only --from is
        // reported. The usage status returned then ends the command.
        if (!ReadDatumChoice(values->from, settings.sourceDatum)) return UnknownDatum("--from", values->from);
        if (!ReadDatumChoice(values->to, settings.targetDatum)) return UnknownDatum("--to", values->to);
        return ContinueWithRequests;
    };
}

OwnOptionsReader DatumListing(const CommandRow&, CLI::App&)
{
    // The list is printed when the reader is called, not when the hook runs: hooks run while the
    // subcommands are being set up, before it is known which command was given.
    return [](RequestSettings&, std::vector<std::string>&) { return ListDatums(); };
}

}  // namespace norvane
