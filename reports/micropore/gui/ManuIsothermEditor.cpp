/*
 * Binds the check boxes and the reference quantity directly to the report's members. The snapshot
 * comes first, before a field can change anything, and loading comes last, once the link between
 * the second graph's box and the number field is in place.
 */
#include "reports/micropore/gui/ManuIsothermEditor.h"

#include "reports/framework/gui/ReportEditorFields.h"
#include "reports/micropore/ManuIsothermReport.h"
#include "ui/fields/choice/VXCheckField.h"

using namespace report_editor;

CManuIsothermEditor::CManuIsothermEditor(CManuIsothermReport& report, CVXViewFrame* frame)
    : CVXIEditor(report.GetEditorTemplateId(), frame, &report, report.GetHub(), report.GetFileSpec()),
      m_report(report)
{
    PushSnapshot();
    AddCheck(*this, 11451, report.GraphShownMember(ManufactIsoGraph1));
    CVXCheckField* second = AddCheck(*this, 11452, report.GraphShownMember(ManufactIsoGraph2));
    // Entries are limited to the range from 10 to 2000.
    NumberField* factor = AddNumber(*this, {kFactor, report.ReferenceQuantityMember(), 9, 4, 11456, 11457,
                                            CUnitsTypeList(), kLowestFactor, kHighestFactor});
    // The link needs both fields, and either may be missing.
    if (second != nullptr && factor != nullptr)
        second->EnableWhenChecked(factor);
    AddCheck(*this, 11453, report.GraphShownMember(ManufactIsoGraph3));
    AddCheck(*this, 11454, report.GraphShownMember(ManufactIsoGraph4));
    AddCheck(*this, 11460, report.PlotOverlaysMember());
    // Loading is the last step: this page takes no lock code from the hub.
    InitFields();
}

CManuIsothermEditor::~CManuIsothermEditor() = default;
