/*
 * Builds and runs two modal dialogs whose fields write straight into the step they are given. The
 * conditional start has a dialog class of its own, because its number of radio groups depends on
 * the step's condition items. The comment step needs a single text field and uses the base dialog
 * as it is. Both functions return the result of Run, so a cancelled dialog gives false.
 */
#include "scripts/gui/ControlStepDialogs.h"

#include <memory>

#include "scripts/editing/ControlSteps.h"
#include "scripts/gui/StepDialog.h"
#include "scripts/steps/CommentStep.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXTextEditField.h"

namespace {

constexpr unsigned int kCommentTemplate = 30035;
constexpr int kCommentTextId = 1001;
constexpr int kCommentLength = 64;
// Item i uses the buttons first + 4i to first + 4i + 2.
constexpr int kRadioSpacing = 4;

// The always box cannot be changed in a viewer.
class CDoIfDialog : public CScrStepDialog {
public:
    CDoIfDialog(QWidget* parent, CScrAnlDoIfStart& step, bool editable)
        : CScrStepDialog(parent, step.GetIds().dialogId, step, editable), m_editable(editable)
    {
        // The fields keep pointers into this set, so its conditions must not be moved or resized
        // while the dialog exists.
        CScrShowIfData& set = step.GetShowIf();
        const CScrAnlDoIfStart::SIds& ids = step.GetIds();
        m_always = AddField(std::make_unique<CVXCheckField>(static_cast<int>(ids.alwaysCheckBoxId), &set.always));
        for (std::size_t i = 0; i < set.conditions.size(); ++i) {
            // With a first id of 100, item 2 starts at 100 + 4 * 2 = 108 and has the buttons 108
            // to 110.
            const int first = static_cast<int>(ids.firstRadioId) + kRadioSpacing * static_cast<int>(i);
            // A stored value above 2 is shown as 0: the group resets an index it has no button for.
            auto* radio = AddField(std::make_unique<CVXRadioField>(first, first + 2, &set.conditions[i]));
            if (m_always && radio)
                m_always->EnableWhenUnchecked(radio);
        }
    }

    bool InitFields() override
    {
        const bool result = CScrStepDialog::InitFields();
        // Done after the base's initialisation, so that the box's disabled state is the last one
        // set.
        if (!m_editable && m_always)
            m_always->Disable();
        return result;
    }

private:
    CVXCheckField* m_always = nullptr;
    bool m_editable;
};

}  // namespace

bool EditDoIfStart(CScrAnlDoIfStart& step, QWidget* parent, bool editable)
{
    CDoIfDialog dialog(parent, step, editable);
    return dialog.Run();
}

bool EditCommentStep(CScrAnlCommentStep& step, QWidget* parent, bool editable)
{
    CScrStepDialog dialog(parent, kCommentTemplate, step, editable);
    dialog.AddField(std::make_unique<CVXTextEditField>(kCommentTextId, &step.text, kCommentLength));
    return dialog.Run();
}
