#include "reports/poresize/gui/BJHPlotEditor.h"

#include <memory>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/framework/gui/EditorTitle.h"
#include "reports/framework/gui/PlotEditorSteps.h"
#include "reports/model/plot/BJHPlotData.h"
#include "reports/poresize/BJHBaseReportType.h"
#include "reports/poresize/BJHUnitLabels.h"
#include "reports/poresize/gui/BJHEditor.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"
#include "ui/fields/minmax/VXMinMaxSubEditor.h"

namespace {

using LimitField = CVXNumericEditField<double>;
using KindCombo = CVXComboBoxTypedField<std::uint16_t>;

constexpr unsigned int kFirstTitle = 5340;
constexpr int kFirstKind = BJHCumulativeVolume;
constexpr int kLastKind = BJHLogDifferentialArea;
constexpr int kSecondaryOrder[] = {0, 1, 8, 2, 3, 4, 5, 6, 7};
// The titles of these kinds name the pore dimension.
bool TitleNamesDimension(int kind)
{
    return kind == BJHDifferentialVolume || kind == BJHLogDifferentialVolume || kind == BJHDifferentialArea ||
           kind == BJHLogDifferentialArea;
}

}  // namespace

CBJHPlotEditor::CBJHPlotEditor(unsigned int templateId, unsigned int windowId, CBJHPlotData& plot, CBJHEditor& owner,
                               CVXViewFrame* frame)
    : CVXIEditor(templateId, frame, &plot, owner.GetHub(), owner.GetReport().GetFileSpec()),
      m_plot(plot),
      m_windowId(windowId),
      m_owner(owner)
{
    PushSnapshot();
    m_firstFlag = AddField(std::make_unique<CVXCheckField>(kFirstFlag, plot.FlagMember(kPlotFirstCurves)));
    m_secondFlag = AddField(std::make_unique<CVXCheckField>(kSecondFlag, plot.FlagMember(kPlotSecondCurves)));
    if (m_firstFlag != nullptr)
        m_firstFlag->AddClickHandler(this, &CBJHPlotEditor::OnFirstFlag, kFirstFlag, kFirstFlag);
    if (m_secondFlag != nullptr)
        m_secondFlag->AddClickHandler(this, &CBJHPlotEditor::OnSecondFlag, kSecondFlag, kSecondFlag);
    AddField(std::make_unique<CVXRadioField>(kXAxisFirst, kXAxisLast, &plot.xAxis));
    m_dataKind = AddField(std::make_unique<KindCombo>(kDataKind, &plot.graphKind));
    m_secondaryKind = AddField(std::make_unique<KindCombo>(kSecondaryKind, &plot.overlaySelection));

    const CUnitsTypeList& sizeUnits = DPoreSize::StaticFormatter().GetUnits();
    if (auto* automatic = AddField(std::make_unique<CVXCheckField>(kAutoX, plot.FlagMember(kPlotXAutomatic)))) {
        auto minimum = std::make_unique<LimitField>(kXMinimum, plot.MinimumMember().At(0), 5, 1, kXMinimumPrompt, 0,
                                                    sizeUnits);
        auto maximum = std::make_unique<LimitField>(kXMaximum, plot.MaximumMember().At(0), 5, 1, 0, kXMaximumUnits,
                                                    sizeUnits);
        for (auto* field : {minimum.get(), maximum.get()})
            field->SetRange(10.0, 10000.0);
        for (auto* field : {AddField(std::move(minimum)), AddField(std::move(maximum))})
            if (field != nullptr)
                automatic->EnableWhenUnchecked(field);
    }
    if (auto* automatic = AddField(std::make_unique<CVXCheckField>(kAutoY, plot.FlagMember(kPlotYAutomatic)))) {
        const CUnitsTypeList yUnits(plot.GetYUnits());
        auto minimum = std::make_unique<LimitField>(kYMinimum, plot.MinimumMember().At(1), 5, 4, kYMinimumPrompt, 0,
                                                    yUnits);
        auto maximum = std::make_unique<LimitField>(kYMaximum, plot.MaximumMember().At(1), 5, 4, 0, kYMaximumUnits,
                                                    yUnits);
        for (auto* field : {minimum.get(), maximum.get()})
            field->SetRange(-99999.0, 99999.0);
        m_yMinimum = AddField(std::move(minimum));
        m_yMaximum = AddField(std::move(maximum));
        for (LimitField* field : {m_yMinimum, m_yMaximum})
            if (field != nullptr)
                automatic->EnableWhenUnchecked(field);
        if (m_yMinimum != nullptr && m_yMaximum != nullptr)
            new CVXMinMaxSubEditor<double>(this, m_yMinimum, m_yMaximum, 0.0);
    }
    InitFields();
    UpdateTitleAndUnits();
    FillDataKinds();
    FillSecondaryKinds();
    LoadFields();
    if (m_dataKind != nullptr)
        m_dataKind->AddSelChangeHandler(this, &CBJHPlotEditor::OnDataKindChanged, kDataKind, kDataKind);
    RequestLockMask();
}

CBJHPlotEditor::~CBJHPlotEditor() = default;

void CBJHPlotEditor::FillDataKinds()
{
    if (m_dataKind == nullptr)
        return;
    m_dataKind->ResetContent();
    for (int kind = kFirstKind; kind <= kLastKind; ++kind)
        m_dataKind->AddItemData(GetOverlayName(kind), static_cast<std::uint32_t>(kind));
    m_dataKind->Load();
}

void CBJHPlotEditor::FillSecondaryKinds()
{
    if (m_secondaryKind == nullptr)
        return;
    const int kind = m_plot.graphKind;
    m_secondaryKind->ResetContent();
    for (const int secondary : kSecondaryOrder) {
        // The imported distributions lie beside volume data only.
        if (secondary == kind || (secondary == BJHImportedData && kind > BJHLogDifferentialVolume))
            continue;
        m_secondaryKind->AddItemData(GetOverlayName(secondary), static_cast<std::uint32_t>(secondary));
    }
    if (m_plot.overlaySelection == kind)
        m_plot.overlaySelection = BJHPlotNone;
    m_secondaryKind->Load();
}

void CBJHPlotEditor::UpdateTitleAndUnits()
{
    const int kind = m_plot.graphKind;
    if (kind < kFirstKind || kind > kLastKind) {
        SetTitleFormat(CStr(), CUnitsTypeList());
        ShowEditorTitle(*this, CStr());
        return;
    }
    const CBJHBaseReportType& report = m_owner.GetReport();
    auto format = LoadFormat(kFirstTitle + static_cast<unsigned int>(kind - kFirstKind));
    format % CStr(report.GetBranchName()).ToWide() % CStr(report.GetMethodName()).ToWide();
    if (TitleNamesDimension(kind))
        format % NBJHUnits::PoreLabel(false).ToWide();
    SetTitleFormat(CStr(format), CUnitsTypeList(CircleArea_T::Instance()));
    const CUnitsTypeList yUnits(m_plot.GetYUnits());
    for (LimitField* field : {m_yMinimum, m_yMaximum})
        if (field != nullptr)
            field->SetUnits(yUnits);
}

void CBJHPlotEditor::Refresh()
{
    FillDataKinds();
    FillSecondaryKinds();
    UpdateTitleAndUnits();
    LoadFields();
}

int CBJHPlotEditor::OnDataKindChanged(zEvent*)
{
    Refresh();
    m_owner.FillItemList();
    return 0;
}

int CBJHPlotEditor::OnFirstFlag(zEvent*)
{
    KeepOneDisplayFlag(m_plot, kPlotFirstCurves, m_secondFlag);
    return 0;
}

int CBJHPlotEditor::OnSecondFlag(zEvent*)
{
    KeepOneDisplayFlag(m_plot, kPlotSecondCurves, m_firstFlag);
    return 0;
}

void CBJHPlotEditor::RevertChanges()
{
    RevertWithQuietLists(*this, {m_dataKind, m_secondaryKind}, [this] { Refresh(); });
    m_owner.FillItemList();
}

void CBJHPlotEditor::OnUnitChanged(const CUnitsType&, std::uint16_t)
{
    Refresh();
}

void CBJHPlotEditor::OnUnitsChanged()
{
    Refresh();
}
