#pragma once
// CValidationEditor: the options page of the validation report: one check box per report
// whose conditions the validation lists. Box 100 + k sets flag k; a control the template
// lacks gets no field, and no control past the record's last flag gets one. The snapshot
// taken when the editor is made puts the flags back on Cancel.

#include "storage/gui/editors/VXIEditor.h"

class CValidationReportType;
class CVXViewFrame;

class CValidationEditor : public CVXIEditor {
public:
    static constexpr int kFirstControl = 100;

    CValidationEditor(unsigned int templateId, CValidationReportType& report, CVXViewFrame* frame);
    ~CValidationEditor() override;

    // The flag that control binds; -1 for a control past the record's flags.
    static int FlagOfControl(int controlId);

    CValidationReportType& GetReport() const { return m_report; }

private:
    CValidationReportType& m_report;
};
