/*
 * Holds two process-wide tables of gas names, read by index and changeable only in their
 * user-defined rows. Readers and setters take the same lock, and readers return a copy of the row,
 * so a caller never holds a reference into a table that a setter may change.
 */
#include "isotherm/legacy/LegacyGasTables.h"

#include <array>
#include <mutex>

namespace NLegacyGas {
namespace {

struct STables {
    std::mutex lock;
    // Row order is the lookup index, so rows must not be moved. The user-defined row is at 1 here
    // and at 0 in the method table.
    std::array<SGasRow, 5> sample{{{u"N2", u"Nitrogen"},
                                   {u"OTH", u"Other"},
                                   {u"Ar", u"Argon"},
                                   {u"O2", u"Oxygen"},
                                   {u"Kr", u"Krypton"}}};
    std::array<SGasRow, 4> method{{{u"OTH", u"Other"}, {u"Ar", u"Argon"}, {u"CO2", u"Carbon Dioxide"}, {u"N2", u"Nitrogen"}}};
};

STables& Tables()
{
    // Built on first use; C++ makes that initialisation thread-safe.
    static STables tables;
    return tables;
}

template <std::size_t N>
SGasRow RowOf(const std::array<SGasRow, N>& rows, int index)
{
    // An index outside the table, such as -1 or 5 for the sample table, yields an empty row.
    if (index < 0 || index >= static_cast<int>(N))
        return {};
    return rows[static_cast<std::size_t>(index)];
}

void Set(SGasRow& row, std::u16string_view description, std::u16string_view symbol)
{
    // Longer text is cut and shorter text kept whole; the symbol goes into the row's name.
    row.description = description.substr(0, MaxDescriptionLength);
    row.name = symbol.substr(0, MaxSymbolLength);
}

}  // namespace

SGasRow OldSampleGas(int index)
{
    STables& tables = Tables();
    const std::lock_guard guard(tables.lock);
    return RowOf(tables.sample, index);
}

SGasRow OldMethodGas(int index)
{
    STables& tables = Tables();
    const std::lock_guard guard(tables.lock);
    return RowOf(tables.method, index);
}

void SetOldSampleOtherGas(std::u16string_view description, std::u16string_view symbol)
{
    STables& tables = Tables();
    const std::lock_guard guard(tables.lock);
    Set(tables.sample[OldSampleOtherGas], description, symbol);
}

void SetOldMethodOtherGas(std::u16string_view description, std::u16string_view symbol)
{
    STables& tables = Tables();
    const std::lock_guard guard(tables.lock);
    Set(tables.method[OldMethodOtherGas], description, symbol);
}

}  // namespace NLegacyGas
