#include "reports/micropore/MPColumnArray.h"

#include "core/data/MemberDescribers.h"
#include "core/data/MemberOffset.h"
#include "core/text/Str.h"
#include "reports/micropore/MPTextIds.h"
#include "reports/micropore/MicroporePageConstants.h"
#include "reports/model/tables/ReportParamTable.h"

namespace {

using namespace NMPTextIds;
using NMicroporePages::kFirstColumnRow;
using NMicroporePages::kTableLeft;
using NMicroporePages::kTableRight;

constexpr unsigned int kTablePageName = 5960;
constexpr int kLastChoice = MPHydraulicRadiusColumn;
constexpr int kLastFreeChoice = MPAreaDistributionColumn;

// The chooser's text of a stored choice; a value without one reads as unknown.
CStr ChoiceText(std::uint16_t choice)
{
    if (choice <= kLastFreeChoice)
        return CStr(kFirstColumnChoice + choice);
    if (choice == MPBoundariesColumn)
        return CStr(kBoundariesChoice);
    if (choice == MPHydraulicRadiusColumn)
        return CStr(kHydraulicRadiusChoice);
    return CStr(kUnknown);
}

}  // namespace

MPColumnArray::MPColumnArray()
{
    SetDefaults();
}

void MPColumnArray::GetColumnNames(int column, std::vector<CStr>& names) const
{
    if (column == 0) {
        names.emplace_back(kBoundariesChoice);
        return;
    }
    if (column == 1) {
        names.emplace_back(kHydraulicRadiusChoice);
        return;
    }
    for (int value = MPNoColumn; value <= kLastFreeChoice; ++value)
        names.emplace_back(kFirstColumnChoice + static_cast<unsigned int>(value));
}

void MPColumnArray::SetColumn(int column, int value)
{
    if (value > kLastChoice || column > 5)
        return;
    if (column == 0)
        value = MPBoundariesColumn;
    else if (column == 1)
        value = MPHydraulicRadiusColumn;
    CColumnArray::SetColumn(column, value);
}

std::uint16_t MPColumnArray::GetColumn(int column) const
{
    return column >= 2 ? CColumnArray::GetColumn(column) : 0;
}

void MPColumnArray::SetDefaults()
{
    const MPColumnEnum defaults[kColumnCount] = {MPBoundariesColumn,        MPHydraulicRadiusColumn,
                                                 MPIncrementalVolumeColumn, MPCumulativeVolumeColumn,
                                                 MPVolumeDistributionColumn, MPIncrementalAreaColumn};
    for (int column = 0; column < kColumnCount; ++column)
        SetColumn(column, defaults[column]);
}

CReportDataItemBase* MPColumnArray::AddOptionsTable(CReportTypeData* page, CReportModel& model,
                                                    CReportDataItemBase* after, bool visible) const
{
    if (page == nullptr)
        return after;
    CReportDataItemBase* last = after;
    CReportParamTable table(visible, page, &last, CStr(kTablePageName), kTableLeft, kTableRight, model);
    table.AddRow(kFirstColumnRow, CStr(kBoundariesChoice));
    table.AddRow(kFirstColumnRow + 1, CStr(kHydraulicRadiusChoice));
    for (int slot = 2; slot < kColumnCount; ++slot) {
        table.AddRow(kFirstColumnRow + slot, ChoiceText(GetSelection()[static_cast<std::size_t>(slot)]));
    }
    return last;
}

void RegisterMPColumnArrayDescription()
{
    using Family = TColumnArray<MPColumnEnum, 6>;
    const MPColumnArray columns;
    const Family& family = columns;
    RegisterTypeDescription<Family>(
        {}, {
                NMeta::MemberArray<std::uint16_t, CColumnArray::kColumnCount>(
                    MemberOffset(family, family.GetSelection()), NMeta::TextOfId(kColumns),
                    NMeta::MemberEnum16(0, {}, [](int value) {
                        return GetMPColumnText(static_cast<MPColumnEnum>(value));
                    })),
            });
    RegisterTypeDescription<MPColumnArray>({}, {NMeta::MemberBasePart<MPColumnArray, Family>({})});
}
