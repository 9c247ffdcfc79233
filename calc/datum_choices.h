#pragma once

// The datum choice of the Datum Conversion page and of norvane-cli's --from and --to.

#include <cstddef>
#include <string_view>
#include <vector>

namespace norvane {

// The datum choice of the Datum Conversion page and of norvane-cli's --from and --to. Its
// table is the datum catalogue itself (geodesy/datum_catalogue.h), where each row's name is both
// the list item and the command-line name; these are the choice-table operations of
// choice_table.h for it.

// How many datums the lists offer (the catalogue's size).
std::size_t DatumChoiceCount();

// The name the lists show for catalogue position `index`; nullptr outside 0 to count - 1.
const char* DatumChoiceName(int index);

// Returns `index` when it is a catalogue position, else 0 ("WGS-84"), as a stale stored index
// computes and shows.
int DatumIndexOrFirst(int index);

// Reads a datum as norvane-cli accepts it: a catalogue position as digits, or a name matched
// whole with case, blanks, hyphens and underscores ignored ("WGS84", "wgs 84" and "nad_27" read
// as WGS-84 and NAD27; no two names are alike that way). The four names the catalogue keeps
// misspelt also read by their correct spelling: "Caribbean (NAD27)", "Easter Island 1967",
// "United Arab Emirates (Nahrwan)", "Qatar National". Returns false for anything else and
// leaves `index` unchanged.
bool ReadDatumChoice(std::string_view text, int& index);

// The catalogue positions of the `count` names nearest to `text`, nearest first, for the
// message that refuses it. Compared as ReadDatumChoice compares, by the fewest letters to
// insert, delete or change to turn the text into a part of the name, then into the whole name.
std::vector<int> NearestDatumChoices(std::string_view text, std::size_t count);

}  // namespace norvane
