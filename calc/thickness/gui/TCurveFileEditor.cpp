/*
 * Assembles the editor of a user thickness curve and links it to the report editor that opened it.
 * The constructor takes a snapshot, creates the point table with its four row buttons, then adds
 * the load, save and name fields before initialising them all. File clicks are passed to the
 * table, which changes the equation and calls NotifyOwner back here.
 */
#include "calc/thickness/gui/TCurveFileEditor.h"

#include <memory>

#include "calc/thickness/UserDefinedEquation.h"
#include "calc/thickness/gui/TCurveTable.h"
#include "calc/thickness/gui/ThicknessEditorIds.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/fields/grid/VXGridField.h"

using namespace thickness_editor;

namespace {
// Printable characters only.
constexpr std::uint32_t kNameFilter = 0x10020;
}  // namespace

CTCurveFileEditor::CTCurveFileEditor(UserDefinedEquation& equation, CVXViewFrame* frame, const CStr& caption, Hub* hub,
                                     const CFileSpec& file, CVXIEditor* owner)
    : CVXIEditor(UserTableDialog, frame, &equation, hub, file),
      m_equation(equation),
      m_owner(owner ? owner : this),
      m_caption(caption)
{
    // Must come before anything that can touch the points: filling the grid of an empty curve
    // writes a default point into the equation.
    PushSnapshot();
    m_table = new CTCurveTable(this);
    // The order of the arguments gives the buttons their roles: insert, delete, clear, append.
    m_table->SetButtons(new CVXButtonField(InsertButton), new CVXButtonField(DeleteButton),
                        new CVXButtonField(ClearButton), new CVXButtonField(AppendButton));
    SetCurrentField(m_table->GetGridField());

    auto load = std::make_unique<CVXButtonField>(LoadButton);
    load->AddClickHandler(this, &CTCurveFileEditor::OnLoadFile, LoadButton, LoadButton);
    AddField(std::move(load));
    auto save = std::make_unique<CVXButtonField>(SaveButton);
    save->AddClickHandler(this, &CTCurveFileEditor::OnSaveFile, SaveButton, SaveButton);
    AddField(std::move(save));

    // The name is the equation's own; the object is not const, only its getter is.
    auto name = std::make_unique<CVXTextEditField>(NameEdit, const_cast<CStr*>(&equation.GetName()), kNameLength,
                                                   kNameFilter, NamePrompt, 0);
    m_nameField = AddField(std::move(name));

    // Runs once the table and all fields exist, so that none is left out.
    InitFields();
    RequestLockMask();
}

CTCurveFileEditor::~CTCurveFileEditor() = default;

void CTCurveFileEditor::RevertChanges()
{
    // Points and name are restored first, so the owner recomputes from the restored curve.
    CVXIEditor::RevertChanges();
    NotifyOwner();
}

int CTCurveFileEditor::OnLoadFile(zEvent*)
{
    // The result is not needed here: the table reports a failed load itself and notifies the owner
    // after a successful one.
    m_table->LoadFile();
    return 1;
}

int CTCurveFileEditor::OnSaveFile(zEvent*)
{
    m_table->SaveFile();
    return 1;
}

void CTCurveFileEditor::NotifyOwner()
{
    // An editor opened without an owner points to itself and stays silent.
    if (m_owner != this)
        m_owner->OnResultsChanged();
}
