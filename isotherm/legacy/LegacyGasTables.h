#pragma once
// The gas tables of older sample and method files, which store the gas as an index.
// One row per index, each a symbol ("N2") and a name ("Nitrogen"); an index without
// a row gives two empty texts. The user-defined gas ("Other") takes the symbol and
// name of the last gas-data file read for its kind of file (LegacyGasData.h) and
// keeps them for the rest of the process.

#include <string>
#include <string_view>

namespace NLegacyGas {

struct SGasRow {
    std::u16string name;         // the symbol, "N2"
    std::u16string description;  // the gas's name, "Nitrogen"
};

// The user-defined rows.
constexpr int OldSampleOtherGas = 1;
constexpr int OldMethodOtherGas = 0;
// What a row holds at most, in UTF-16 units.
constexpr std::size_t MaxDescriptionLength = 40;
constexpr std::size_t MaxSymbolLength = 5;

SGasRow OldSampleGas(int index);
SGasRow OldMethodGas(int index);

// Give the user-defined row of a table a new name and symbol, each cut to what the
// row holds.
void SetOldSampleOtherGas(std::u16string_view description, std::u16string_view symbol);
void SetOldMethodOtherGas(std::u16string_view description, std::u16string_view symbol);

}  // namespace NLegacyGas
