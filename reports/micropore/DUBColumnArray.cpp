/*
 * Supplies the names, the default choice and the stored description of the Dubinin table columns.
 * Names are looked up by enumeration value, so the string ids must follow the order of
 * EDUBColumnEnum.
 */
#include "reports/micropore/DUBColumnArray.h"

#include "core/data/MemberDescribers.h"
#include "core/data/MemberOffset.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"

namespace {

constexpr unsigned int kFirstColumnName = 5635;
constexpr unsigned int kColumnsName = 3589;

}  // namespace

CDUBColumnArray::CDUBColumnArray()
{
    // Within a constructor the virtual call runs this class's own version, so a derived class's
    // defaults would not be applied here.
    SetDefaults();
}

// Appends to names without clearing it, and gives the same list for each column position. Value 5,
// the transformed pressure, takes string 5640 as a format for the unit label.
void CDUBColumnArray::GetColumnNames(int, std::vector<CStr>& names) const
{
    const CStr inverseLabel = GetBaseUnits().GetLabel(CUnitsTypeList(GasInvRelativePressure_T::Instance()), false);
    for (int value = 0; value < DUBColumnCount; ++value) {
        const unsigned int id = kFirstColumnName + static_cast<unsigned int>(value);
        if (value == DUBTransformedPressure)
            names.emplace_back(LoadFormat(id) % inverseLabel.ToWide());
        else
            names.emplace_back(id);
    }
}

void CDUBColumnArray::SetDefaults()
{
    const EDUBColumnEnum defaults[kColumnCount] = {DUBAbsolutePressure, DUBRelativePressure,   DUBQuantityAdsorbed,
                                                   DUBLogQuantity,      DUBTransformedPressure, DUBDifferentialVolume};
    for (int column = 0; column < kColumnCount; ++column)
        SetColumn(column, defaults[column]);
}

void RegisterDUBColumnArrayDescription()
{
    using Family = TColumnArray<EDUBColumnEnum, 6>;
    // This instance exists just to measure the member offset, which is taken from the Family base
    // because the description belongs to that base.
    const CDUBColumnArray columns;
    const Family& family = columns;
    RegisterTypeDescription<Family>(
        {}, {
                NMeta::MemberArray<std::uint16_t, CColumnArray::kColumnCount>(
                    MemberOffset(family, family.GetSelection()), NMeta::TextOfId(kColumnsName),
                    NMeta::MemberEnum16(0, {}, [](int value) {
                        return GetDUBColumnText(static_cast<EDUBColumnEnum>(static_cast<std::uint16_t>(value)));
                    })),
            });
    RegisterTypeDescription<CDUBColumnArray>({}, {NMeta::MemberBasePart<CDUBColumnArray, Family>({})});
}
