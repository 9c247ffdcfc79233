// The datum choice of the Datum Conversion page and of norvane-cli's --from and --to.

#include "calc/datum_choices.h"

#include "calc/choice_table.h"
#include "geodesy/datum_catalogue.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace norvane {

std::size_t DatumChoiceCount()
{
    return DatumCount;
}

const char* DatumChoiceName(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= DatumCount) return nullptr;
    return Datums[static_cast<std::size_t>(index)].name;
}

int DatumIndexOrFirst(int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < DatumCount ? index : 0;
}

namespace {

// Correct spellings of the catalogue names kept misspelt, and the rows they stand for.
struct Spelling {
    const char* correct;
    const char* catalogueName;
};
constexpr Spelling CorrectSpellings[] = {
    {"Caribbean (NAD27)", "Carribean (NAD27)"},
    {"Easter Island 1967", "Easter lsland 1967"},
    {"United Arab Emirates (Nahrwan)", "Unites Arab Emirates (Nahrwan)"},
    {"Qatar National", "Quatar National"},
};

// Longer texts are cut here before they are compared letter by letter: no name is this long,
// and a huge argument must not cost quadratic time.
constexpr std::size_t MaxCompared = 64;

// The text as names are compared: lower case, without blanks, hyphens and underscores.
std::string Folded(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size() < MaxCompared ? text.size() : MaxCompared);
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '-' || c == '_') continue;
        folded += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return folded;
}

int CatalogueIndex(const char* name)
{
    for (std::size_t i = 0; i < DatumCount; ++i) {
        if (std::string_view(Datums[i].name) == name) return static_cast<int>(i);
    }
    return -1;
}

// Every name a datum is read by, with its catalogue position: the catalogue's, then the
// correct spellings.
template <typename Visit>
void ForEachName(Visit visit)
{
    for (std::size_t i = 0; i < DatumCount; ++i) visit(Datums[i].name, static_cast<int>(i));
    for (const Spelling& spelling : CorrectSpellings) {
        visit(spelling.correct, CatalogueIndex(spelling.catalogueName));
    }
}

// How near `a` comes to `name`: first the fewest letters to insert, delete or change to turn a
// into some part of the name ("hawaii" is 0 from "oldhawaiianmean", "tokio" 1 from "tokyomean"),
// then the fewest to turn it into the whole name, so that of equally near names the one with
// the least besides comes first.
std::pair<std::size_t, std::size_t> Nearness(const std::string& a, const std::string& name)
{
    // Two rows of the edit-distance table: one where the name may begin anywhere (a part), one
    // where it begins at its start (the whole).
    std::vector<std::size_t> part(name.size() + 1, 0);
    std::vector<std::size_t> whole(name.size() + 1);
    for (std::size_t j = 0; j <= name.size(); ++j) whole[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t partDiagonal = part[0];
        std::size_t wholeDiagonal = whole[0];
        part[0] = i;
        whole[0] = i;
        for (std::size_t j = 1; j <= name.size(); ++j) {
            const std::size_t change = a[i - 1] == name[j - 1] ? 0 : 1;
            const std::size_t partAbove = part[j];
            const std::size_t wholeAbove = whole[j];
            part[j] = std::min({part[j] + 1, part[j - 1] + 1, partDiagonal + change});
            whole[j] = std::min({whole[j] + 1, whole[j - 1] + 1, wholeDiagonal + change});
            partDiagonal = partAbove;
            wholeDiagonal = wholeAbove;
        }
    }
    // The part may end anywhere too.
    return {*std::min_element(part.begin(), part.end()), whole[name.size()]};
}

}  // namespace

bool ReadDatumChoice(std::string_view text, int& index)
{
    if (ReadChoiceIndex(text, DatumCount, index)) return true;
    const std::string wanted = Folded(text);
    if (wanted.empty()) return false;
    int found = -1;
    ForEachName([&](const char* name, int position) {
        if (found < 0 && Folded(name) == wanted) found = position;
    });
    if (found < 0) return false;
    index = found;
    return true;
}

std::vector<int> NearestDatumChoices(std::string_view text, std::size_t count)
{
    std::string wanted = Folded(text);
    if (wanted.size() > MaxCompared) wanted.resize(MaxCompared);
    // Per position the nearness of its nearest name.
    constexpr std::size_t Far = static_cast<std::size_t>(-1);
    std::vector<std::pair<std::size_t, std::size_t>> rank(DatumCount, {Far, Far});
    ForEachName([&](const char* name, int position) {
        if (position < 0) return;
        const std::size_t at = static_cast<std::size_t>(position);
        rank[at] = std::min(rank[at], Nearness(wanted, Folded(name)));
    });
    std::vector<int> positions(DatumCount);
    for (std::size_t i = 0; i < DatumCount; ++i) positions[i] = static_cast<int>(i);
    std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
        return rank[static_cast<std::size_t>(a)] < rank[static_cast<std::size_t>(b)];
    });
    if (positions.size() > count) positions.resize(count);
    return positions;
}

}  // namespace norvane
