// RequestWriter: one request of a norvane-cli command answered, as a --tsv line or a readable block.

#include "cli/requests.h"

#include "cli/command_table.h"
#include "core/ascii.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace norvane {

namespace {

constexpr std::size_t LabelWidth = 17;

// Echoed input may hold a TAB or a line break (an operand can); as a blank it cannot
// break the one-line-per-request promise or the field count of --tsv.
void AppendEcho(OutputBuffer& out, std::string_view text)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\t' || c == '\n' || c == '\r') {
            out.Append(text.substr(start, i - start));
            out.Append(' ');
            start = i + 1;
        }
    }
    out.Append(text.substr(start));
}

// Where the first non-blank byte is; the line's size for a blank line.
std::size_t FirstNonBlank(const std::string& line)
{
    std::size_t first = 0;
    while (first < line.size() && ascii::IsSpace(line[first])) ++first;
    return first;
}

}  // namespace

RequestSettings SettingsOf(const CommandRow& row)
{
    RequestSettings settings;
    settings.row = &row;
    settings.fieldCount = row.fieldCount;
    settings.readsGpx = (row.options & GpxInput) != 0;
    return settings;
}

void AnswerRequest(const RequestSettings& settings, const std::string* fields, CalcAnswer& answer)
{
    answer.parts.clear();
    answer.succeeded = true;
    settings.row->answer(settings, fields, answer);
}

bool IsBlankOrComment(const std::string& line)
{
    const std::size_t first = FirstNonBlank(line);
    return first == line.size() || line[first] == '#';
}

std::string SplitRequestLine(const RequestSettings& settings, const std::string& line,
                             std::vector<std::string>& fields)
{
    const std::size_t count = settings.fieldCount;
    if (fields.size() < 2 || fields.size() < count) fields.resize(count < 2 ? 2 : count);
    if (count == 1) {
        fields[0] = line;
        return {};
    }
    if (settings.row->form == OperandForm::TemplateAndValues) {
        // The template, then everything after its TAB as the values (a TAB among them
        // separates like a blank); a template without variables needs none.
        const std::size_t tab = line.find('\t');
        fields[0].assign(line, 0, tab);
        if (tab == std::string::npos) {
            fields[1].clear();
        } else {
            fields[1].assign(line, tab + 1, std::string::npos);
        }
        return {};
    }
    const std::size_t got = 1 + static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t'));
    if (got != count) {
        return "Expected " + std::to_string(count) + " fields separated by TAB, got " + std::to_string(got);
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t end = line.find('\t', start);
        if (end == std::string::npos) end = line.size();
        fields[i].assign(line, start, end - start);
        start = end + 1;
    }
    return {};
}

std::string RequestText(const RequestSettings& settings, const std::string* fields)
{
    std::string text = fields[0];
    for (std::size_t i = 1; i < settings.fieldCount; ++i) {
        text += '\t';
        text += fields[i];
    }
    return text;
}

void RequestWriter::BeginBlock()
{
    if (last_ == Written::Block && !blankAfter_) out_.Append('\n');
    last_ = Written::Block;
}

void RequestWriter::Label(const std::string& label)
{
    out_.Append(label);
    for (std::size_t i = label.size(); i < LabelWidth; ++i) out_.Append(' ');
}

bool RequestWriter::Fail(const std::string& message)
{
    if (settings_.tsv) {
        out_.Append("ERROR\t");
    } else {
        Label("Error");
    }
    // A message may quote what was typed, and an operand may hold a TAB or a line break.
    AppendEcho(out_, message);
    out_.Append('\n');
    return false;
}

bool RequestWriter::FailAlone(const std::string& message)
{
    if (!settings_.tsv) BeginBlock();
    Fail(message);
    if (blankAfter_ && !settings_.tsv) out_.Append('\n');
    return false;
}

void RequestWriter::AnswerTooLong()
{
    FailAlone("Line too long");
}

void RequestWriter::CopyLine(const std::string& line, bool blank)
{
    // In the readable form a comment after an answer is set apart from it like the next answer
    // would be; an answer after a copied line follows it directly, so a comment heads its answer.
    if (!settings_.tsv && !blank && last_ == Written::Block && !blankAfter_) out_.Append('\n');
    out_.Append(line);
    out_.Append('\n');
    last_ = Written::CopiedLine;
}

bool RequestWriter::AnswerLine(const std::string& line)
{
    if (IsBlankOrComment(line)) {
        CopyLine(line, FirstNonBlank(line) == line.size());
        return true;
    }
    if (const std::string error = SplitRequestLine(settings_, line, fields_); !error.empty()) {
        return FailAlone(error);
    }
    return Answer(fields_.data());
}

bool RequestWriter::Answer(const std::string* fields)
{
    if (!settings_.tsv) BeginBlock();
    AnswerRequest(settings_, fields, answer_);
    for (const AnswerPart& part : answer_.parts) WritePart(part);
    if (blankAfter_ && !settings_.tsv) out_.Append('\n');
    return answer_.succeeded;
}

void RequestWriter::WriteValue(const AnswerRow& row, bool tsv)
{
    if (row.flags & Echo) {
        AppendEcho(out_, row.text);
    } else {
        out_.Append(row.text);
    }
    // --bare: the number alone, for arithmetic.
    if (row.kind == ValueKind::Number && (!tsv || ((row.flags & UnitInTsv) && !settings_.bare))) {
        out_.Append(row.unit);
    }
}

void RequestWriter::WritePart(const AnswerPart& part)
{
    if (settings_.tsv) {
        if (part.failed) {
            out_.Append("ERROR\t");
            if (part.subjectInTsv) {
                out_.Append(part.subject);
                out_.Append(": ");
            }
            AppendEcho(out_, part.message);
            out_.Append('\n');
            return;
        }
        bool first = true;
        for (const AnswerRow& row : part.rows) {
            if (!(row.flags & Tsv)) continue;
            if (!first) out_.Append('\t');
            WriteValue(row, true);
            first = false;
        }
        if (!first) out_.Append('\n');
        return;
    }
    for (const AnswerRow& row : part.rows) {
        if (!(row.flags & Readable) || ((row.flags & OmitEmpty) && row.text.empty())) continue;
        Label(row.label);
        WriteValue(row, false);
        out_.Append('\n');
    }
    if (part.failed) Fail(part.message);
}

}  // namespace norvane
