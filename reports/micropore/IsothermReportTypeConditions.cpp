// The isotherm report's conditions: the table of the sample's four checks and whether
// any of them warns.
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/IsothermConditions.h"
#include "reports/micropore/IsothermReportType.h"
#include "reports/model/tables/ReportParamTable.h"

namespace {

using namespace NIsothermConditions;

constexpr unsigned int kFreeSpaceName = 6730;
constexpr unsigned int kShapeName = 1859;
constexpr unsigned int kShapeNote = 7053;
constexpr unsigned int kHysteresisName = 5507;

CStr Text(unsigned int id) { return id == 0 ? CStr() : CStr(id); }

void AddRow(CReportParamTable& table, const CStr& name, const SIsothermCheck& check)
{
    table.AddTwoLineRow(name, Text(check.status), Text(check.remark));
}

const GAD* Sample(const GADList& isotherms) { return isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr; }

}  // namespace

CReportDataItemBase* CIsothermReportType::WriteValidationTable(CReportModel& model, CReportTypeData* report,
                                                               GADList& isotherms, CReportDataItemBase* after)
{
    return WriteConditionsTable(model, report, isotherms, after, GetOptionsTitle(), [&](CReportParamTable& table) {
        const GAD* sample = Sample(isotherms);
        const SIsothermCheckInputs inputs =
            sample != nullptr ? GatherCheckInputs(*sample) : SIsothermCheckInputs();
        if (!inputs.freeSpaceCheckOff)
            AddRow(table, CStr(MakeFormat(CStr(u"%s:")) % CStr(kFreeSpaceName).ToWide()),
                   CheckFreeSpaceRatio(inputs.warmFreeSpace, inputs.coldFreeSpace));
        AddRow(table, GetBaseUnits().GetLabel(CUnitsTypeList(GasPo_T::Instance()), false),
               CheckSaturationPressures(inputs));
        AddRow(table, CStr(kShapeName) + L"/" + CStr(kShapeNote), CheckIsothermShape(DisplayRows(inputs.rows)));
        SIsothermCheck hysteresis;
        if (CheckLowPressureHysteresis(inputs, hysteresis))
            AddRow(table, CStr(kHysteresisName), hysteresis);
    });
}

bool CIsothermReportType::ValidationFailed(GADList& isotherms)
{
    const GAD* sample = Sample(isotherms);
    if (sample == nullptr)
        return false;
    const SIsothermCheckInputs inputs = GatherCheckInputs(*sample);
    if (!inputs.freeSpaceCheckOff && CheckFreeSpaceRatio(inputs.warmFreeSpace, inputs.coldFreeSpace).warns)
        return true;
    if (CheckSaturationPressures(inputs).warns || CheckIsothermShape(DisplayRows(inputs.rows)).warns)
        return true;
    SIsothermCheck hysteresis;
    return CheckLowPressureHysteresis(inputs, hysteresis) && hysteresis.warns;
}
