#pragma once
// PSatTableEditor: the window in which the user edits a saturation-pressure table (Psat
// against bath temperature) in place: a grid of 2 to 10 rows with buttons to insert a
// row before the focus row, delete the focus row and append a row. Every change is at
// once part of the document that holds the table: the editor tells the other holders of
// the document (kind 6) before it marks itself modified, and again when it closes.
//
// Where the table reduces points the user entered, the form that opened the window gives it
// a check that a change must pass first: a change the check refuses is put back, neither
// announced nor marked. Such a window keeps the table it found, which its Cancel puts back
// also after a change the form refused elsewhere (another adsorptive file, a property file)
// put the record back by assignment, which drops the table's undo.

#include <functional>
#include <optional>

#include "isotherm/numeric/PsatVsT.h"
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

    // Announces the change to the other holders first; with a check, a change of the table
    // passes it first, and a refused one is put back instead.
    void SetModified(bool modified) override;
    // Cancel: the table as the window found it, and the check's owner told.
    void RevertChanges() override;

    // The check a change of the table passes before it stands: it is called with the table
    // already changed and a restore that puts the table back as last accepted, and answers
    // whether the change stands (having run restore when not). reverted is called once
    // Cancel has put the table back as the window found it.
    using ChangeCheck = std::function<bool(const std::function<void()>& restore)>;
    void SetChangeCheck(ChangeCheck check, std::function<void()> reverted);

    CPSatVTTable* GetTable() const { return m_table; }

private:
    CPsatVsTDC& m_entries;
    CPSatVTTable* m_table = nullptr;  // the view owns it
    ChangeCheck m_check;
    std::function<void()> m_reverted;
    std::optional<CPsatVsT> m_accepted;  // the pairs as last accepted, with a check
    std::optional<CPsatVsT> m_opened;    // the pairs the window found, with a check
};
