/*
 * Turns a sample's adsorption points into a thickness curve file, scaled by a surface area the
 * user chooses. Construction reopens the sample, gets both computed areas from ComputeAreas and
 * adds the fields; InitFields then fills the texts and settles the starting choice, so it relies
 * on the availability flags being set already. m_choice ties the parts together: the radio field
 * holds its address, ApplyEnableRule enables the controls that match it, and ChosenArea uses it to
 * pick the divisor for WriteCurve. Pressing OK leads through CanCloseOnOK to WriteCurve.
 */
#include "reports/framework/gui/SurfaceAreaSelector.h"

#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <utility>

#include "calc/thickness/ThicknessCurveFile.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/numeric/NumVector.h"
#include "reports/framework/ReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "sample/base/SampleBase.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/SampleReportCatalogue.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/sections/CoordSubset.h"
#include "ui/events/Event.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXStaticField.h"

namespace {

constexpr std::uint16_t kSampleBlock = 300;
constexpr int kReadOnlyMode = 3;
constexpr std::uint16_t kBETReport = 103;
constexpr std::uint16_t kLangmuirReport = 104;
constexpr unsigned int kNoPointsFormat = 7361;   // the sample's path
constexpr unsigned int kFileErrorFormat = 5593;  // the output's path
// Controls enabled with the BET text, the Langmuir text and the entered area.
constexpr int kBETUnits = 106;
constexpr int kLangmuirUnits = 107;
constexpr int kEnteredUnits = 108;
// Relative pressure times this over the area gives the thickness in Angstrom.
constexpr double kThicknessScale = 10000.0;

void Warn(unsigned int format, const CStr& path)
{
    CLogMessage().Warning(CStr(LoadFormat(format) % path.ToWide()));
}

// Points of a complete run, of one under way or entered by hand (the sample's kind of data,
// not the sample information's choice that asks for it).
bool HasUsableData(const CGasAdsSample& sample)
{
    const std::uint16_t type = sample.GetCollectedDataType();
    const CGasAdsCollectedData* data = sample.GetGasAdsCollectedData();
    return (type == 1 || type == CSampleBase::kRunningState || type == CSampleBase::kEnteredDataState) &&
           data != nullptr && data->GetAdsorptionPointCount() > 0;
}

}  // namespace

SurfaceAreaSelector::SurfaceAreaSelector(QWidget* parent, CCoordSubset* document, const CFileSpec& output)
    : CMessageFormDlg(parent, kTemplate), m_output(output)
{
    // Set before the early returns, so the member holds 1 even without a sample. WriteCurve
    // divides by it when the entered area is chosen.
    m_enteredArea.SetRawValue(1.0);
    if (document == nullptr || document->GetBlockId() != kSampleBlock)
        return;
    // Both early returns leave m_sample null and the field pointers unset. InitFields and
    // WriteCurve therefore test m_sample before they go any further.
    m_sample = OpenGasAdsSample(document->GetFileSpec(), kReadOnlyMode);
    if (!m_sample)
        return;
    ComputeAreas();
    m_choice = BETArea;
    if (!m_betAvailable)
        m_choice = LangmuirArea;
    if (!m_langmuirAvailable)
        m_choice = EnteredArea;
    auto choice = std::make_unique<CVXRadioField>(kFirstChoice, kLastChoice, &m_choice);
    choice->AddClickHandler(this, &SurfaceAreaSelector::OnChoiceChanged, kFirstChoice, kLastChoice);
    m_choiceField = AddField(std::move(choice));
    AddField(std::make_unique<CVXNumericEditField<double>>(kEnteredArea, m_enteredArea));
    m_betText = AddField(std::make_unique<CVXStaticField>(kBETText));
    m_langmuirText = AddField(std::make_unique<CVXStaticField>(kLangmuirText));
}

SurfaceAreaSelector::~SurfaceAreaSelector() = default;

// Needs a non-null m_sample. Both areas start at 0 and unavailable, so a report that is missing
// from the options, or is of another class, simply leaves its choice switched off.
void SurfaceAreaSelector::ComputeAreas()
{
    m_betArea.SetRawValue(0.0);
    m_langmuirArea.SetRawValue(0.0);
    m_betAvailable = m_langmuirAvailable = false;
    CGasAdsReportOpt* options = m_sample->GetReportOptions();
    if (options == nullptr)
        return;
    GADList isotherms;
    auto filled = std::make_unique<GAD>(m_sample.get(), SampleTableReportList());
    if (CGasAdsCollectedData* data = m_sample->GetGasAdsCollectedData())
        (void)data->FillGAD(*filled);
    // The reference is taken before the move, since the pointer is given up to the list on the
    // next line while the isotherm is still needed below.
    GAD& isotherm = *filled;
    isotherms.Insert(0, std::move(filled));
    CReportListBase& reports = options->GetReportList();
    if (auto* bet = dynamic_cast<CReportType*>(reports.GetById(kBETReport))) {
        m_betArea.SetRawValue(bet->CalcSurfaceArea(isotherm));
        m_betAvailable = m_betArea.GetValue() > 0.0;
    }
    if (auto* langmuir = dynamic_cast<CReportType*>(reports.GetById(kLangmuirReport))) {
        // Unlike BET, the Langmuir report is initialised before its area is calculated. That step
        // takes a list of isotherms, which is why the single isotherm was put into one.
        const int count = langmuir->GetDataItemCount(isotherms);
        langmuir->DoInitReport(isotherms, static_cast<unsigned int>(count));
        m_langmuirArea.SetRawValue(langmuir->CalcSurfaceArea(isotherm));
        m_langmuirAvailable = m_langmuirArea.GetValue() > 0.0;
    }
}

bool SurfaceAreaSelector::InitFields()
{
    const bool ok = CMessageFormDlg::InitFields();
    if (!m_sample)
        return ok;
    const CStr none(u"--");
    m_betText->SetText(m_betAvailable ? m_betArea.FormatWithUnits() : none);
    if (QWidget* choice = GetDlgItem(kFirstChoice))
        choice->setEnabled(m_betAvailable);
    m_langmuirText->SetText(m_langmuirAvailable ? m_langmuirArea.FormatWithUnits() : none);
    // Construction's choice falls to the entered area whenever Langmuir is missing; BET
    // comes first when it is there.
    if (!m_langmuirAvailable)
        m_choice = m_betAvailable ? BETArea : EnteredArea;
    // m_choice may just have changed, so the radio field is loaded again to show the button that
    // matches it.
    if (m_choiceField != nullptr)
        m_choiceField->Load();
    for (int id : {kFirstChoice + 1, kLangmuirText, kLangmuirUnits})
        if (QWidget* control = GetDlgItem(id))
            control->setEnabled(m_langmuirAvailable);
    // Runs last because it has the final say: with BET chosen, the Langmuir text enabled by the
    // loop above is disabled again.
    ApplyEnableRule();
    return ok;
}

// The new choice is read from m_choice, not from the event, so the radio field must have stored it
// before this handler runs.
int SurfaceAreaSelector::OnChoiceChanged(zEvent*)
{
    ApplyEnableRule();
    return 1;
}

void SurfaceAreaSelector::ApplyEnableRule()
{
    // Ids that belong to a field are switched through the field, plain controls through their
    // widget, and an id with neither is skipped.
    const auto enable = [this](int id, bool on) {
        if (CVXField* field = FindField(id))
            field->Enable(on);
        else if (QWidget* control = GetDlgItem(id))
            control->setEnabled(on);
    };
    // Relies on the ids running without a gap from 103 to 108: three value controls, then their
    // three units. A control numbered outside that span would keep its old state.
    for (int id = kBETText; id <= kEnteredUnits; ++id)
        enable(id, false);
    if (m_choiceField != nullptr) {
        // The buttons follow availability, not the current choice, so the user can still move to
        // another area that was computed.
        m_choiceField->EnableButton(kFirstChoice, m_betAvailable);
        m_choiceField->EnableButton(kFirstChoice + 1, m_langmuirAvailable);
    }
    switch (m_choice) {
    case BETArea:
        enable(kBETText, m_betAvailable);
        enable(kBETUnits, m_betAvailable);
        break;
    case LangmuirArea:
        enable(kLangmuirText, m_langmuirAvailable);
        enable(kLangmuirUnits, m_langmuirAvailable);
        break;
    default:
        enable(kEnteredArea, true);
        enable(kEnteredUnits, true);
        break;
    }
}

double SurfaceAreaSelector::ChosenArea() const
{
    switch (m_choice) {
    case BETArea: return m_betArea.GetValue();
    case LangmuirArea: return m_langmuirArea.GetValue();
    default: return m_enteredArea.GetValue();
    }
}

bool SurfaceAreaSelector::WriteCurve()
{
    if (!m_sample)
        return false;
    // Also protects the lines below, which dereference the collected data without a null test of
    // their own.
    if (!HasUsableData(*m_sample)) {
        Warn(kNoPointsFormat, m_sample->GetFileSpec().GetFullPath());
        return false;
    }
    GAD isotherm(m_sample.get(), SampleTableReportList());
    (void)m_sample->GetGasAdsCollectedData()->FillGAD(isotherm);
    // Worked example: a density factor of 0.0015 and an area of 200 give 0.0015 * 10000 / 200 =
    // 0.075, so a point with quantity 100 gets a thickness of 7.5 Angstrom.
    const double factor = isotherm.DensityFactor * kThicknessScale / ChosenArea();
    const std::uint16_t count = m_sample->GetGasAdsCollectedData()->GetAdsorptionPointCount();
    // The isotherm's table lists adsorption first, so its leading rows are the wanted ones. The
    // smaller count keeps the index inside the table when the two disagree.
    const std::uint16_t written = std::min(count, isotherm.Points.GetCount());
    CNumVector<double> pressures(written);
    CNumVector<double> thicknesses(written);
    for (std::uint16_t i = 0; i < written; ++i) {
        const CPressureData& point = isotherm.Points[i];
        pressures[i] = *point.GetColumn(1);
        thicknesses[i] = *point.GetColumn(4) * factor;
    }
    // The file holds stored units (relative pressure, Angstrom), whatever the display.
    if (!thickness_file::WriteCurveFile(std::filesystem::path(m_output.GetFullPath().ToUtf8()), pressures,
                                        thicknesses)) {
        Warn(kFileErrorFormat, m_output.GetFullPath());
        return false;
    }
    return true;
}

bool SurfaceAreaSelector::CanCloseOnOK()
{
    // The base class is asked only after the curve has been written; a failed write ends the check
    // at once.
    return WriteCurve() && CMessageFormDlg::CanCloseOnOK();
}
