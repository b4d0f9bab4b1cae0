#pragma once
// CGasAdsPressTableEditor: the page on which the user edits the analysis pressure table
// through its grid (control 1479) and the row buttons insert, delete, clear all and append.
// Over the document's analysis conditions the grid shows the full analysis layout (start,
// increments, dose, interval, target) and follows the conditions' absolute-pressure word;
// without them it shows one target column. The table's snapshot is pushed when the page
// opens, so that the document can restore the table on cancel. The grid grows and shrinks
// with the page (the window's size, the lines of its message line), down to a few rows.

#include <cstdint>

#include "storage/gui/editors/VXIEditor.h"

class CGasAdsAnalysisCond;
class CPTable;
class CPressureTable;

class CGasAdsPressTableEditor : public CVXIEditor {
public:
    static constexpr unsigned int kTemplateId = 1478;
    static constexpr int kGridId = 1479;
    static constexpr int kInsertButtonId = 2162;
    static constexpr int kDeleteButtonId = 2164;
    static constexpr int kClearButtonId = 2163;
    static constexpr int kAppendButtonId = 2160;
    // Document flags: the high-pressure analyser, the extra columns, the narrower lock.
    static constexpr int kHighPressureFlag = 7180;
    static constexpr int kExtraColumnsFlag = 1047;
    static constexpr int kEditCheckFlag = 7178;

    // The table (and the section, when given) must outlive the page.
    CGasAdsPressTableEditor(unsigned int templateId, CVXViewFrame* frame, CPressureTable& table, Hub* hub,
                            const CFileSpec& file, CGasAdsAnalysisCond* section);
    ~CGasAdsPressTableEditor() override;

    virtual void EnableEditing(bool enable);
    void SetAbsoluteMode(bool absolute);
    // Reloads the fields, then applies the section's absolute-pressure word again.
    void LoadFields() override;

    CPTable* GetTable() const { return m_grid; }

protected:
    // The grid takes the page's room above the row buttons, which keep to its bottom edge.
    void OnViewSize(int type, int cx, int cy) override;

private:
    void LayOutPage();

    CPressureTable& m_table;
    CGasAdsAnalysisCond* m_section;
    CPTable* m_grid = nullptr;
};
