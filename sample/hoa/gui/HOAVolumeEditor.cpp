/*
 * Runs a modal edit of a volume list on a private copy, which the volume grid changes in place
 * through a reference. Range and load change that copy directly through the hoa_volumes functions,
 * so each must refill the grid afterwards to bring the cells back in step. On OK the cells are
 * validated first, then the base dialog's own check runs, and only then does the copy replace the
 * caller's list.
 */
#include "sample/hoa/gui/HOAVolumeEditor.h"

#include <memory>

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "sample/hoa/HOAFiles.h"
#include "sample/hoa/HOAVolumeList.h"
#include "sample/hoa/gui/HOAEditorIds.h"
#include "sample/hoa/gui/HOAFileChoice.h"
#include "sample/hoa/gui/HOAVolumeGrid.h"
#include "sample/hoa/gui/HOAVolumeRangeEditor.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/grid/VXGridField.h"

using namespace hoa_editor;

CHOAVolumeEditor::CHOAVolumeEditor(QWidget* parent, std::vector<double>& volumes)
    : CMessageFormDlg(parent, VolumeDialog), m_volumes(volumes), m_edited(volumes)
{
    // The grid is bound to m_edited, not to the caller's list, so cell edits stay private until
    // OK.
    m_grid = new CHOAVolumeGrid(this, m_edited);
    m_grid->SetButtons(new CVXButtonField(InsertButton), new CVXButtonField(DeleteButton),
                       new CVXButtonField(ClearButton), new CVXButtonField(AppendButton));
    SetCurrentField(m_grid->GetGridField());
    const auto button = [&](int id, int (CHOAVolumeEditor::*handler)(zEvent*)) {
        auto field = std::make_unique<CVXButtonField>(id);
        // The handler is attached before the move, since `field` is empty once AddField has taken
        // it.
        field->AddClickHandler(this, handler, id, id);
        AddField(std::move(field));
    };
    button(RangeButton, &CHOAVolumeEditor::OnRange);
    button(SaveVolumesButton, &CHOAVolumeEditor::OnSaveVolumes);
    button(LoadVolumesButton, &CHOAVolumeEditor::OnLoadVolumes);
}

CHOAVolumeEditor::~CHOAVolumeEditor() = default;

void CHOAVolumeEditor::OnOK()
{
    if (!m_grid->ValidateAll()) {
        CLogMessage().Warning(InvalidEntry);
        return;
    }
    CMessageFormDlg::OnOK();
}

bool CHOAVolumeEditor::CanCloseOnOK()
{
    if (!CMessageFormDlg::CanCloseOnOK())
        return false;
    // Copied last, so a refusal by the base class leaves the caller's list untouched.
    m_volumes = m_edited;
    return true;
}

int CHOAVolumeEditor::OnRange(zEvent*)
{
    // The dialog edits local copies, so cancelling it leaves the kept range as it was for the next
    // opening.
    DVolumeAds minimum = m_rangeMinimum;
    DVolumeAds maximum = m_rangeMaximum;
    UINVolumePoints points = m_rangePoints;
    CHOAVolumeRangeEditor range(GetWnd(), minimum, maximum, points);
    if (!range.RunModal())
        return 1;
    m_rangeMinimum = minimum;
    m_rangeMaximum = maximum;
    m_rangePoints = points;
    hoa_volumes::AddRange(m_edited, minimum.GetValue(), maximum.GetValue(), points.GetValue());
    m_grid->Fill();
    return 1;
}

int CHOAVolumeEditor::OnLoadVolumes(zEvent*)
{
    const std::vector<CStr> chosen = ChooseHOAFiles(EHOAFileChoice::LoadVolumes, GetWnd());
    if (!chosen.empty())
        LoadVolumesFrom(chosen.front());
    return 1;
}

int CHOAVolumeEditor::OnSaveVolumes(zEvent*)
{
    const std::vector<CStr> chosen = ChooseHOAFiles(EHOAFileChoice::SaveVolumes, GetWnd());
    if (!chosen.empty())
        SaveVolumesTo(chosen.front());
    return 1;
}

void CHOAVolumeEditor::LoadVolumesFrom(const CStr& path)
{
    const std::optional<std::string> text = ReadHOAFile(path);
    if (!text) {
        CLogMessage().Warning(CStr(LoadFormat(CannotOpenFormat) % path.ToWide()));
        return;
    }
    // The title changes only once the file has been read, so a failed open keeps the old one.
    SetTitle(path);
    std::vector<double> numbers;
    const bool whole = hoa_volumes::ReadQuantityList(*text, numbers);
    // Loaded even when reading stopped early: the numbers gathered so far are in the grid before
    // the warning appears.
    hoa_volumes::Load(m_edited, numbers);
    m_grid->Fill();
    if (!whole)
        CLogMessage().Warning(CStr(LoadFormat(CannotReadFormat) % path.ToWide()));
}

bool CHOAVolumeEditor::SaveVolumesTo(const CStr& path) const
{
    // Writes the working copy, so edits not yet confirmed with OK are saved too.
    return WriteHOAFile(path, hoa_volumes::FormatQuantityList(m_edited));
}
