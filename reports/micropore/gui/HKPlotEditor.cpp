#include "reports/micropore/gui/HKPlotEditor.h"

#include <memory>

#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/framework/gui/PlotEditorSteps.h"
#include "reports/micropore/HKPlotData.h"
#include "reports/micropore/gui/HKEditor.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"
#include "ui/fields/minmax/VXMinMaxSubEditor.h"

namespace {

using NumberField = CVXNumericEditField<double>;
using KindCombo = CVXComboBoxTypedField<std::int32_t>;

constexpr unsigned int kKindTexts = 5820;  // + kind
constexpr unsigned int kFirstCaption = 5830;
constexpr std::int32_t kSecondaryOrder[] = {0, 1, 7, 2, 3, 4, 5, 6};
// The imported distributions lie beside volume data only.
constexpr std::int32_t kVolumeOnlyCandidate = HKOverlayImported;

}  // namespace

HKPlotEditor::HKPlotEditor(unsigned int templateId, unsigned int editorId, Hub* hub, HKPlotData& plot,
                           CHKEditor& owner, CVXViewFrame* frame, const CFileSpec& file)
    : CVXIEditor(templateId, frame, &plot, hub, file), m_plot(plot), m_editorId(editorId), m_owner(owner)
{
    PushSnapshot();
    m_firstFlag = AddField(std::make_unique<CVXCheckField>(kFirstFlag, plot.FlagMember(kPlotFirstCurves)));
    m_secondFlag = AddField(std::make_unique<CVXCheckField>(kSecondFlag, plot.FlagMember(kPlotSecondCurves)));
    m_dataKind = AddField(std::make_unique<KindCombo>(kDataKind, &plot.graphKind));
    m_secondaryKind = AddField(std::make_unique<KindCombo>(kSecondaryKind, &plot.overlaySelection));
    const CUnitsTypeList length(SmallLength_T::Instance());
    if (auto* automatic = AddField(std::make_unique<CVXCheckField>(kAutoX, plot.FlagMember(kPlotXAutomatic)))) {
        auto minimum = std::make_unique<NumberField>(kXMinimum, plot.MinimumMember().At(0), 7, 1, 11057, 0, length);
        auto maximum = std::make_unique<NumberField>(kXMaximum, plot.MaximumMember().At(0), 5, 1, 0, 11051, length);
        minimum->SetRange(0.0, 10000.0);
        maximum->SetRange(0.0, 10000.0);
        // The x pair is not tied: the maximum may lie below the minimum.
        for (NumberField* field : {AddField(std::move(minimum)), AddField(std::move(maximum))})
            if (field != nullptr)
                automatic->EnableWhenUnchecked(field);
    }
    if (auto* automatic = AddField(std::make_unique<CVXCheckField>(kAutoY, plot.FlagMember(kPlotYAutomatic)))) {
        const CUnitsTypeList yUnits(plot.GetYUnits());
        auto minimum = std::make_unique<NumberField>(kYMinimum, plot.MinimumMember().At(1), 9, 4, 11060, 0, yUnits);
        auto maximum = std::make_unique<NumberField>(kYMaximum, plot.MaximumMember().At(1), 9, 4, 0, kYUnits, yUnits);
        minimum->SetRange(-9999.0, 9999.0);
        maximum->SetRange(-9999.0, 9999.0);
        m_yMinimum = AddField(std::move(minimum));
        m_yMaximum = AddField(std::move(maximum));
        for (NumberField* field : {m_yMinimum, m_yMaximum})
            if (field != nullptr)
                automatic->EnableWhenUnchecked(field);
        if (m_yMinimum != nullptr && m_yMaximum != nullptr)
            new CVXMinMaxSubEditor<double>(this, m_yMinimum, m_yMaximum, 0.0);
    }
    if (m_firstFlag != nullptr) {
        m_firstFlag->AddClickHandler(this, &HKPlotEditor::OnFirstFlagClicked, kFirstFlag, kFirstFlag);
        SetCurrentField(m_firstFlag);
    }
    if (m_secondFlag != nullptr)
        m_secondFlag->AddClickHandler(this, &HKPlotEditor::OnSecondFlagClicked, kSecondFlag, kSecondFlag);
    InitFields();
    UpdateCaption();
    FillDataKinds();
    FillSecondaryKinds();
    LoadFields();
    if (m_dataKind != nullptr)
        m_dataKind->AddSelChangeHandler(this, &HKPlotEditor::OnDataKindChanged, kDataKind, kDataKind);
    RequestLockMask();
}

HKPlotEditor::~HKPlotEditor() = default;

void HKPlotEditor::FillDataKinds()
{
    if (m_dataKind == nullptr)
        return;
    m_dataKind->ResetContent();
    for (const std::int32_t kind : {HKCumulativeVolume, HKDerivative})
        m_dataKind->AddItemData(CStr(kKindTexts + static_cast<unsigned int>(kind)), static_cast<std::uint32_t>(kind));
    m_dataKind->Load();
}

void HKPlotEditor::FillSecondaryKinds()
{
    if (m_secondaryKind == nullptr)
        return;
    const std::int32_t kind = m_plot.graphKind;
    m_secondaryKind->ResetContent();
    for (const std::int32_t secondary : kSecondaryOrder) {
        if (secondary == kind || (secondary == kVolumeOnlyCandidate && kind > HKDerivative))
            continue;
        m_secondaryKind->AddItemData(CStr(kKindTexts + static_cast<unsigned int>(secondary)),
                                     static_cast<std::uint32_t>(secondary));
    }
    if (m_plot.overlaySelection == kind)
        m_plot.overlaySelection = HKOverlayNone;
    m_secondaryKind->Load();
}

void HKPlotEditor::UpdateCaption()
{
    const std::int32_t kind = m_plot.graphKind;
    if (kind != HKCumulativeVolume && kind != HKDerivative)
        return;
    const CUnitsTypeList yUnits(m_plot.GetYUnits());
    // The y maximum's field owns the units label.
    if (m_yMaximum != nullptr)
        m_yMaximum->SetUnitsText(GetBaseUnits().GetLabel(yUnits, false));
    SetTitleFormat(CStr(kFirstCaption + static_cast<unsigned int>(kind - HKCumulativeVolume)),
                   CUnitsTypeList(CircleArea_T::Instance()));
}

void HKPlotEditor::InitFieldsAgain()
{
    LoadFields();
}

int HKPlotEditor::OnDataKindChanged(zEvent*)
{
    FillSecondaryKinds();
    UpdateCaption();
    const CUnitsTypeList yUnits(m_plot.GetYUnits());
    for (NumberField* field : {m_yMinimum, m_yMaximum})
        if (field != nullptr)
            field->SetUnits(yUnits);
    InitFieldsAgain();
    m_owner.RebuildPartList();
    return 0;
}

int HKPlotEditor::OnFirstFlagClicked(zEvent*)
{
    KeepOneDisplayFlag(m_plot, kPlotFirstCurves, m_secondFlag);
    return 0;
}

int HKPlotEditor::OnSecondFlagClicked(zEvent*)
{
    KeepOneDisplayFlag(m_plot, kPlotSecondCurves, m_firstFlag);
    return 0;
}

void HKPlotEditor::RevertChanges()
{
    RevertWithQuietLists(*this, {m_dataKind, m_secondaryKind}, [this] {
        FillSecondaryKinds();
        UpdateCaption();
    });
    m_owner.RebuildPartList();
}
