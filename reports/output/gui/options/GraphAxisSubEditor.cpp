/*
 * Builds the controls for one axis's options and binds them to the values in the options object.
 * The constructor makes the auto-scale box first, ties both limit fields to it, and then lets the
 * number format decide whether the limits are added singly or as a checked pair.
 * InstallGraphAxisSubEditorMaker registers a function that makes such a sub-editor for a given
 * view and options.
 */
#include "reports/output/gui/options/GraphAxisSubEditor.h"

#include "core/quantities/NumberFormat.h"
#include "reports/model/options/GraphAxisOptions.h"
#include "reports/model/options/GraphAxisSubEditorMaker.h"
#include "resources/ResourceModule.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/minmax/VXMinMaxSubEditor.h"
#include "ui/views/VXBaseView.h"

namespace {

// Offsets of the controls from the first control id.
constexpr int kAutoScaleOffset = 0;
constexpr int kMinimumLabelOffset = 1;
constexpr int kMinimumOffset = 2;
constexpr int kMaximumOffset = 3;
constexpr int kUnitsLabelOffset = 4;
constexpr int kFirstKindOffset = 5;
constexpr int kLastKindOffset = 6;

// Whether the view's dialog has the control: its template says so, or, for a view built
// without a template, its window.
bool HasControl(const CVXBaseView* view, int controlId)
{
    if (view == nullptr)
        return false;
    // A template that is found settles the answer, whatever the window holds; the window is asked
    // only when there is no template.
    if (const res::DialogTemplate* form = res::FindDialog(static_cast<unsigned int>(view->GetTemplateId())))
        return form->FindControl(controlId) != nullptr;
    return view->GetWnd() != nullptr && view->GetDlgItem(controlId) != nullptr;
}

// Turns the id of an absent label into 0, the value a field gets when it has no label. With a
// first id of 100 the minimum's label is 101, and a dialog without 101 passes 0.
int IdIfPresent(const CVXBaseView* view, int controlId)
{
    return HasControl(view, controlId) ? controlId : 0;
}

}  // namespace

CGraphAxisSubEditor::CGraphAxisSubEditor(CVXBaseView* parent, CGraphAxisOptions* options, int firstControlId,
                                         bool withAxisKind)
    : CSubEditor(parent), m_options(options), m_firstControlId(firstControlId)
{
    const int a = firstControlId;
    auto* autoScale = new CVXCheckField(a + kAutoScaleOffset, &options->autoScale);
    AddField(autoScale);

    auto* minimum = new CVXNumericEditField<double>(a + kMinimumOffset, options->minimum,
                                                    IdIfPresent(parent, a + kMinimumLabelOffset));
    auto* maximum = new CVXNumericEditField<double>(a + kMaximumOffset, options->maximum, 0,
                                                    IdIfPresent(parent, a + kUnitsLabelOffset));
    autoScale->EnableWhenUnchecked(minimum);
    autoScale->EnableWhenUnchecked(maximum);

    // Only the minimum's format is looked at, and it decides for both limits.
    if (options->minimum.GetFormatter().GetFormat().mode == number_format_mode::Scientific) {
        AddField(minimum);
        AddField(maximum);
    } else {
        // The pair hands both fields to the view; this sub-editor lists them as well.
        new CVXMinMaxSubEditor<double>(parent, minimum, maximum);
        m_minimumField = minimum;
        m_maximumField = maximum;
        m_fields.push_back(minimum);
        m_fields.push_back(maximum);
    }

    if (withAxisKind)
        AddField(new CVXRadioField(a + kFirstKindOffset, a + kLastKindOffset, &options->axisKind));
}

CGraphAxisSubEditor::~CGraphAxisSubEditor() = default;

void InstallGraphAxisSubEditorMaker()
{
    // The sub-editor keeps the address of options, so the object behind the reference must outlive
    // it.
    SetGraphAxisSubEditorMaker([](CVXBaseView* parent, CGraphAxisOptions& options, int firstControlId,
                                  bool withAxisKind) -> CGraphAxisSubEditor* {
        if (parent == nullptr)
            return nullptr;
        return new CGraphAxisSubEditor(parent, &options, firstControlId, withAxisKind);
    });
}
