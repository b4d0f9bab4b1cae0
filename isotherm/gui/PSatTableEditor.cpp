#include "isotherm/gui/PSatTableEditor.h"

#include "core/text/Format.h"
#include "isotherm/gui/EditorChangeAnnouncement.h"
#include "isotherm/gui/PSatVTTable.h"
#include "isotherm/psat/PsatVsTDC.h"
#include "resources/ResourceModule.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/grid/VXGridField.h"

PSatTableEditor::PSatTableEditor(CPsatVsTDC& table, CVXViewFrame* frame, const CStr& title, Hub* hub,
                                 const CFileSpec& file)
    : CVXIEditor(kTemplateId, frame, &table, hub, file)
{
    m_table = new CPSatVTTable(this, table);
    m_table->SetButtons(new CVXButtonField(kInsertButtonId), new CVXButtonField(kDeleteButtonId), nullptr,
                        new CVXButtonField(kAppendButtonId));
    SetCurrentField(m_table->GetGridField());
    const res::DialogTemplate* form = res::FindDialog(kTemplateId);
    SetTitle(MakeFormat(form ? CStr(form->caption) : CStr(u"%1%")) % title.ToWide());
    InitFields();
    RequestLockMask();
}

PSatTableEditor::~PSatTableEditor()
{
    AnnounceEditorChange(*this);
}

void PSatTableEditor::SetModified(bool modified)
{
    if (modified)
        AnnounceEditorChange(*this);
    CVXIEditor::SetModified(modified);
}
