/*
 * Ties check boxes to their data by control id and looks in the dialog template first, so option
 * pages holding different boxes can share this code.
 */
#include "spc/gui/SPCEditorBoxes.h"

#include <QAbstractButton>
#include <array>
#include <memory>

#include "core/text/Format.h"
#include "core/gui/QtText.h"
#include "resources/ResourceModule.h"
#include "spc/variables/GasLibSPCNames.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/views/VXBaseView.h"

namespace {

struct SWidthBox {
    int box;
    unsigned int format;
};
constexpr std::array<SWidthBox, 4> kWidthBoxes{{{1825, 7824}, {1826, 7825}, {1851, 7826}, {1852, 7827}}};

}  // namespace

bool SPCTemplateHolds(unsigned int templateId, int controlId)
{
    const res::DialogTemplate* form = res::FindDialog(templateId);
    return form != nullptr && form->FindControl(controlId) != nullptr;
}

void AddSPCStateBoxes(CVXBaseView& view, unsigned int templateId, SPCEditorStates& states)
{
    // Position, box and state share one index: position 34 uses box 1834 and states[34]. Boxes
    // absent from the template get no field, and their states stay untouched.
    for (int position = 0; position < kSPCEditorPositions; ++position)
        if (SPCTemplateHolds(templateId, SPCEditorBox(position)))
            view.AddField(std::make_unique<CVXCheckField>(SPCEditorBox(position), &states[static_cast<std::size_t>(position)]));
}

void ShowSPCPoreDimension(const CVXBaseView& view)
{
    const CStr dimension = GasLibSPCPoreDimension();
    // The cast gives null for a box the page lacks or a control that is no button, and that entry
    // is skipped.
    for (const SWidthBox& entry : kWidthBoxes)
        if (auto* box = qobject_cast<QAbstractButton*>(view.GetDlgItem(entry.box)))
            box->setText(ToQString(CStr(LoadFormat(entry.format) % dimension)));
}
