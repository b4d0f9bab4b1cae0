/*
 * Asks on two pages for material, morphology, degas temperature, adsorptive and reports, then
 * makes a method document that fills itself from the answers. The material drives the second page:
 * a change resets the temperature, the adsorptives and the report list, and the report list also
 * follows the adsorptive. Finish collects the answers, makes sure the adsorptive file exists and
 * calls CreateMethod, which hands the document over to its window. List entries carry their
 * material or report number as item data, and the answers are read from that rather than from
 * positions.
 */
#include "sample/method/gui/GasMethodWizard.h"

#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <memory>
#include <vector>

#include "core/gui/QtText.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "isotherm/adsorptive/AdsorptiveLibraryFiles.h"
#include "resources/ResourceModule.h"
#include "sample/base/SampleBase.h"
#include "sample/method/DefaultNitrogenAdsorptive.h"
#include "sample/method/NewMethodFileSpec.h"
#include "sample/method/gui/MethodAdsorptiveCombo.h"
#include "sample/method/gui/MethodView.h"
#include "storage/cache/DeclinedBuilds.h"
#include "storage/gui/container/Container.h"
#include "storage/sections/CoordSubset.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/lists/VXCheckListBoxField.h"
#include "ui/frames/VXFormView.h"

namespace {

constexpr int kNewDocumentMode = 4;

// The report items each material offers (a krypton analysis of material 0 only BET).
std::vector<int> ListedReportItems(int material, EMethodAdsorptiveKind kind)
{
    switch (material) {
    case 0:
        // Only material 0 looks at the adsorptive; the other cases give the same items for each
        // kind.
        if (kind == EMethodAdsorptiveKind::Krypton)
            return {kBetItem};
        return {kBetItem, kSaturationItem, kAdsorptionItem, kDesorptionItem};
    case 1:
        return {kBetItem, kTPlotItem, kSaturationItem, kAdsorptionItem, kDesorptionItem};
    case 2:
    case 3:
    case 5:
        return {kMicroporeItem, kBetItem, kTPlotItem, kSaturationItem, kAdsorptionItem, kDesorptionItem};
    case 4:
        return {kBetItem, kTPlotItem};
    case 6:
        return {kBetItem};
    // Reached with kNoMaterial (7): nothing is offered, so CanFinish then refuses.
    default:
        return {};
    }
}

bool AdsorptiveCategoryIsLibrary()
{
    CFileSubsystem* files = GetFileSubsystem();
    // Without a file subsystem the answer is false, which selects the folder wording of the
    // warning in ResolveAdsorptiveFile.
    return files && files->GetCategorySelectorInfo(kAdsorptiveLibraryCategory).IsLibrary();
}

void WarnCannotCreate(const CFileSpec& file)
{
    CLogMessage().Warning(CStr(LoadFormat(CGasMethodWizard::kCannotCreateMethod) % file.GetName()));
}

}  // namespace

CGasMethodWizard::CGasMethodWizard(std::uint16_t typeId) : m_typeId(typeId)
{
    // Every item starts as remembered checked, so a report is checked the first time a material
    // lists it.
    m_reportMemory.set();
    m_degasTemperature = 300.0;
}

CGasMethodWizard::~CGasMethodWizard() = default;

bool CGasMethodWizard::GetMethodFileSpec(CFileSpec& spec) const { return ::MakeNewMethodFileSpec(m_typeId, spec); }

void CGasMethodWizard::FitToPage(CVXFormView* page)
{
    if (!page)
        return;
    // The frame window is the page plus the window's own border and caption, so that the
    // whole page stays visible.
    QSize size = page->size();
    if (QMdiSubWindow* sub = GetSubWindow()) {
        QStyleOptionTitleBar option;
        option.initFrom(sub);
        const int border = sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
        const int caption = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub);
        // The caption takes the top edge, so the border counts twice across but once down: a page
        // of 600 by 400 with border 4 and caption 30 gives 608 by 434.
        size += QSize(2 * border, caption + border);
    }
    const QRect rect(QPoint(0, 0), size);
    // Equal minimum and maximum sizes leave the window no room to be resized.
    SetMinTrackSize(rect);
    SetMaxTrackSize(rect);
    if (QMdiSubWindow* sub = GetSubWindow())
        sub->setGeometry(rect);
}

// ---- Opening ------------------------------------------------------------------------------

bool CGasMethodWizard::CreateViews()
{
    // Without a place for the method or a nitrogen adsorptive (each warned of) there is
    // nothing to ask: the hidden frame goes again.
    CFileSpec methodFile;
    SDefaultAdsorptive nitrogen;
    // The nitrogen search is skipped when there is no place for the method, so the user gets one
    // warning, not two.
    if (!GetMethodFileSpec(methodFile) || !FindDefaultNitrogenAdsorptive(nitrogen)) {
        // The close is only posted, and the result is still true: false is kept for a missing
        // dialog template.
        PostClose();
        return true;
    }
    // The fallback of ResolveAdsorptiveFile when the combo gives no file.
    m_nitrogenFile = nitrogen.file;

    const QString title = ToQString(CStr(kTitleText));
    setWindowTitle(title);
    if (QMdiSubWindow* sub = GetSubWindow())
        sub->setWindowTitle(title);

    if (!res::FindDialog(kPage1Template))
        return false;
    CMethodView* first = MakeFirstPage();
    if (!res::FindDialog(kPage2Template))
        return false;
    MakeSecondPage();

    // Selected only after both pages exist, because OnMaterialChanged returns at once while the
    // second page's fields are missing.
    if (m_materialList)
        m_materialList->SetCurSel(0);

    ShowFirstPageOnly();
    FitToPage(first);
    if (QMdiSubWindow* sub = GetSubWindow())
        sub->show();
    ActivateFrame();
    return true;
}

CMethodView* CGasMethodWizard::MakeFirstPage()
{
    auto* page = new CMethodView(this, kPage1Template);
    page->AddField(std::make_unique<CVXRadioField>(kFirstMorphologyId, kLastMorphologyId, &m_morphology));
    m_materialList = page->AddField(std::make_unique<CVXListBoxField>(kMaterialListId));
    if (m_materialList) {
        // The material number is both the offset of the text and the item data that GetMaterial
        // reads back.
        for (int material = 0; material < kMaterialCount; ++material)
            m_materialList->AddItemData(CStr(kFirstMaterialText + static_cast<unsigned>(material)),
                                        static_cast<std::uint32_t>(material));
        m_materialList->AddSelChangeHandler(this, &CGasMethodWizard::OnMaterialChanged, kMaterialListId);
    }
    // Each page opens with the keyboard in its first answer, not on the Cancel button the
    // page lists first: Enter there would cancel the wizard.
    page->SetFirstField(m_materialList);
    page->InitFields();
    AddView(page);
    return page;
}

CMethodView* CGasMethodWizard::MakeSecondPage()
{
    auto* page = new CMethodView(this, kPage2Template);
    // The field works on m_degasTemperature itself, so code that changes the value must call Load
    // to show it, as OnMaterialChanged does.
    m_degasTemperatureField = page->AddField(std::make_unique<CVXNumericEditField<double>>(
        kDegasTemperatureId, m_degasTemperature, kDegasPromptLabelId, kDegasUnitLabelId));
    m_description = page->AddField(std::make_unique<CVXStaticField>(kDescriptionId));
    m_adsorptiveCombo = page->AddField(std::make_unique<CMethodAdsorptiveCombo>(kAdsorptiveComboId, &m_adsorptiveName));
    if (m_adsorptiveCombo)
        m_adsorptiveCombo->AddSelChangeHandler(this, &CGasMethodWizard::OnAdsorptiveChanged, kAdsorptiveComboId);
    // Left empty here; RebuildReportList fills it, since its items depend on the material and the
    // adsorptive.
    m_reportList = page->AddField(std::make_unique<CVXCheckListBoxField>(kReportListId));
    page->SetFirstField(m_degasTemperatureField);
    page->InitFields();
    AddView(page);
    return page;
}

// ---- The answers ------------------------------------------------------------------------------

int CGasMethodWizard::GetMaterial() const
{
    // No list, no selection and item data outside the known materials all give kNoMaterial, so
    // callers need no error case of their own.
    if (!m_materialList)
        return SMethodWizardAnswers::kNoMaterial;
    const int index = m_materialList->GetSelectedIndex();
    if (index < 0)
        return SMethodWizardAnswers::kNoMaterial;
    const std::uint32_t material = m_materialList->GetItemData(index);
    return material < static_cast<std::uint32_t>(kMaterialCount) ? static_cast<int>(material)
                                                                  : SMethodWizardAnswers::kNoMaterial;
}

bool CGasMethodWizard::IsReportChosen(int item) const
{
    if (!m_reportList)
        return false;
    // The position of an item changes with the material, so it is looked up by its number: the
    // t-plot (2) stands at position 1 for material 4 but at position 2 for material 5.
    for (int i = 0; i < m_reportList->GetCount(); ++i)
        if (m_reportList->GetItemData(i) == static_cast<std::uint32_t>(item))
            return m_reportList->IsItemChecked(i);
    // An item that is not listed counts as not chosen, even if m_reportMemory remembers it as
    // checked.
    return false;
}

EMethodAdsorptiveKind CGasMethodWizard::GetAdsorptiveKind() const
{
    CFileSpec file;
    if (!m_adsorptiveCombo || m_adsorptiveCombo->GetSelectedIndex() < 0 || !m_adsorptiveCombo->GetSelectedFile(file))
        return EMethodAdsorptiveKind::Other;
    // The name comes from the chosen file, not from the text shown in the combo, and upper and
    // lower case must match.
    const std::string name = ReadAdsorptiveName(file).ToUtf8();
    if (name == "N2")
        return EMethodAdsorptiveKind::Nitrogen;
    if (name == "Kr")
        return EMethodAdsorptiveKind::Krypton;
    return EMethodAdsorptiveKind::Other;
}

SMethodWizardAnswers CGasMethodWizard::GetAnswers() const
{
    // The adsorptive file stays empty here; Finish adds it after checking that it exists.
    SMethodWizardAnswers answers;
    answers.material = GetMaterial();
    answers.morphology = m_morphology;
    answers.degasTemperature = m_degasTemperature.GetValue();
    answers.adsorptiveKind = GetAdsorptiveKind();
    for (int item = 0; item < kReportItemCount; ++item)
        answers.reports[static_cast<std::size_t>(item)] = IsReportChosen(item);
    return answers;
}

// ---- Events ------------------------------------------------------------------------------------

int CGasMethodWizard::OnMaterialChanged(zEvent*)
{
    if (!m_description || !m_adsorptiveCombo || !m_degasTemperatureField)
        return 1;
    const int material = GetMaterial();
    m_description->SetText(CStr(kFirstDescriptionText + static_cast<unsigned>(material)));
    // The restriction is set before the rebuild so that the new list can follow it.
    m_adsorptiveCombo->SetNitrogenOrKryptonOnly(material == 0 || material == 6);
    m_adsorptiveCombo->Rebuild(true);
    // Needed here as well as at the end, because the nitrogen search below can return early.
    RebuildReportList();
    // A temperature typed before is replaced by the material's own: 190 for material 3, 40 for
    // material 6 and 300 for the others.
    m_degasTemperature = material == 3 ? 190.0 : material == 6 ? 40.0 : 300.0;
    m_degasTemperatureField->Load();

    SDefaultAdsorptive nitrogen;
    if (!FindDefaultNitrogenAdsorptive(nitrogen))
        return 1;
    m_nitrogenFile = nitrogen.file;
    // The first entry stays the choice when no text equals the description of the nitrogen file.
    int index = 0;
    const std::string description = nitrogen.description.ToUtf8();
    for (int i = 0; i < m_adsorptiveCombo->GetCount(); ++i)
        if (m_adsorptiveCombo->GetItemText(i).ToUtf8() == description) {
            index = i;
            break;
        }
    m_adsorptiveCombo->SetCurSel(index);
    // Selecting by program raises no event, and the list must follow the adsorptive shown.
    RebuildReportList();
    return 1;
}

int CGasMethodWizard::OnAdsorptiveChanged(zEvent*)
{
    // For material 0, going from nitrogen to krypton shortens the list from four items to BET
    // alone.
    RebuildReportList();
    return 1;
}

void CGasMethodWizard::RebuildReportList()
{
    if (!m_reportList)
        return;
    // The checks are saved before the list is cleared, and items not listed keep their earlier
    // state. A t-plot unchecked under material 1 is gone under material 6 and comes back unchecked
    // under material 1.
    for (int i = 0; i < m_reportList->GetCount(); ++i) {
        const std::uint32_t item = m_reportList->GetItemData(i);
        // Keeps a number outside the report items from being used as an index into the memory.
        if (item < static_cast<std::uint32_t>(kReportItemCount))
            m_reportMemory[item] = m_reportList->IsItemChecked(i);
    }
    m_reportList->ResetContent();
    for (int item : ListedReportItems(GetMaterial(), GetAdsorptiveKind()))
        m_reportList->AddItemData(CStr(kFirstReportText + static_cast<unsigned>(item)), static_cast<std::uint32_t>(item));
    // No range test is needed here, since the list was just filled from ListedReportItems, whose
    // numbers run from 0 to 5.
    for (int i = 0; i < m_reportList->GetCount(); ++i)
        m_reportList->SelectItem(i, m_reportMemory[m_reportList->GetItemData(i)]);
}

// ---- Finishing ---------------------------------------------------------------------------------

bool CGasMethodWizard::CanFinish()
{
    // One checked item is enough, even kSaturationItem, which makes no report.
    for (int item = 0; item < kReportItemCount; ++item)
        if (IsReportChosen(item))
            return true;
    CLogMessage().Warning(kNoReportChosenWarning);
    return false;
}

CFileSpec CGasMethodWizard::ResolveAdsorptiveFile() const
{
    CFileSpec file;
    if (!m_adsorptiveCombo || !m_adsorptiveCombo->GetSelectedFile(file))
        file = m_nitrogenFile;
    // The fallback is tested as well, since the file may have gone after it was found. An empty
    // result tells Finish that the user has already been warned.
    if (file.IsEmpty() || !file.Exists()) {
        CLogMessage().Warning(AdsorptiveCategoryIsLibrary() ? kAdsorptiveMissingInLibraryWarning
                                                            : kAdsorptiveMissingInFolderWarning);
        return CFileSpec();
    }
    return file;
}

bool CGasMethodWizard::Finish()
{
    // The adsorptive chosen is found in the library folder, the method made looks up its
    // conditions' gases there and its window fills its lists from it: a No to building
    // that folder's cache holds until the method is shown.
    const CDeclinedBuildScope declined;
    // The path is worked out again instead of being kept from CreateViews, as names may have been
    // taken while the wizard was open.
    CFileSpec methodFile;
    if (!GetMethodFileSpec(methodFile))
        return false;
    CFileSubsystem* files = GetFileSubsystem();
    // The method's name is taken: the next method gets the next number.
    CCoordSubset* registered = files ? files->FindRegisteredSubset(m_typeId) : nullptr;
    // Without a registered document the cast of the null pointer gives null and this step is
    // skipped.
    if (auto* defaultDocument = dynamic_cast<CSampleBase*>(registered))
        defaultDocument->MakeSampleId(true, CStr());

    SMethodWizardAnswers answers = GetAnswers();
    answers.adsorptiveFile = ResolveAdsorptiveFile();
    if (answers.adsorptiveFile.IsEmpty())
        return false;
    return CreateMethod(methodFile, answers);
}

bool CGasMethodWizard::CreateMethod(const CFileSpec& spec, const SMethodWizardAnswers& answers)
{
    CFileSubsystem* files = GetFileSubsystem();
    if (!files) {
        WarnCannotCreate(spec);
        return false;
    }
    // The newest stored method defaults, whatever another window wrote since.
    if (CCoordSubset* registered = files->FindRegisteredSubset(m_typeId))
        if (CSubsetFile* file = registered->GetFile())
            file->Reopen();
    // The new method is written only when the user saves it: one dropped here leaves no file.
    std::unique_ptr<CCoordSubset> method =
        CreateDocument(files->GetFileManager(), kMethodDocumentType, spec, kNewDocumentMode, 1);
    // A document that was made but is not open counts as a failure too.
    if (!method || !method->IsOpen()) {
        WarnCannotCreate(spec);
        return false;
    }
    // The unique pointer still owns the method here, so a failed recipe destroys it on return.
    auto* target = dynamic_cast<IWizardFilledMethod*>(method.get());
    if (!target || !target->FillFromWizard(answers))
        return false;
    CContainer* window = method->OpenWindow();
    if (!window) {
        // With no window to take it over, the method is dropped before the warning is shown.
        method.reset();
        WarnCannotCreate(spec);
        return true;
    }
    // The window owns the method now.
    (void)method.release();
    window->SetUntitled(true);
    // The wizard filled the method: it is not an untouched new document, so closing it
    // asks whether to save it, as after any change.
    window->SetModified(true);
    return true;
}

// The caller takes over the new frame; its pages are built only when CreateViews runs.
CVXViewFrame* NewGasMethodWizard() { return new CGasMethodWizard(); }
