/*
 * Builds the member lists by which the registry can name and show a gas table's values, then files
 * them under the two types. TableConstant is the common path: it wraps the describer of a plain
 * kind so that it reads one constant through the table's own GetData(), and Integer and Number
 * only choose the kind. The container needs no such detour, since its members are reached by byte
 * offset.
 */
#include "isotherm/adsorptive/GasTableDescription.h"

#include <utility>
#include <vector>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "isotherm/gas/CompressibilityDataContainer.h"
#include "isotherm/gas/GasCompressibilityTable.h"

namespace {

using NMeta::SMemberDesc;
using NMeta::SMemberInfo;
using NMeta::STypeValue;
using NMeta::TextOfId;

// A constant of the table: its contents are the table's own, so each entry reads its
// value through the table rather than at an offset. The describer of the kind is
// handed a member description of that value.
template <class T>
SMemberInfo TableConstant(NMeta::NameFunction name, T SGasPropertyData::*field, const SMemberInfo& kind)
{
    // Both captures are copies, because the describer outlives this call while `kind` is a
    // temporary of the caller. The address received is the whole table's; the inner describer gets
    // the address of the one constant under the same name.
    auto describe = [field, inner = kind.describe](const SMemberDesc& desc, STypeValue& node) -> STypeValue& {
        // Without an object there is no table to read through, so this test must come before the
        // cast is dereferenced.
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const auto& table = *static_cast<const CGasCompressibilityTable*>(desc.address);
        return inner(SMemberDesc{&(table.GetData().*field), desc.name}, node);
    };
    // The describer casts its address straight to the table, so the entry stands at offset 0, not
    // at that of the constant.
    return NMeta::detail::Make(std::move(describe), std::move(name), 0);
}

SMemberInfo Integer(NMeta::NameFunction name, int SGasPropertyData::*field)
{
    return TableConstant(std::move(name), field, NMeta::MemberInteger<int>(0, {}));
}

SMemberInfo Number(NMeta::NameFunction name, double SGasPropertyData::*field)
{
    return TableConstant(std::move(name), field, NMeta::MemberReal(0, {}));
}

// Two labels joined as the framework joins a two-part label.
NMeta::NameFunction Pair(unsigned int first, unsigned int second)
{
    // For example, 3512 with 3509 labels the critical temperature, and 3513 with 3514 the
    // triple-point pressure.
    return NMeta::JoinNames(TextOfId(first), TextOfId(second));
}

}  // namespace

void RegisterGasTableDescriptions()
{
    using D = SGasPropertyData;
    std::vector<SMemberInfo> table{
        Integer(TextOfId(3488), &D::numberOfAtoms),
        Number(TextOfId(3489), &D::molecularWeight),
        Number(TextOfId(3490), &D::mfcFactor),
        TableConstant(TextOfId(3511), &D::kalrez,
                      NMeta::MemberInteger<int>(0, {}, [](int value) { return NMeta::BooleanText(value); })),
        Number(TextOfId(3486), &D::hardSphereDiameter),
        Number(TextOfId(3503), &D::thermalConductivity),
        Number(TextOfId(3504), &D::specificHeatCapacity),
        Number(Pair(3512, 3509), &D::criticalTemperature),
        Number(Pair(3512, 3514), &D::criticalPressure),
        Number(Pair(3513, 3509), &D::triplePointTemperature),
        Number(Pair(3513, 3514), &D::triplePointPressure),
        // The axes, the per-temperature lists and the grid are listed but show nothing.
        NMeta::MemberSkipped(0, {}),
        NMeta::MemberSkipped(0, {}),
        NMeta::MemberSkipped(0, {}),
        NMeta::MemberSkipped(0, {}),
        NMeta::MemberSkipped(0, {}),
        NMeta::MemberSkipped(0, {}),
        NMeta::MemberSkipped(0, {}),
    };
    RegisterTypeDescription<CGasCompressibilityTable>(&NMeta::NoName, std::move(table));

    // Serves only to measure where the members lie; the distances hold for every object of the
    // type.
    const CCompressibilityDataContainer container;
    const auto offsetOf = [&container](const void* member) {
        return static_cast<std::uint32_t>(static_cast<const char*>(member) -
                                          reinterpret_cast<const char*>(&container));
    };
    RegisterTypeDescription<CCompressibilityDataContainer>(
        TextOfId(3498), {NMeta::MemberRecord<CGasCompressibilityTable>(offsetOf(&container.table), {}),
                         NMeta::MemberFlag<std::uint16_t>(offsetOf(&container.useFSCorrection), TextOfId(3510))});
}
