/*
 * Gives the column arrays a function that runs the chooser modally, so they can open it without
 * knowing the dialog class.
 */
#include "reports/framework/gui/InstallColumnChooser.h"

#include "platform/gui/Wnd.h"
#include "reports/framework/columns/ColumnArray.h"
#include "reports/framework/gui/ColumnArrayDialog.h"
#include "ui/frames/VXFormView.h"

namespace {

// Probing first keeps two outcomes apart: a template that cannot be made gives kNotShown, while
// kCancelled means the user saw the dialog.
EColumnChooserResult RunColumnChooser(CColumnArray& columns, CWnd* parent, std::uint16_t templateId,
                                      const CStr& title)
{
    // The probe reports a template that cannot be made (message 1771).
    if (!GetDialogTemplateSize(templateId).created)
        return EColumnChooserResult::kNotShown;
    CColumnArrayDialog dialog(columns, parent != nullptr ? parent->GetWidget() : nullptr, templateId, title);
    return dialog.RunModal() ? EColumnChooserResult::kAccepted : EColumnChooserResult::kCancelled;
}

}  // namespace

void InstallColumnChooser()
{
    SetColumnChooserMaker(&RunColumnChooser);
}
