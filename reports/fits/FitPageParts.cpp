#include "reports/fits/FitPageParts.h"

#include "core/text/Format.h"
#include "core/quantities/Formatter.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitsTypeList.h"
#include "reports/model/items/ReportDataItemBase.h"

namespace NFitPages {

namespace {

constexpr std::uint32_t kBelowLink = 6;

}  // namespace

void LinkBelowOrAlone(CReportDataItemBase& item, CReportDataItemBase* after)
{
    if (after != nullptr)
        item.LinkTo(after, kBelowLink);
    else
        item.ResetLinks();
}

CStr UnitLabel(const CUnitsType& type)
{
    return GetBaseUnits().GetLabel(CUnitsTypeList(type), false);
}

CStr WithLabel(unsigned int formatId, const CStr& label)
{
    return CStr(LoadFormat(formatId) % label.ToWide());
}

CDisplay::CDisplay(const TFormatter<double>& formatter)
    : m_offset(formatter.ToDisplay(0.0)), m_factor(formatter.ToDisplay(1.0) - m_offset)
{
}

}  // namespace NFitPages
