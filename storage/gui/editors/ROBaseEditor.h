#pragma once
// CROBaseEditor: the common base of the report-options editors. It offers the report
// types of the section's report list with a check mark for each selected one and a
// button that opens the chosen type's options in a child window, a field that loads the
// section from another report-options file, the overlay files, and the report header and
// picture. The section is the report model's report-options section: a stored section
// (CCoordSubset) that the editor sees through IReportOptionsEditing.

#include "storage/gui/editors/VXIEditor.h"

class CCoordSubset;
class CFileSelectComboField;
class CVXButtonField;
class CVXCheckListBoxField;
class CVXTextEditField;
class IReportOptionsEditing;
class IReportTypeEditing;
struct zEvent;

class CROBaseEditor : public CVXIEditor {
public:
    enum : int {
        kReportFileId = 1171,
        kOverlaysId = 1217,
        kOptionsButtonId = 1220,
        kReportListId = 1221,
        kHeaderCheckId = 1174,
        kHeaderTextId = 1175,
        kPictureCheckId = 1176,
        kPictureFileId = 1177,
        kBrowsePictureId = 1178,
        kPictureWidthId = 1179,
        kPictureHeightId = 1210,
        kPictureButtonId = 1213,
    };

    // section: a CCoordSubset that is an IReportOptionsEditing.
    CROBaseEditor(unsigned int templateId, IReportOptionsEditing* section, CVXViewFrame* frame);
    CROBaseEditor(const res::DialogTemplate& dialogTemplate, IReportOptionsEditing* section, CVXViewFrame* frame);

    // One entry per offered report type of the section's list: its name, its index in the
    // list as data, ticked when the section has it selected.
    void FillReportList();
    // The fields, then the report list again with its former current entry.
    void LoadFields() override;
    // A lock-mask change also keeps the header and picture fields to what the section allows.
    void OnItemChanged(const SHubCode& code, CBaseRequest* argument) override;

    IReportOptionsEditing* GetSection() const { return m_section; }
    CVXCheckListBoxField* GetReportList() const { return m_reportList; }
    CVXButtonField* GetOptionsButton() const { return m_optionsButton; }
    const CStr& GetReportFileText() const { return m_reportFileText; }

    // The entry the user is on: the selected one, else the caret's; -1 for none.
    int CurrentEntry() const;
    // The report type of a list entry; null outside the list.
    IReportTypeEditing* ReportTypeAt(int entry) const;
    // A report-options file was chosen: the section loads itself from it (LoadReportFile).
    void OnReportFileChosen(const CFileSpec& file);

protected:
    // Reads the chosen file into the section; false when it cannot be read. A document whose
    // isotherm is reduced with settings of the section puts those back here when the user
    // keeps the points they would recompute.
    virtual bool LoadReportFile(const CFileSpec& file);
    int OnReportFileSelected(zEvent* event);
    int OnOverlays(zEvent* event);
    int OnReportOptions(zEvent* event);
    int OnReportToggled(zEvent* event);
    int OnReportSelected(zEvent* event);
    int OnBrowsePicture(zEvent* event);

private:
    void Build();
    void ApplySectionLimits();
    bool HasControl(int controlId) const;

    IReportOptionsEditing* m_section;
    CCoordSubset* m_sectionData;
    CVXCheckListBoxField* m_reportList = nullptr;
    CVXTextEditField* m_pictureFile = nullptr;
    CVXButtonField* m_optionsButton = nullptr;
    CFileSelectComboField* m_reportFile = nullptr;
    CStr m_reportFileText;
};
