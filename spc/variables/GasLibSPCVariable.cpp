/*
 * Gives the gas-adsorption ids their names, formatter and copies. The four name getters differ
 * only in the form they pass to BuildName, which picks the string by id and form and fills in the
 * units. Nothing is cached in the variable, so a name is built again on each call.
 */
#include "spc/variables/GasLibSPCVariable.h"

#include "core/text/Format.h"
#include "core/text/Str.h"
#include "spc/variables/GasLibSPCNames.h"
#include "spc/variables/SampleUserValueNames.h"
#include "storage/options/SubsetOptions.h"

CGasLibSPCVariable::~CGasLibSPCVariable() = default;

std::unique_ptr<CBaseSPCVariable> CGasLibSPCVariable::Clone() const
{
    // Copying as this class keeps the overrides; a copy made as the base class would lose them.
    return std::make_unique<CGasLibSPCVariable>(*this);
}

TFormattedNumeric<double> CGasLibSPCVariable::GetQuantity() const
{
    return TFormattedNumeric<double>(GasLibSPCFormatter(GetId()));
}

bool CGasLibSPCVariable::IsKnownId() const
{
    return IsGasLibId(GetId());
}

bool CGasLibSPCVariable::GetParamFlags() const
{
    return IsKnownId();
}

CStr& CGasLibSPCVariable::GetTableTitle(CStr& text) const
{
    return BuildName(text, ESPCNameForm::TableTitle);
}

CStr& CGasLibSPCVariable::GetListName(CStr& text) const
{
    return BuildName(text, ESPCNameForm::ListName);
}

CStr& CGasLibSPCVariable::GetChartName(CStr& text) const
{
    return BuildName(text, ESPCNameForm::ChartName);
}

CStr& CGasLibSPCVariable::GetAxisTitle(CStr& text) const
{
    return BuildName(text, ESPCNameForm::AxisTitle);
}

CStr& CGasLibSPCVariable::BuildName(CStr& text, ESPCNameForm form) const
{
    // Emptied first, so an unknown id returns an empty name and not the caller's old text.
    text.Empty();
    const int id = GetId();
    if (!IsGasLibId(id))
        return text;
    // User values leave before the string lookup, which has only 0 for them. All four forms
    // therefore give the same row name.
    if (const int row = GasLibSPCUserValueRow(id)) {
        text = GetSampleUserValueName(row);
        return text;
    }
    const bool freeSpaceOption = GetCurrentSubsetOptions()->GetFlag(kSPCFreeSpaceNamesOption);
    const unsigned int stringId = GasLibSPCNameStringId(id, form, freeSpaceOption);
    const CStr units = GasLibSPCFormatter(id).GetUnitsText();
    if (IsGasLibSPCPoreWidthId(id)) {
        // The order of the arguments matters: the pore dimension fills the first place and the
        // units the second.
        text = CStr(LoadFormat(stringId) % GasLibSPCPoreDimension() % units);
    } else {
        text = CStr(LoadFormat(stringId) % units);
    }
    return text;
}
