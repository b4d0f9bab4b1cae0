#include "reports/output/gui/export/ExportOptionsEditor.h"

#include "reports/model/options/ExportOptions.h"
#include "reports/output/gui/dest/ReportDestSubEditor.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "ui/fields/choice/VXCheckField.h"

namespace {

// The box of each switch, in switch order.
constexpr int kBoxOfSwitch[6] = {CExportOptionsEditor::kHeadingsBox,     CExportOptionsEditor::kSampleLogBox,
                                 CExportOptionsEditor::kSectionsBox,     CExportOptionsEditor::kDataFirstBox,
                                 CExportOptionsEditor::kDataSecondBox,   CExportOptionsEditor::kSectionDetailBox};

}  // namespace

CExportOptionsEditor::CExportOptionsEditor(CReportDest& record, CExportOptions& options, bool sample, bool known,
                                           unsigned int templateId, QWidget* parent)
    : CMessageFormDlg(parent, templateId), m_record(&record)
{
    for (std::size_t k = 0; k < 6; ++k) {
        m_boxes[k] = new CVXCheckField(kBoxOfSwitch[k], &options.flags[k]);
        AddField(m_boxes[k]);
    }
    CVXCheckField* sections = m_boxes[CExportOptions::kSettingsSections];
    CVXCheckField* detail = m_boxes[CExportOptions::kSectionDetail];
    if (!sample)
        sections->Disable();
    if (known)
        sections->EnableWhenChecked(detail, true);
    else
        detail->Disable();
    if (!sample) {
        m_boxes[CExportOptions::kDataFirst]->Disable();
        m_boxes[CExportOptions::kDataSecond]->Disable();
        m_boxes[CExportOptions::kSampleLog]->Disable();
    }
    m_destination = new CReportDestSubEditor(this, m_record, true);
}

CVXCheckField* CExportOptionsEditor::GetBox(int controlId) const
{
    for (std::size_t k = 0; k < 6; ++k)
        if (kBoxOfSwitch[k] == controlId)
            return m_boxes[k];
    return nullptr;
}
