#pragma once

#include <cstddef>
#include <string_view>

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

// Reads a datum as norvane-cli accepts it: a catalogue name, exactly, or a position as digits.
// Returns false for anything else and leaves `index` unchanged.
bool ReadDatumChoice(std::string_view text, int& index);

}  // namespace norvane
