#pragma once
// CAlphaSEditor: the options page of the alpha-s report: the reference table in a grid
// with its row buttons, buttons that load and save "*.ALS" files, the reference area and
// name, the fit range, the pressure-range dialog and the switches and ranges of the
// alpha-s plot. Every field writes straight into the report type; the snapshot taken
// when the editor is made puts the options back on Cancel. A template lacks controls as
// it likes: only the fields whose controls exist are made, and without the grid (100)
// the table can be loaded but not saved.

#include "core/units/BaseUnitsNotify.h"
#include "storage/gui/editors/VXIEditor.h"

class CAlphaSReportType;
class CAlphaSTable;
class CVXStaticField;
class CVXViewFrame;
struct zEvent;

class CAlphaSEditor : public CVXIEditor, public CBaseUnitsNotify {
public:
    // Characters of a file's path that become the reference name.
    static constexpr int kCompactPathLength = 54;

    CAlphaSEditor(unsigned int templateId, CAlphaSReportType& report, CVXViewFrame* frame);
    ~CAlphaSEditor() override;

    // The load button: asks for a "*.ALS" file, then loads it (LoadReference).
    int OnLoadReference(zEvent* event);
    // The save button: asks for a file name, then saves (SaveReference).
    int OnSaveReference(zEvent* event);
    // What the buttons do with the chosen path. Loading replaces table, area and name, and
    // marks the editor modified (nothing at all when the file cannot be read or is
    // refused); saving sets the name only when the file was written, and marks nothing.
    void LoadReference(const CStr& path);
    bool SaveReference(const CStr& path);

    enum class EReferenceLoad { Loaded, Unreadable, Refused };
    // Reads the file into the report's table and area; a file that cannot be read is
    // reported with its path (5593) and changes nothing; one with a line that is not a
    // point, a point out of range, no point or more than 10,000 is refused naming the
    // file (and the line) and the fault, and changes nothing.
    EReferenceLoad LoadReferenceFile(const CStr& path);
    // Writes the area and the grid's rows; false (reported with 5593) when the file could
    // not be written, which leaves any file there as it was. Nothing without a grid.
    bool SaveReferenceFile(const CStr& path);
    // The text of control 105 and the report's reference name.
    void ShowReferenceName(const CStr& text);

    CAlphaSReportType& GetReport() const { return m_report; }
    CAlphaSTable* GetTable() const { return m_table; }

private:
    bool HasControl(int controlId) const;
    void AddTableFields();
    void AddFitRangeFields();
    void AddPlotFields();
    int OnAreaCommitted(zEvent* event);
    int OnPressureRange(zEvent* event);

    CAlphaSReportType& m_report;
    CAlphaSTable* m_table = nullptr;           // the view owns it
    CVXStaticField* m_nameField = nullptr;     // the view owns it
};
