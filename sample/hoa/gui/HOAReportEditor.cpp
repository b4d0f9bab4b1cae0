/*
 * Runs the dialog that sets up a heat-of-adsorption report: it gathers samples, volumes, header,
 * logo and destination, starts the report and answers the report's questions about them. Header,
 * pages and logo file are bound straight to m_settings, while the checks, the logo size and the
 * destination live in their own objects. CollectSettings brings those into m_settings before it is
 * written, and AfterRead spreads the logo size and destination out again after a read. The
 * settings also go to the state file when the dialog opens, after a report run and on OK, and the
 * next editor starts from there.
 */
#include "sample/hoa/gui/HOAReportEditor.h"

#include <algorithm>
#include <memory>

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "platform/ProgramFolder.h"
#include "reports/output/gui/dest/ReportDestSubEditor.h"
#include "sample/hoa/HOAFiles.h"
#include "sample/hoa/HOASettingsFile.h"
#include "sample/hoa/gui/HOAEditorIds.h"
#include "sample/hoa/gui/HOAFileChoice.h"
#include "sample/hoa/gui/HOAGrid.h"
#include "sample/hoa/gui/HOAVolumeEditor.h"
#include "storage/gui/selector/FileSelector.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/grid/VXGridField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/CharFilter.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/edit/VXTextEditField.h"

using namespace hoa_editor;

namespace {

constexpr int kHeaderLength = 51;
constexpr int kLogoLength = 256;
constexpr char16_t kDefaultLogo[] = u"orxlogo.emf";
constexpr char16_t kStateFile[] = u"hoastate";
constexpr char16_t kWildcardReplacement[] = u"HOAReport";
// The destination the editor starts from: the screen, a report file "*.rep", one copy, the
// output switch off and the export switch on.
constexpr std::uint16_t kScreen = 0;
constexpr std::uint16_t kFileType = kFileTypeReport;

CStr ProgramFolderPath(const char16_t* name)
{
    return CStr::FromUtf8((platform::ProgramFolder() / CStr(name).ToUtf8()).string());
}

CStr DefaultLogoPath()
{
    return ProgramFolderPath(kDefaultLogo);
}

}  // namespace

CHOAReportEditor::CHOAReportEditor(QWidget* parent, BathTemperatureReader bathTemperature,
                                   HOAReportStarter startReport)
    : CMessageFormDlg(parent, ReportDialog),
      m_bathTemperature(std::move(bathTemperature)),
      m_startReport(std::move(startReport)),
      m_destination(kScreen, CFileSpec(CStr(u"*.rep")), 0, 1, kFileType, 1)
{
    // The settings are read before the grid and the fields are made, since these are then bound to
    // m_settings. Without a state file the volume, header and logo get their defaults here.
    if (const std::optional<std::string> state = ReadHOAFile(StateFilePath())) {
        ReadSettings(*state, StateFilePath());
    } else {
        m_settings.volumes.assign(1, SHOASettings::kDefaultVolume);
        m_settings.headerText = CStr(DefaultHeader);
        m_settings.logoFile = DefaultLogoPath();
    }
    m_grid = new CHOAGrid(this, m_settings);

    AddButton(AddSamplesButton, &CHOAReportEditor::OnAddSamples);
    AddButton(RemoveSampleButton, &CHOAReportEditor::OnRemoveSample);
    AddButton(RemoveAllButton, &CHOAReportEditor::OnRemoveAllSamples);
    AddButton(EditVolumesButton, &CHOAReportEditor::OnEditVolumes);

    auto headerCheck = std::make_unique<CVXCheckField>(HeaderCheck, &m_settings.headerFlag);
    auto headerText = std::make_unique<CVXTextEditField>(HeaderEdit, &m_settings.headerText, kHeaderLength,
                                                         char_filter::DefaultText, 0, 0);
    // The links between fields use plain pointers, so they are made before the move into AddField
    // empties the unique_ptr.
    headerCheck->EnableWhenChecked(headerText.get());
    AddField(std::move(headerCheck));
    AddField(std::move(headerText));

    m_destinationEditor = new CReportDestSubEditor(this, &m_destination, true);
    m_destinationEditor->CreateFileNameField(false);
    auto note = std::make_unique<CVXStaticField>(DestinationFileNote);
    m_destinationEditor->GetDestinationField()->EnableWhenSelected(note.get(), DestinationFileRadio);
    // The note was linked to the radio button while still owned here; release then gives it up to
    // the destination editor.
    m_destinationEditor->AddField(note.release());

    for (int i = 0; i < 3; ++i)
        AddField(std::make_unique<CVXCheckField>(FirstPartCheck + i, &m_settings.parts[i]));

    auto logoCheck = std::make_unique<CVXCheckField>(LogoCheck, &m_settings.logoFlag);
    auto logoFile = std::make_unique<CVXTextEditField>(LogoEdit, &m_settings.logoFile, kLogoLength,
                                                       char_filter::Path | char_filter::EmptyAllowed, 0, 0);
    auto browse = std::make_unique<CVXButtonField>(LogoBrowseButton);
    browse->AddClickHandler(this, &CHOAReportEditor::OnBrowseLogo, LogoBrowseButton, LogoBrowseButton);
    auto height = std::make_unique<CVXNumericEditField<double>>(LogoHeightEdit, m_logoHeight, LogoHeightPrompt,
                                                                LogoHeightUnits);
    auto width = std::make_unique<CVXNumericEditField<double>>(LogoWidthEdit, m_logoWidth, LogoWidthPrompt,
                                                               LogoWidthUnits);
    // File name, browse button and both sizes can be used only while the logo check is on.
    logoCheck->EnableWhenChecked(logoFile.get());
    logoCheck->EnableWhenChecked(browse.get());
    logoCheck->EnableWhenChecked(width.get());
    logoCheck->EnableWhenChecked(height.get());
    AddField(std::move(logoCheck));
    AddField(std::move(logoFile));
    AddField(std::move(browse));
    AddField(std::move(height));
    AddField(std::move(width));

    // Added without a click handler; InitFields attaches it once it is known whether the settings
    // could be read.
    AddField(std::make_unique<CVXButtonField>(GenerateButton));
    AddButton(SaveSettingsButton, &CHOAReportEditor::OnSaveSettings);
    AddButton(LoadSettingsButton, &CHOAReportEditor::OnLoadSettings);
    AddField(std::make_unique<CVXStaticField>(QuantityLabel));
    SetCurrentField(m_grid->GetGridField());
}

CHOAReportEditor::~CHOAReportEditor() = default;

CStr CHOAReportEditor::StateFilePath()
{
    return ProgramFolderPath(kStateFile);
}

void CHOAReportEditor::AddButton(int id, int (CHOAReportEditor::*handler)(zEvent*))
{
    auto button = std::make_unique<CVXButtonField>(id);
    button->AddClickHandler(this, handler, id, id);
    AddField(std::move(button));
}

bool CHOAReportEditor::InitFields()
{
    CFileSpec file = m_destination.GetFileSpec();
    const CStr& name = file.GetName();
    // A starting name such as "*" is a pattern rather than a file to write, so the report gets a
    // real name before the fields show it.
    if (name.Find(u'*') >= 0 || name.Find(u'?') >= 0) {
        file.SetName(CStr(kWildcardReplacement));
        m_destination.SetFileSpec(file);
    }
    // Kept after the wildcard is replaced, so that Cancel goes back to the real name and not to
    // the pattern.
    m_savedDestination = m_destination;
    // After settings that could not be read at all, the button stays without its handler and a
    // click does not reach OnGenerate.
    if (!m_settingsUnreadable)
        if (auto* generate = dynamic_cast<CVXButtonField*>(FindField(GenerateButton)))
            generate->AddClickHandler(this, &CHOAReportEditor::OnGenerate, GenerateButton, GenerateButton);
    const bool ok = CMessageFormDlg::InitFields();
    UpdateQuantityLabel();
    ShowField(HiddenFirst, false);
    ShowField(HiddenSecond, false);
    WriteStateFile();
    EnableControls(true);
    return ok;
}

// ---- What the report reads --------------------------------------------------------------------

int CHOAReportEditor::GetSampleCount() const
{
    return static_cast<int>(m_settings.samples.size());
}

CFileSpec CHOAReportEditor::GetSampleFile(int sample) const
{
    // An index outside the list gives an empty file, and GetSampleTemperature the default
    // temperature, so the caller needs no check of its own.
    if (sample < 0 || sample >= GetSampleCount())
        return CFileSpec();
    return CFileSpec(m_settings.samples[static_cast<std::size_t>(sample)].path);
}

double CHOAReportEditor::GetSampleTemperature(int sample) const
{
    if (sample < 0 || sample >= GetSampleCount())
        return DBathTemp::StaticFormatter().GetDefault();
    return m_settings.samples[static_cast<std::size_t>(sample)].temperature;
}

int CHOAReportEditor::GetQuantityCount() const
{
    // Once the grid exists its columns count, in step with IsTicked, which then reads the same
    // columns; before that the volume list does.
    return m_grid && m_grid->GetGrid() ? m_grid->GetVolumeCount() : static_cast<int>(m_settings.volumes.size());
}

double CHOAReportEditor::GetQuantity(int quantity) const
{
    if (quantity < 0 || static_cast<std::size_t>(quantity) >= m_settings.volumes.size())
        return DVolumeAds::StaticFormatter().GetDefault();
    return m_settings.volumes[static_cast<std::size_t>(quantity)];
}

bool CHOAReportEditor::IsTicked(int sample, int quantity) const
{
    // The grid's checks are newer than the selection texts, which are brought up to date only by
    // StoreChecks.
    if (m_grid && m_grid->GetGrid())
        return m_grid->IsChecked(sample, quantity);
    // Negative indexes are refused before the cast, which would turn -1 into a huge unsigned
    // index.
    return sample >= 0 && quantity >= 0 &&
           IsHOAVolumeTicked(m_settings.samples, static_cast<std::size_t>(sample), static_cast<std::size_t>(quantity));
}

bool CHOAReportEditor::IsQuantityUsed(int quantity) const
{
    int ticked = 0;
    // A quantity counts as used from two ticked samples on, so the loop ends at the second tick:
    // with samples 0 and 3 ticked, sample 4 is not looked at.
    for (int i = 0; i < GetSampleCount() && ticked < 2; ++i)
        ticked += IsTicked(i, quantity) ? 1 : 0;
    return ticked >= 2;
}

// ---- Samples and volumes ------------------------------------------------------------------------

int CHOAReportEditor::OnAddSamples(zEvent*)
{
    AddSampleFiles(ChooseHOAFiles(EHOAFileChoice::AddSamples, GetWnd()));
    return 1;
}

void CHOAReportEditor::AddSampleFiles(const std::vector<CStr>& paths)
{
    if (paths.empty())
        return;
    // The Rebuild below reads the ticks from the selection texts, so what the user has ticked
    // since the last store would be lost without this.
    if (m_grid->GetGrid())
        m_grid->StoreChecks();
    // A full list takes no more: the report reads only the samples the list shows.
    std::vector<CStr> notAdded;
    for (const CStr& path : paths) {
        const auto samePath = [&](const CStr& other) { return other.Text() == path.Text(); };
        const bool held = std::any_of(m_settings.samples.begin(), m_settings.samples.end(),
                                      [&](const SHOASample& s) { return samePath(s.path); });
        // A path already held or already refused is passed over, so the warning counts each
        // refused path once. With 99 samples held and three new paths, one is added and two are
        // reported.
        if (held || std::any_of(notAdded.begin(), notAdded.end(), samePath))
            continue;
        if (m_settings.samples.size() >= SHOASettings::kMaxSamples) {
            notAdded.push_back(path);
            continue;
        }
        const double temperature =
            m_bathTemperature ? m_bathTemperature(CFileSpec(path)) : DBathTemp::StaticFormatter().GetDefault();
        // The new sample starts with a tick for each volume: three volumes give "111".
        AddHOASample(m_settings.samples, {path, temperature, std::string(m_settings.volumes.size(), '1')});
    }
    m_grid->Rebuild();
    if (!notAdded.empty())
        CLogMessage().Warning(CStr(LoadFormat(SamplesNotAddedFormat) % SHOASettings::kMaxSamples % notAdded.size() %
                                   notAdded.front().ToWide()));
}

int CHOAReportEditor::OnRemoveSample(zEvent*)
{
    // With no rows there is no focus row to remove.
    if (m_grid->GetDataRowCount() > 0)
        m_grid->RemoveSampleRow(m_grid->GetFocusRow());
    return 1;
}

int CHOAReportEditor::OnRemoveAllSamples(zEvent*)
{
    CLogMessage question;
    question.AskYesNoDefaultNo(RemoveAllQuestion);
    if (question.IsYes()) {
        // The samples are emptied along with the grid, since LoadFields builds the rows from them
        // and would bring them back.
        m_grid->ClearGrid();
        m_settings.samples.clear();
    }
    LoadFields();
    return 1;
}

int CHOAReportEditor::OnEditVolumes(zEvent*)
{
    // Stored while the grid still has a column for each volume of the old list; after the edit,
    // columns and volumes may no longer match.
    m_grid->StoreChecks();
    // Taken before the editor runs, because the size is compared with that of the same list
    // afterwards.
    const std::size_t before = m_settings.volumes.size();
    CHOAVolumeEditor editor(GetWnd(), m_settings.volumes);
    if (!editor.RunModal())
        return 1;
    // New volumes are ticked for every sample; a shrunk list leaves the texts as they were.
    if (m_settings.volumes.size() > before)
        GrowHOASelections(m_settings.samples, m_settings.volumes.size());
    m_grid->Rebuild();
    return 1;
}

// ---- Generate, OK and Cancel ----------------------------------------------------------------------

int CHOAReportEditor::OnGenerate(zEvent*)
{
    Generate();
    return 1;
}

bool CHOAReportEditor::Generate()
{
    // The name typed so far is taken over first, since the error test below looks at it. On an
    // error the dialog stays open and nothing has been collected or written.
    m_destinationEditor->UpdateFileName();
    if (m_destinationEditor->HasError())
        return false;
    // Locked while the report runs, because the report reads the samples and checks from this
    // dialog through GetSampleFile, IsTicked and the like.
    EnableControls(false);
    CollectSettings();
    // Without a starter no report is produced, and the dialog goes on as after a failed one.
    const bool produced = m_startReport && m_startReport(*this);
    // Written whether or not the report was produced, so the settings outlast a failed run as
    // well.
    WriteStateFile();
    // Success closes the dialog by way of OK; otherwise the controls are given back for another
    // try.
    if (produced)
        OnOK();
    else
        EnableControls(true);
    return produced;
}

bool CHOAReportEditor::CanCloseOnOK()
{
    // OK puts the destination name through the same test as Generate, and an error keeps the
    // dialog open before the state file is touched.
    m_destinationEditor->UpdateFileName();
    if (m_destinationEditor->HasError())
        return false;
    WriteStateFile();
    return CMessageFormDlg::CanCloseOnOK();
}

bool CHOAReportEditor::CanCancel()
{
    // Only the destination is put back to what it was when the dialog opened; the other settings
    // keep the user's changes.
    m_destination.TakeValues(m_savedDestination);
    return true;
}

void CHOAReportEditor::EnableControls(bool enable)
{
    // The cast gives the braced list a single element type, which the loop needs. Header, logo and
    // the two settings-file buttons are not in the list and keep their state.
    for (int id : {GenerateButton, static_cast<int>(IDCANCEL), SampleGrid, AddSamplesButton, RemoveSampleButton,
                   RemoveAllButton, EditVolumesButton, FirstPartCheck, FirstPartCheck + 1, FirstPartCheck + 2})
        EnableField(id, enable);
    if (enable)
        m_destinationEditor->EnableAll();
    else
        m_destinationEditor->DisableAll();
}

// ---- Settings files ---------------------------------------------------------------------------------

const SHOASettings& CHOAReportEditor::CollectSettings()
{
    // Before the grid exists there are no checks to store, and the selection texts stand as read.
    if (m_grid->GetGrid())
        m_grid->StoreChecks();
    m_settings.logoWidth = m_logoWidth.GetValue();
    m_settings.logoHeight = m_logoHeight.GetValue();
    m_settings.destinationFileType = m_destination.GetFileType();
    m_settings.destinationKind = m_destination.GetDestination();
    return m_settings;
}

void CHOAReportEditor::WriteStateFile()
{
    // The state is a convenience for the next session: a folder that takes no file loses it.
    WriteHOAFile(StateFilePath(), FormatHOASettings(CollectSettings(), CStr(DefaultHeader).Text()));
}

int CHOAReportEditor::OnSaveSettings(zEvent*)
{
    const std::vector<CStr> chosen = ChooseHOAFiles(EHOAFileChoice::SaveSettings, GetWnd());
    if (!chosen.empty())
        SaveSettingsTo(chosen.front());
    return 1;
}

bool CHOAReportEditor::SaveSettingsTo(const CStr& path)
{
    // SetTitle takes the path first, then the settings are collected from the controls, so the
    // file holds what the dialog shows now.
    SetTitle(path);
    if (WriteHOAFile(path, FormatHOASettings(CollectSettings(), CStr(DefaultHeader).Text())))
        return true;
    // Settings the user believes saved must not be lost without a word.
    CLogMessage().Warning(CStr(LoadFormat(CannotOpenFormat) % path.ToWide()));
    return false;
}

int CHOAReportEditor::OnLoadSettings(zEvent*)
{
    const std::vector<CStr> chosen = ChooseHOAFiles(EHOAFileChoice::LoadSettings, GetWnd());
    if (!chosen.empty())
        LoadSettingsFrom(chosen.front());
    return 1;
}

void CHOAReportEditor::LoadSettingsFrom(const CStr& path)
{
    const std::optional<std::string> text = ReadHOAFile(path);
    // Nothing has been changed yet at this point, so a file that cannot be opened leaves the
    // current settings and the grid as they are.
    if (!text) {
        CLogMessage().Warning(CStr(LoadFormat(CannotOpenFormat) % path.ToWide()));
        return;
    }
    // ReadSettings replaces the samples and may show a warning before the grid is built again;
    // cleared rows cannot stand there for samples that are gone.
    m_grid->ClearGrid();
    SetTitle(path);
    // Reloading the fields rebuilds the grid.
    ReadSettings(*text, path);
}

void CHOAReportEditor::ReadSettings(const std::string& text, const CStr& path)
{
    const EHOASettingsRead result = ReadHOASettings(text, m_settings);
    if (result == EHOASettingsRead::Unreadable) {
        // InitFields looks at this flag when it sets up the Generate button.
        m_settingsUnreadable = true;
        m_settings.headerText = CStr(DefaultHeader);
        m_settings.logoFile = CStr(kDefaultLogo);
    }
    // A damaged file gives the warning too, but what was read before the damage is still used
    // below.
    if (result != EHOASettingsRead::Complete)
        CLogMessage().Warning(DamagedSettings);
    // The list shows at most its limit and the report reads what it shows: the rest is
    // left out with a word rather than kept out of sight. The file itself stays as it is.
    const std::size_t held = m_settings.samples.size();
    // The count is taken before the trim because the message names both numbers: a file of 103
    // samples reports 103 held and 3 left out.
    const std::vector<SHOASample> leftOut = TrimHOASamples(m_settings.samples);
    AfterRead();
    // Told over the list as it now stands.
    if (!leftOut.empty())
        CLogMessage().Warning(CStr(LoadFormat(SamplesLeftOutFormat) % path.ToWide() % held %
                                   SHOASettings::kMaxSamples % leftOut.size() % leftOut.front().path.ToWide()));
}

void CHOAReportEditor::AfterRead()
{
    // The reverse of CollectSettings for the logo size and the destination; without it the next
    // collect would overwrite the values just read with the old ones.
    m_logoWidth.SetRawValue(m_settings.logoWidth);
    m_logoHeight.SetRawValue(m_settings.logoHeight);
    m_destination.SetFileType(m_settings.destinationFileType);
    m_destination.SetDestination(m_settings.destinationKind);
    // The constructor also comes here, and as long as there is no window only the values are set
    // and no field is loaded.
    if (GetWnd())
        LoadFields();
}

int CHOAReportEditor::OnBrowseLogo(zEvent*)
{
    const CFileSpec chosen = ChoosePictureFile(GetWnd());
    // An empty path means that no picture was chosen, and the logo file stays as it was.
    if (chosen.GetFullPath().IsEmpty())
        return 1;
    m_settings.logoFile = chosen.GetFullPath();
    // The edit field is bound to the setting but still shows its old text until it loads the new
    // one.
    if (CVXField* field = FindField(LogoEdit))
        field->Load();
    return 1;
}

// ---- Units ----------------------------------------------------------------------------------------------

void CHOAReportEditor::UpdateQuantityLabel()
{
    // The unit's text is asked for at each call, so calling this again after a unit change is
    // enough.
    if (CVXField* label = FindField(QuantityLabel))
        label->SetText(CStr(LoadFormat(QuantityLabelFormat) % DVolumeAds::StaticFormatter().GetUnitsText().ToWide()));
}

void CHOAReportEditor::OnUnitChanged(const CUnitsType&, std::uint16_t)
{
    OnUnitsChanged();
}

void CHOAReportEditor::OnUnitsChanged()
{
    if (!GetWnd())
        return;
    UpdateQuantityLabel();
    // The volumes themselves stay the same; their column titles and the temperatures are formatted
    // anew. The checks go into the texts first, because Rebuild takes them from there.
    m_grid->StoreChecks();
    m_grid->Rebuild();
}
