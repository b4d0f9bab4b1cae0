#pragma once
// CSPCReportSubEdit: the part of both SPC report editors that edits what the two charts
// share: the data-table page and recalculation switches, the title and logo (with the
// logo's size) each under its own check box, the destination form, the sample files
// (button 1243) and the save button (1237), which is the only way settings reach the
// SPC store. The destination is kept when the sub-editor is made; the owning editor's
// Cancel puts it back, after the report's undo snapshot (pushed when the editor opens,
// Open) gave back every other setting.

#include "ui/views/SubEditor.h"

class CReportDestSubEditor;
class CStr;
class CSPCReport;
class CVXFormDialog;
class CVXTextEditField;
struct zEvent;

class CSPCReportSubEdit : public CSubEditor {
public:
    enum : int {
        kDataTableId = 1244,
        kRecalculateId = 1241,
        kShowTitleId = 1047,
        kTitleId = 1245,
        kShowLogoId = 1067,
        kLogoFileId = 1075,
        kBrowseLogoId = 1102,
        kLogoHeightId = 1135,
        kLogoHeightPrompt = 1133,
        kLogoHeightUnits = 1136,
        kLogoWidthId = 1121,
        kLogoWidthPrompt = 1113,
        kLogoWidthUnits = 1130,
        kSamplesId = 1243,
        kSaveId = 1237,
    };
    static constexpr unsigned int kSamplesTitle = 2286;  // %1% the report name
    static constexpr unsigned int kLogoTitle = 1660;

    // An editor opens over the report: its undo snapshot is pushed and, with samples,
    // the destination file becomes the first sample's folder with a wildcard name.
    static void Open(CSPCReport& report);
    // The editor closes: the snapshot is dropped.
    static void Close(CSPCReport& report);

    // Keeps the destination; a destination file holding a wildcard is named "SPCReport".
    CSPCReportSubEdit(CVXFormDialog* dialog, CSPCReport& report);
    ~CSPCReportSubEdit() override;

    // OK's first check: the destination form's file name refreshed; false while the form
    // shows an error.
    bool AcceptDestination();
    // Cancel: the report as it was when the editor opened, the destination as the
    // sub-editor kept it.
    void GiveBack();
    // Button 1243: the sample files chosen; with a sample, the destination's folder
    // becomes the first sample's. True when the user confirmed.
    bool ChooseSamples();
    // Button 1237: the settings saved into the report's own store after the destination
    // check; true when written.
    bool SaveSettings();
    // The logo the browse button chose: its name and extension become the logo file.
    void TakeLogo(const CStr& path);

    CReportDestSubEditor* GetDestinationEditor() const { return m_destination; }

private:
    int OnSamples(zEvent* event);
    int OnSave(zEvent* event);
    int OnBrowseLogo(zEvent* event);

    CVXFormDialog* m_dialog;
    CSPCReport& m_report;
    CReportDestSubEditor* m_destination;
    CVXTextEditField* m_logoFile = nullptr;
};
