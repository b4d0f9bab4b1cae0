/*
 * Supplies the choice names, default selection, options listing and type description of a
 * six-column choice. A column's setting is a HKColumnEnum value, and that number also serves as
 * the offset into two runs of string ids, one for the names offered and one for the listing. The
 * selection itself is kept by the base class and is reached through GetColumn and SetColumn.
 */
#include "reports/micropore/HKColumnArray.h"

#include "core/data/MemberDescribers.h"
#include "core/data/MemberOffset.h"
#include "core/text/Str.h"
#include "reports/micropore/HKTextIds.h"
#include "reports/micropore/MicroporePageConstants.h"
#include "reports/model/tables/ReportParamTable.h"

namespace {

using NMicroporePages::kFirstColumnRow;
using NMicroporePages::kTableLeft;
using NMicroporePages::kTableRight;

// Added to a HKColumnEnum value, so the strings must keep the enumeration's order: 5810 + 3 = 5813
// names HKQuantityColumn.
constexpr unsigned int kFirstChoiceName = 5810;
constexpr unsigned int kColumnsTableTitle = 5796;
constexpr unsigned int kFirstChoiceValue = 5860;

}  // namespace

HKColumnArray::HKColumnArray()
{
    // Inside a constructor this virtual call binds to HKColumnArray's own version, even when a
    // derived class overrides it.
    SetDefaults();
}

void HKColumnArray::GetColumnNames(int, std::vector<CStr>& names) const
{
    // Starts at HKNoColumn, so in a list that arrives empty a name's position equals its
    // enumeration value; names already there are kept.
    for (int value = 0; value < HKColumnCount; ++value)
        names.emplace_back(kFirstChoiceName + static_cast<unsigned int>(value));
}

void HKColumnArray::SetDefaults()
{
    const HKColumnEnum defaults[kColumnCount] = {HKAbsolutePressureColumn, HKRelativePressureColumn,
                                                 HKQuantityColumn,         HKPoreWidthColumn,
                                                 HKCumulativeVolumeColumn, HKDerivativeColumn};
    for (int column = 0; column < kColumnCount; ++column)
        SetColumn(column, defaults[column]);
}

CReportDataItemBase* HKColumnArray::AddOptionsTable(CReportTypeData* page, CReportModel& model,
                                                    CReportDataItemBase* after, bool titled) const
{
    if (page == nullptr)
        return after;
    CReportDataItemBase* last = after;
    CReportParamTable table(titled, page, &last, CStr(kColumnsTableTitle), kTableLeft, kTableRight, model);
    for (int column = 0; column < kColumnCount; ++column) {
        const std::uint16_t value = GetColumn(column);
        // Value 4 gives string 5860 + 4 = 5864; a value of 7 or more gets the unknown text.
        table.AddRow(kFirstColumnRow + column,
                     CStr(value < HKColumnCount ? kFirstChoiceValue + value : NHKTextIds::kUnknown));
    }
    return last;
}

void RegisterHKColumnArrayDescription()
{
    using Family = TColumnArray<HKColumnEnum, 6>;
    const HKColumnArray columns;
    const Family& family = columns;
    RegisterTypeDescription<Family>(
        {}, {
                NMeta::MemberArray<std::uint16_t, CColumnArray::kColumnCount>(
                    MemberOffset(family, family.GetSelection()), NMeta::TextOfId(NHKTextIds::kColumns),
                    NMeta::MemberEnum16(0, {}, [](int value) { return GetHKColumnText(value); })),
            });
    RegisterTypeDescription<HKColumnArray>({}, {NMeta::MemberBasePart<HKColumnArray, Family>({})});
}
