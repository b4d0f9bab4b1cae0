/*
 * Manages which quantities fill the columns of the BJH table: it sets the default choice, supplies
 * the names to choose from and describes the stored selection to the type registry. Names and
 * defaults both rest on the values of BJHColumnEnum, which also serve as offsets into the text
 * ids. The registration describes the selection on the shared base type and adds the derived class
 * as an extension of it.
 */
#include "reports/poresize/BJHColumnArray.h"

#include "core/data/MemberDescribers.h"
#include "core/data/MemberOffset.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/poresize/BJHTextIds.h"
#include "reports/poresize/BJHTexts.h"
#include "reports/poresize/PoreReportTextIds.h"

namespace {

using NPoreReportTexts::kFirstColumnName;

}  // namespace

BJHColumnArray::BJHColumnArray()
{
    SetDefaults();
}

// Appends one name per enumeration value in ascending order, so a name's position equals its
// column value provided the caller's list starts out empty.
void BJHColumnArray::GetColumnNames(int, std::vector<CStr>& names) const
{
    const CUnitsTypeList poreDimension(BJHPoreDim_T::Instance());
    const CStr firstForm = GetBaseUnits().GetLabel(poreDimension, false);
    const CStr secondForm = GetBaseUnits().GetLabel(poreDimension, true);
    for (int value = 0; value < BJHColumnCount; ++value) {
        // Texts are read at the base id plus the value, so their order must match the enumeration.
        const unsigned int id = kFirstColumnName + static_cast<unsigned int>(value);
        switch (value) {
        case BJHAverageDiameter:
        case BJHDiameterRange: names.emplace_back(LoadFormat(id) % firstForm.ToWide()); break;
        case BJHDifferentialVolumeColumn:
        case BJHLogDifferentialVolumeColumn:
        case BJHDifferentialAreaColumn:
        case BJHLogDifferentialAreaColumn: names.emplace_back(LoadFormat(id) % secondForm.ToWide()); break;
        default: names.emplace_back(id); break;
        }
    }
}

void BJHColumnArray::SetDefaults()
{
    // The array has one entry per column. If the column count grows, extend this list too, since
    // missing entries would silently become enumeration value 0.
    const BJHColumnEnum defaults[kColumnCount] = {BJHDiameterRange,  BJHAverageDiameter, BJHIncrementalVolume,
                                                  BJHCumulativeVolumeColumn, BJHIncrementalArea,
                                                  BJHCumulativeAreaColumn};
    for (int column = 0; column < kColumnCount; ++column)
        SetColumn(column, defaults[column]);
}

void RegisterBJHColumnArrayDescription()
{
    using Family = TColumnArray<BJHColumnEnum, 6>;
    // A real object is needed because the member's offset is measured on it, from the base part to
    // the selection array.
    const BJHColumnArray columns;
    const Family& family = columns;
    RegisterTypeDescription<Family>(
        {}, {
                NMeta::MemberArray<std::uint16_t, CColumnArray::kColumnCount>(
                    MemberOffset(family, family.GetSelection()), NMeta::TextOfId(NBJHTextIds::kColumns),
                    NMeta::MemberEnum16(0, {}, [](int value) { return GetBJHColumnText(value); })),
            });
    // The derived type adds no fields of its own and refers to the base description registered
    // just above.
    RegisterTypeDescription<BJHColumnArray>({}, {NMeta::MemberBasePart<BJHColumnArray, Family>({})});
}
