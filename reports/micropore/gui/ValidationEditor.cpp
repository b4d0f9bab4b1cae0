/*
 * Binds a run of check boxes to the report's flags by position, with the control number as the
 * only link between box and flag. The snapshot precedes the fields so that Cancel can restore the
 * flags.
 */
#include "reports/micropore/gui/ValidationEditor.h"

#include "reports/framework/gui/ReportEditorFields.h"
#include "reports/micropore/ValidationReportType.h"

using namespace report_editor;

CValidationEditor::CValidationEditor(unsigned int templateId, CValidationReportType& report, CVXViewFrame* frame)
    : CVXIEditor(templateId, frame, &report, report.GetHub(), report.GetFileSpec()),
      m_report(report)
{
    PushSnapshot();
    // The record holds SelCount flags: a box past them (such as 122) would write beyond it.
    for (int flag = 0; flag < CValidationReportType::SelCount; ++flag)
        AddCheck(*this, kFirstControl + flag, report.SelectionMember(static_cast<CValidationReportType::ESel>(flag)));
    InitFields();
    RequestLockMask();
}

CValidationEditor::~CValidationEditor() = default;

// The reverse of the constructor's numbering: control 100 gives flag 0, while 99 gives -1 and is
// refused, like numbers past the last flag.
int CValidationEditor::FlagOfControl(int controlId)
{
    const int flag = controlId - kFirstControl;
    return flag >= 0 && flag < CValidationReportType::SelCount ? flag : -1;
}
