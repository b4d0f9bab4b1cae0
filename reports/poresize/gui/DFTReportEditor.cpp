/*
 * Builds the options page of a DFT report from the controls its dialog template has and carries
 * the user's actions into the report object. The constructor creates the fields and sub-editors,
 * ties them to the handlers and then lets InitFields load them. The page handlers take the
 * selected row as an index and look the page up afresh in the report, so no page pointer is kept
 * here. Choosing and clearing the second sample both run through SetDualSample, which ends in
 * NotifyModelChanged. That sample is opened only for the length of a call; between calls just its
 * path stays, in the report.
 */
#include "reports/poresize/gui/DFTReportEditor.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <memory>

#include "calc/dft/gui/DFTModelSpecEdit.h"
#include "calc/dft/gui/DFTRegularizationEdit.h"
#include "core/files/FileSpec.h"
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "reports/poresize/DFTReportType.h"
#include "reports/poresize/DFTResultGraph.h"
#include "reports/poresize/gui/DFTReportEditorIds.h"
#include "resources/ResourceModule.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/SampleInformationBase.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/container/DocumentWindows.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/sections/SampleDocumentOps.h"
#include "storage/selection/FileSelectType.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/lists/VXCheckListBoxField.h"
#include "ui/frames/MdiClient.h"

using namespace dft_report_editor;

namespace {

constexpr std::int32_t kOpenExistingKind = 3;
constexpr std::int32_t kSampleDirectoryCategory = 1;
// Opened for editing, as the file commands open a document for its window.
constexpr int kOpenMode = 4;
constexpr int kWithWindow = 1;
// The last page index a list item can stand for.
constexpr int kLastPageIndex = 65534;

// The sample whose report options hold the report; null for options of no sample.
const CGasAdsSample* OwningSample(const CDFTReportType& report)
{
    // Climbs from the report's direct parent and stops at the nearest sample; sections of other
    // kinds on the way fail the cast and are passed over.
    for (const CCoordSubset* section = report.GetParent(); section != nullptr; section = section->GetParent())
        if (const auto* sample = dynamic_cast<const CGasAdsSample*>(section))
            return sample;
    return nullptr;
}

// The model list offers the models that fit the sample's gas and bath temperature.
void FilterModels(CDFTModelSpecEdit* editor, const CGasAdsSample& sample)
{
    // The constructor hands over what CreateEditor returned without testing it, so null is caught
    // here.
    if (editor == nullptr)
        return;
    const CGasAdsCollectedData* data = sample.GetGasAdsCollectedData();
    const auto* adsorptive = sample.GetAnalysisAdsorptive();
    // Missing parts do not stop the filter: without collected data the temperature is 0.0, without
    // an adsorptive the name is empty.
    editor->SetFilter(sample.GetState(), data != nullptr ? data->GetAnalysisTemperature() : 0.0,
                      adsorptive != nullptr ? adsorptive->GetAdsorptiveName() : CStr());
}

// A null sample and a sample without information both give an empty string.
CStr FirstDescriptionLine(const CGasAdsSample* sample)
{
    const CSampleInformationBase* info = sample != nullptr ? sample->GetSampleInformation() : nullptr;
    return info != nullptr ? info->GetDescription(1) : CStr();
}

}  // namespace

CDFTReportEditor::CDFTReportEditor(unsigned int templateId, CDFTReportType& report, CVXViewFrame* frame)
    : CVXIEditor(templateId, frame, &report, report.GetHub(), report.GetFileSpec()), m_report(report)
{
    // Taken before any field exists, so it holds the options as they were before this page could
    // write to them.
    PushSnapshot();
    // Named in full: the BJH editors' ids have a pressure-range button too.
    constexpr int rangeButton = dft_report_editor::PressureRangeButton;
    if (HasControl(rangeButton)) {
        auto range = std::make_unique<CVXButtonField>(rangeButton);
        range->AddClickHandler(this, &CDFTReportEditor::OnEditPressureRange, rangeButton, rangeButton);
        AddField(std::move(range));
    }
    // The editor passes itself twice, as the view that holds the fields and as the listener whose
    // Notify methods hear of changes.
    m_regularizationEditor = m_report.GetRegularization().CreateEditor(this, this, m_report.IsPoreWidthType());
    if (HasControl(PageList)) {
        auto list = std::make_unique<CVXCheckListBoxField>(PageList);
        list->AddSelChangeHandler(this, &CDFTReportEditor::OnPageSelected, PageList, PageList);
        list->AddCheckToggledHandler(this, &CDFTReportEditor::OnPageChecked, PageList, PageList);
        list->AddDoubleClickHandler(this, &CDFTReportEditor::OnEditPage, PageList, PageList);
        m_pageList = AddField(std::move(list));
    }
    if (HasControl(PageOptionsButton)) {
        auto button = std::make_unique<CVXButtonField>(PageOptionsButton);
        // Shares its handler with the list's double-click, which is why OnEditPage takes the page
        // from the list's selection and not from the event.
        button->AddClickHandler(this, &CDFTReportEditor::OnEditPage, PageOptionsButton, PageOptionsButton);
        m_pageButton = AddField(std::move(button));
    }
    // The last two flags are opposites: a dual-model report passes false, true, the same pair
    // AddDualSampleFields uses for the second sample; other reports pass true, false.
    m_modelEditor = m_report.GetModelSpec().CreateEditor(this, {ModelType, ModelGeometry, ModelGeometryLabel, ModelList},
                                                         this, !m_report.IsDualModel(), m_report.IsDualModel());
    if (const CGasAdsSample* sample = OwningSample(m_report))
        FilterModels(m_modelEditor, *sample);
    // This one control stands for the whole dual group: the fields added there are not checked one
    // by one, so a template with the list needs the other dual controls too.
    if (HasControl(DualModelList))
        AddDualSampleFields();
    // Must follow the creation of the model editor and the page list, which the override uses. As
    // this is a constructor, the call reaches this class's InitFields and not one of a derived
    // class.
    InitFields();
    RequestLockMask();
    // Comes last so that it covers the fields made above and outweighs what EnableDualControls has
    // switched on. Without a file subsystem nothing is disabled.
    const CFileSubsystem* files = GetFileSubsystem();
    if (files != nullptr && files->IsRestricted())
        DisableAllFields();
}

CDFTReportEditor::~CDFTReportEditor() = default;

// Asks the template resource and not the window, so it can be called before any field is made. An
// unknown template gives false for every id.
bool CDFTReportEditor::HasControl(int controlId) const
{
    const res::DialogTemplate* form = res::FindDialog(static_cast<unsigned int>(GetTemplateId()));
    return form != nullptr && form->FindControl(controlId) != nullptr;
}

void CDFTReportEditor::AddDualSampleFields()
{
    m_dualModelEditor = m_report.GetDualModelSpec().CreateEditor(
        this, {DualModelType, DualModelGeometry, DualModelGeometryLabel, DualModelList}, this, false, true);
    // The filter, the description and the enabling below share this one opened sample. It is
    // destroyed when the method returns, so its raw pointer must not be stored.
    const std::unique_ptr<CGasAdsSample> dual = m_report.OpenDualSample();
    if (dual)
        FilterModels(m_dualModelEditor, *dual);
    auto choose = std::make_unique<CVXButtonField>(ChooseDualButton);
    choose->AddClickHandler(this, &CDFTReportEditor::OnChooseDualSample, ChooseDualButton, ChooseDualButton);
    AddField(std::move(choose));
    auto clear = std::make_unique<CVXButtonField>(ClearDualButton);
    clear->AddClickHandler(this, &CDFTReportEditor::OnClearDualSample, ClearDualButton, ClearDualButton);
    m_clearDualButton = AddField(std::move(clear));
    auto open = std::make_unique<CVXButtonField>(OpenDualButton);
    open->AddClickHandler(this, &CDFTReportEditor::OnOpenDualSample, OpenDualButton, OpenDualButton);
    m_openDualButton = AddField(std::move(open));
    if (auto* description = AddField(std::make_unique<CVXStaticField>(SampleDescription)))
        description->SetText(FirstDescriptionLine(OwningSample(m_report)));
    // Added without text: ShowDualDescription finds it by id, now and after each change of the
    // dual sample, so it has to exist before that call.
    AddField(std::make_unique<CVXStaticField>(DualDescription));
    ShowDualDescription(dual.get());
    EnableDualControls(dual.get());
}

// The result is the base's alone; a missing model editor or page list does not count as a failure.
bool CDFTReportEditor::InitFields()
{
    const bool done = CVXIEditor::InitFields();
    if (m_modelEditor)
        m_modelEditor->ShowGeometry(m_report.IsPoreWidthType());
    if (m_pageList)
        FillPageList();
    return done;
}

void CDFTReportEditor::FillPageList()
{
    if (!m_pageList)
        return;
    // The previous state is restored at the end, not simply switched on, so a caller that had
    // events off keeps them off. Meanwhile clearing and selecting do not run the page handlers.
    const bool events = m_pageList->AreEventsEnabled();
    m_pageList->EnableEvents(false);
    // Read before the list is emptied. Row 3 is selected again as 3; a negative index, meaning no
    // selection, becomes 0, the first row.
    const int current = std::max(m_pageList->GetSelectedIndex(), 0);
    m_pageList->ResetContent();
    const CBaseReportList& pages = m_report.GetSubReports();
    for (std::uint16_t i = 0; i < pages.GetCount(); ++i) {
        const CBaseReport* page = pages.GetAt(i);
        if (page != nullptr)
            m_pageList->AddItemData(page->GetName(), i, page->IsSelected());
    }
    m_pageList->SetCurSel(current);
    if (QWidget* window = m_pageList->GetWindow())
        window->update();
    m_pageList->EnableEvents(events);
}

void CDFTReportEditor::ShowDualDescription(const CGasAdsSample* sample)
{
    // Only a missing sample brings the NoDualSample text; a sample without a description shows an
    // empty line.
    if (CVXField* field = FindField(DualDescription))
        field->SetText(sample != nullptr ? FirstDescriptionLine(sample) : CStr(NoDualSample));
}

void CDFTReportEditor::SetDualSample(const CStr& path)
{
    // Has to come first: OpenDualSample takes no path and works from what the report holds.
    m_report.SetDualSampleFile(path);
    const std::unique_ptr<CGasAdsSample> dual = m_report.OpenDualSample();
    // When no sample could be opened the old filter stays in the list, which EnableDualControls
    // then disables.
    if (m_dualModelEditor && dual)
        FilterModels(m_dualModelEditor, *dual);
    ShowDualDescription(dual.get());
    if (m_dualModelEditor)
        EnableDualControls(dual.get());
    // The fields are reloaded from the report before the fits are cleared, so a Recalculate in a
    // derived class starts with the page and the report showing the new sample.
    LoadFields();
    SetModified(true);
    NotifyModelChanged();
}

void CDFTReportEditor::EnableDualControls(const CGasAdsSample* sample)
{
    if (!m_dualModelEditor)
        return;
    const bool on = sample != nullptr;
    m_dualModelEditor->Enable(on);
    // The choose button is not in this list, so a sample can still be picked while there is none.
    for (int id : {ClearDualButton, OpenDualButton, DualModelGeometryLabel, DualModelLabel})
        EnableField(id, on);
}

// ---- Notifications -------------------------------------------------------------------------

int CDFTReportEditor::NotifyModelChanged()
{
    // Cleared before Recalculate, so that an override does not start from fits of the former
    // model.
    m_report.ClearResults();
    Recalculate();
    return 1;
}

int CDFTReportEditor::NotifyValueChanged()
{
    // Unlike a model change, this calls neither ClearResults nor Recalculate here; the rest is
    // left to OnValueChanged.
    m_report.DropLastCandidate();
    OnValueChanged();
    return 1;
}

// ---- Handlers ------------------------------------------------------------------------------

int CDFTReportEditor::OnEditPressureRange(zEvent*)
{
    std::uint16_t noTable = 0;
    m_report.EditPressureRange(this, nullptr, noTable);
    return 0;
}

int CDFTReportEditor::OnPageChecked(zEvent*)
{
    const int item = m_pageList ? m_pageList->GetSelectedIndex() : -1;
    // The upper bound keeps the cast to 16 bits below exact: 65536 would otherwise wrap to page 0.
    if (item < 0 || item > kLastPageIndex)
        return 0;
    CBaseReportList& pages = m_report.GetSubReports();
    if (item >= pages.GetCount())
        return 0;
    CBaseReport* page = pages.GetAt(static_cast<std::uint16_t>(item));
    if (page != nullptr)
        page->SetSelected(m_pageList->IsItemChecked(item));
    return 1;
}

int CDFTReportEditor::OnPageSelected(zEvent*)
{
    if (!m_pageButton)
        return 0;
    const int item = m_pageList ? m_pageList->GetSelectedIndex() : -1;
    if (item < 0)
        return 0;
    const CBaseReportList& pages = m_report.GetSubReports();
    // The count is tested before GetAt: with five pages, row 5 gives null and the options button
    // goes off.
    const CBaseReport* page = item < pages.GetCount() ? pages.GetAt(static_cast<std::uint16_t>(item)) : nullptr;
    EnableField(PageOptionsButton, page != nullptr && page->CanEdit());
    return 1;
}

int CDFTReportEditor::OnEditPage(zEvent*)
{
    const int item = m_pageList ? m_pageList->GetSelectedIndex() : -1;
    if (item < 0)
        return 0;
    CBaseReportList& pages = m_report.GetSubReports();
    CBaseReport* page = item < pages.GetCount() ? pages.GetAt(static_cast<std::uint16_t>(item)) : nullptr;
    // CanEdit is asked again although the button follows it, because a double-click arrives here
    // even while the button is disabled.
    if (page == nullptr || !page->CanEdit())
        return 0;
    // A graph's Edit returns no result, so nothing is marked here; a table's EditColumns tells
    // whether to mark the report modified. Pages of other kinds pass through unchanged.
    if (auto* graph = dynamic_cast<CDFTResultGraph*>(page)) {
        graph->Edit(this);
    } else if (auto* table = dynamic_cast<CDFTPoreResultTable*>(page)) {
        if (table->EditColumns())
            SetModified(true);
    }
    return 1;
}

bool CDFTReportEditor::ChooseDualSampleFile(CStr& path)
{
    CFileSubsystem* files = GetFileSubsystem();
    SFileSelectType type;
    GetFileSelectType(type, kOpenExistingKind);
    type.LoadTitle(ChooseDualTitle);
    type.SetMultiSelect(0);
    type.SetMustExist(1);
    CFileSelector selector(type, CStr(u"*.SMP"), files ? &files->GetSelectorInfo(kSampleDirectoryCategory) : nullptr,
                           0, CStr(), GetWnd());
    selector.AddCategoryFilter(CStr(u"*.SMP"));
    // Confirming with nothing selected counts as cancelling; path is written only on success.
    if (!selector.OnOK() || selector.GetFirstSelection().IsEmpty())
        return false;
    path = selector.GetFirstSelection();
    return true;
}

int CDFTReportEditor::OnChooseDualSample(zEvent*)
{
    CStr path;
    if (!ChooseDualSampleFile(path))
        return 0;
    // The chosen name is expanded to its full path before the report stores it.
    SetDualSample(CFileSpec(path).GetFullPath());
    return 1;
}

int CDFTReportEditor::OnClearDualSample(zEvent*)
{
    // An empty path takes the same route as a chosen one, so the fits are cleared and the labels
    // refreshed here too.
    SetDualSample(CStr());
    return 1;
}

int CDFTReportEditor::OnOpenDualSample(zEvent*)
{
    const CFileSpec file(m_report.GetDualSampleFile());
    if (m_report.GetDualSampleFile().IsEmpty() || !file.Exists())
        return 0;
    // A document that already has a window is brought to the front instead of being opened a
    // second time.
    if (CContainer* shown = FindDocumentWindow(file)) {
        shown->ActivateFrame();
        if (QMdiArea* area = GetViewFrameMdiArea(); area && shown->GetSubWindow())
            area->setActiveSubWindow(shown->GetSubWindow());
        return 1;
    }
    CFileSubsystem* files = GetFileSubsystem();
    if (files == nullptr)
        return 0;
    // Held by the unique_ptr until a window exists, so each early return below also destroys the
    // document.
    std::unique_ptr<CCoordSubset> document = OpenDocument(files->GetFileManager(), file, kOpenMode, kWithWindow);
    if (!document || !document->IsOpen() || !IsSampleDocument(*document))
        return 0;
    CContainer* window = document->OpenWindow();
    if (window == nullptr)
        return 0;
    // The window owns the document from now on.
    document.release();
    return 1;
}
