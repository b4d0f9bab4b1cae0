#pragma once
// PSatTableEditor: the window in which the user edits a saturation-pressure table (Psat
// against bath temperature) in place: a grid of 2 to 10 rows with buttons to insert a
// row before the focus row, delete the focus row and append a row. Every change is at
// once part of the document that holds the table: the editor tells the other holders of
// the document (kind 6) before it marks itself modified, and again when it closes.

#include "storage/gui/editors/VXIEditor.h"

class CPSatVTTable;
class CPsatVsTDC;

class PSatTableEditor : public CVXIEditor {
public:
    static constexpr unsigned int kTemplateId = 1379;
    static constexpr int kInsertButtonId = 2162;
    static constexpr int kDeleteButtonId = 2164;
    static constexpr int kAppendButtonId = 2160;

    // Over the table (which must outlive the editor) inside the frame; the window's title
    // is the template's caption with the title text (the adsorptive's description) in it.
    PSatTableEditor(CPsatVsTDC& table, CVXViewFrame* frame, const CStr& title, Hub* hub, const CFileSpec& file);
    ~PSatTableEditor() override;

    // Announces the change to the other holders first.
    void SetModified(bool modified) override;

    CPSatVTTable* GetTable() const { return m_table; }

private:
    CPSatVTTable* m_table = nullptr;  // the view owns it
};
