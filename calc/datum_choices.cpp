#include "calc/datum_choices.h"

#include "calc/choice_table.h"
#include "geodesy/datum_catalogue.h"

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

bool ReadDatumChoice(std::string_view text, int& index)
{
    for (std::size_t i = 0; i < DatumCount; ++i) {
        if (text == Datums[i].name) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return ReadChoiceIndex(text, DatumCount, index);
}

}  // namespace norvane
