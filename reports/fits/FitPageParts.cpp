/*
 * Links page items, builds labels and makes columns for the fit reports' pages. Labels are looked
 * up in the user's base units at each call, so they follow a change of units, and are then filled
 * into a format text.
 */
#include "reports/fits/FitPageParts.h"

#include "core/text/Format.h"
#include "core/quantities/Formatter.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/fits/FitPageLayout.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportDataItemBase.h"
#include "reports/model/items/ReportModel.h"

namespace NFitPages {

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

CStr PressureSymbol()
{
    return GetBaseUnits().GetLabel(CUnitsTypeList(GasPressureSym_T::Instance()), true);
}

CStr WithPressureSymbolAndUnit(unsigned int formatId)
{
    return CStr(LoadFormat(formatId) % PressureSymbol().ToWide() % UnitLabel(GasPressure_T::Instance()).ToWide());
}

CDataSetColumn* NewColumn(CReportModel& model, const CStr& name, const std::vector<double>& values)
{
    CDataSetColumn* column = model.NewDataSetColumn()->GetObject();
    column->SetName(name);
    column->AppendValues(values.data(), values.size());
    return column;
}

// Two probes give the straight line: the display value of 0 is the offset, and that of 1 less the
// offset is the factor. Results of 32 and 33.8 give 1.8. The offset must stay declared first,
// because the factor's initializer reads it.
CDisplay::CDisplay(const TFormatter<double>& formatter)
    : m_offset(formatter.ToDisplay(0.0)), m_factor(formatter.ToDisplay(1.0) - m_offset)
{
}

}  // namespace NFitPages
