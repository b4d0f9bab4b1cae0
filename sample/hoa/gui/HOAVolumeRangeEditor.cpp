/*
 * Builds a small form whose numeric fields work on the caller's minimum, maximum and point count,
 * with a sub-editor tying the two limits together. The referenced values must outlive the dialog.
 */
#include "sample/hoa/gui/HOAVolumeRangeEditor.h"

#include <memory>

#include "sample/hoa/gui/HOAEditorIds.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/minmax/VXMinMaxSubEditor.h"

using namespace hoa_editor;

CHOAVolumeRangeEditor::CHOAVolumeRangeEditor(QWidget* parent, DVolumeAds& minimum, DVolumeAds& maximum,
                                             UINVolumePoints& points)
    : CMessageFormDlg(parent, RangeDialog)
{
    m_minimumField = AddField(std::make_unique<CVXNumericEditField<double>>(RangeMinimum, minimum, RangeMinimumPrompt));
    m_maximumField = AddField(std::make_unique<CVXNumericEditField<double>>(RangeMaximum, maximum, RangeMaximumPrompt));
    // Needs both limit fields, so it is made after they have been added.
    new CVXMinMaxSubEditor<double>(this, m_minimumField, m_maximumField, 0.0);
    AddField(std::make_unique<CVXNumericEditField<unsigned short>>(RangePoints, points));
}

CHOAVolumeRangeEditor::~CHOAVolumeRangeEditor() = default;
