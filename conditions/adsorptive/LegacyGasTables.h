#pragma once
// The gas tables of older sample and method files, which store the gas as an index.
// An index without a row gives two empty texts.

#include <string_view>

namespace NLegacyGas {

struct SGasRow {
    std::u16string_view name;
    std::u16string_view description;
};

SGasRow OldSampleGas(int index);
SGasRow OldMethodGas(int index);

}  // namespace NLegacyGas
