/*
 * Picks the unit types that call for fresh readings and writes texts into placed boxes.
 */
#include "operation/manual/gui/ManualViewSupport.h"

#include "core/units/UnitTypes.h"
#include "operation/manual/gui/MCCtrlBorderText.h"
#include "operation/manual/gui/ManualControlViewBase.h"

bool ReformatsReadings(const CUnitsType& type)
{
    return type == GasPressure_T::Instance() || type == AbsTemp_T::Instance();
}

void SetBoxText(CManualControlViewBase& view, CMCCtrlBorderText* prototype, int index, const CStr& text)
{
    // An index without a placed box is skipped, so callers need not check first.
    if (CMCCtrlBorderText* box = Placed(prototype, index))
        if (box->SetText(text)) view.AddPending(box);
}
