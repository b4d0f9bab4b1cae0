#pragma once
// CExportOptionsEditor: the dialog in which the user confirms an export's switches and
// destination (templates 5570 for the export command, 1128 for the problem-diagnostic
// package): six check boxes and the destination form.

#include "ui/dialogs/MessageFormDlg.h"

class CExportOptions;
class CReportDest;
class CReportDestSubEditor;
class CVXCheckField;

class CExportOptionsEditor : public CMessageFormDlg {
public:
    // The check boxes, by switch.
    static constexpr int kHeadingsBox = 125;
    static constexpr int kSampleLogBox = 124;
    static constexpr int kSectionsBox = 120;
    static constexpr int kDataFirstBox = 122;
    static constexpr int kDataSecondBox = 123;
    static constexpr int kSectionDetailBox = 121;

    CExportOptionsEditor(CReportDest& record, CExportOptions& options, bool sample, bool known, unsigned int templateId,
                         QWidget* parent = nullptr);

    CReportDestSubEditor* GetDestinationEditor() const { return m_destination; }
    CVXCheckField* GetBox(int controlId) const;

private:
    CReportDest* m_record;
    CReportDestSubEditor* m_destination = nullptr;
    CVXCheckField* m_boxes[6] = {};
};
