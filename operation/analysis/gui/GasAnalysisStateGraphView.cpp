/*
 * Plots the quantity adsorbed against pressure, one curve per port, from the collected data of the
 * samples in a review state. The constructor registers the view as a listener on each sample's
 * collected data, and data, unit and option changes all lead to RebuildCurves, which reads every
 * port afresh. Numbers are converted to display units during that rebuild, so a unit change must
 * redo titles and curves together. The registrations have to be withdrawn before the view goes,
 * which the destructor and ForgetState both do through StopLiveUpdates.
 */
#include "operation/analysis/gui/GasAnalysisStateGraphView.h"

#include <boost/format.hpp>
#include <memory>

#include "core/quantities/QuantityTypes.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsType.h"
#include "isotherm/numeric/NumVector.h"
#include "operation/analysis/gui/GasReviewState.h"
#include "sample/document/GasAdsSample.h"
#include "sample/ports/OperationSamplesData.h"
#include "storage/options/SubsetOptions.h"
#include "ui/dialogs/MessageFormDlg.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"

namespace {

const CStr kThermTransKey(u"LiveGraphThermTrans");
const CStr kPressModeKey(u"LiveGraphPressMode");
const CStr kPressScaleKey(u"LiveGraphPressScale");
const CStr kRelative(u"Relative");
const CStr kAbsolute(u"Absolute");
const CStr kLinear(u"Linear");
const CStr kLogarithmic(u"Logarithmic");
// The longest stored word, "Logarithmic", has 11 characters and so stays within this room.
constexpr int kSettingRoom = 16;
constexpr unsigned kRelativeTitle = 5500;
constexpr unsigned kQuantityTitle = 5502;
constexpr unsigned kPortName = 6891;
constexpr unsigned kAbsoluteTitle = 8121;
constexpr int kRelativeRadio = 12803;
constexpr int kLogarithmicRadio = 12805;

// Null when there is no state, no sample at the port, or a sample of another type; callers must
// test the result.
std::shared_ptr<CGasAdsSample> ReviewedGasSample(const CGasReviewState* state, int port)
{
    return std::dynamic_pointer_cast<CGasAdsSample>(state ? state->GetSample(port) : nullptr);
}

// Zero without a state or its samples, so loops over the ports simply do not run.
int PortCount(const CGasReviewState* state)
{
    return state && state->GetSamples() ? state->GetSamples()->GetPortCount() : 0;
}

CStr Formatted(unsigned id, const CStr& unit) { return CStr(LoadFormat(id) % unit.ToWide()); }

}  // namespace

CGasAnalysisStateGraphView::CGasAnalysisStateGraphView(CVXViewFrame* frame, CGasReviewState* state, int left, int top,
                                                       int right, int bottom)
    : CLiveGraphBase(frame, static_cast<std::uint16_t>(PortCount(state)), left, top, right, bottom), m_state(state)
{
    for (int port = 0; port < PortCount(state); ++port) {
        const auto sample = ReviewedGasSample(state, port);
        if (!sample)
            continue;
        // A sample without collected data is not listened to, yet its flag below still counts.
        if (CGasAdsCollectedData* data = sample->GetGasAdsCollectedData()) {
            data->AddListener(this);
            m_observed.push_back(sample);
        }
        // The last sample decides.
        m_thermTransAllowed = sample->GetFlags().GetFlag(kFlagThermTrans);
    }
    SetTitles();
    RebuildCurves();
}

// Clearing the shared flag tells an EditOptions call still waiting in its modal dialog that its
// view is gone.
CGasAnalysisStateGraphView::~CGasAnalysisStateGraphView()
{
    *m_alive = false;
    // The dialog is a local object of EditOptions, so only its window is destroyed here; deleting
    // it would be wrong.
    if (m_optionsDialog)
        m_optionsDialog->DestroyWindow();
    StopLiveUpdates();
}

// Samples are held weakly, so one that has already gone is skipped. Emptying the list makes a
// second call harmless, as when ForgetState ran before the destructor.
void CGasAnalysisStateGraphView::StopLiveUpdates()
{
    for (const std::weak_ptr<CGasAdsSample>& observed : m_observed)
        if (const auto sample = observed.lock())
            if (CGasAdsCollectedData* data = sample->GetGasAdsCollectedData())
                data->RemoveListener(this);
    m_observed.clear();
}

// Detaching works from m_observed, not from m_state. Afterwards PortCount gives 0, so a later
// RebuildCurves touches no sample.
void CGasAnalysisStateGraphView::ForgetState()
{
    StopLiveUpdates();
    m_state = nullptr;
}

void CGasAnalysisStateGraphView::SetXTitle()
{
    if (m_pressMode == Relative)
        SetXAxisTitle(Formatted(kRelativeTitle, DPressureRel().GetUnitText()));
    else
        SetXAxisTitle(Formatted(kAbsoluteTitle, DPressureAbs().GetUnitText()));
}

void CGasAnalysisStateGraphView::SetTitles()
{
    SetXTitle();
    SetYAxisTitle(Formatted(kQuantityTitle, DVolumeAds().GetUnitText()));
}

// Sets the options and the x title only; the curves take them up at the next RebuildCurves.
void CGasAnalysisStateGraphView::LoadSettings()
{
    CIniFile& settings = GetProgramSettings();
    const CStr section = GetSettingsSection();
    if (m_thermTransAllowed) {
        int thermTrans = 0;
        settings.GetInt(section, kThermTransKey, thermTrans, 0);
        m_thermTrans = static_cast<std::int16_t>(thermTrans);
    }
    CStr text;
    settings.GetString(section, kPressModeKey, text, kSettingRoom, kRelative);
    // Case is ignored. The default is Relative, but a stored word other than that reads as
    // Absolute; the scale below treats Linear the same way.
    m_pressMode = text.CompareNoCase(kRelative) == 0 ? Relative : Absolute;
    settings.GetString(section, kPressScaleKey, text, kSettingRoom, kLinear);
    m_pressScale = text.CompareNoCase(kLinear) == 0 ? Linear : Logarithmic;
    SetXTitle();
}

void CGasAnalysisStateGraphView::SaveSettings()
{
    CIniFile& settings = GetProgramSettings();
    const CStr section = GetSettingsSection();
    // Where the option is not allowed, the stored value is left as it was, just as LoadSettings
    // does not read it.
    if (m_thermTransAllowed)
        settings.WriteInt(section, kThermTransKey, m_thermTrans);
    settings.WriteString(section, kPressModeKey, m_pressMode == Relative ? kRelative : kAbsolute);
    settings.WriteString(section, kPressScaleKey, m_pressScale == Linear ? kLinear : kLogarithmic);
}

void CGasAnalysisStateGraphView::RebuildCurves()
{
    const bool thermTrans = m_thermTransAllowed && m_thermTrans != 0;
    const int curves = GetCurveCount();
    for (int port = 0; port < PortCount(m_state); ++port) {
        const auto sample = ReviewedGasSample(m_state, port);
        CGasAdsCollectedData* data = sample ? sample->GetGasAdsCollectedData() : nullptr;
        if (!data)
            continue;
        CNumVector<double> absolute;
        CNumVector<double> relative;
        CNumVector<double> quantity;
        data->GetReducedVectors(absolute, relative, quantity, thermTrans);
        const unsigned count = quantity.GetCount();
        if (count == 0)
            continue;
        const CNumVector<double>& pressures = m_pressMode == Relative ? relative : absolute;
        const auto& pressureFormat =
            m_pressMode == Relative ? DPressureRel::StaticFormatter() : DPressureAbs::StaticFormatter();
        const auto& quantityFormat = DVolumeAds::StaticFormatter();
        std::vector<double> x(count);
        std::vector<double> y(count);
        for (unsigned i = 0; i < count; ++i) {
            // The quantities set the number of points. With 5 quantities and 3 pressures, the last
            // two points get x = 0 instead of reading past the end.
            x[i] = i < pressures.GetCount() ? pressureFormat.ToDisplay(pressures[i]) : 0.0;
            y[i] = quantityFormat.ToDisplay(quantity[i]);
        }
        const int portNumber = data->GetPortNumber();
        // The curve follows the data's own 1-based port number, not the loop index: port 3 fills
        // curve 2. Port 0 would give -1 and is skipped, as is a number beyond the curves.
        const int curve = portNumber - 1;
        if (curve < 0 || curve >= curves)
            continue;
        SetCurveData(static_cast<std::size_t>(curve), count, x.data(), y.data(), false);
        if (sample->GetFlags().GetFlag(kFlagPortName))
            SetCurveName(static_cast<std::size_t>(curve),
                         CStr(boost::wformat(L"%s %d") % CStr(kPortName).ToWide() % portNumber));
        else
            SetCurveName(static_cast<std::size_t>(curve), sample->GetFileSpec().GetName());
        SetXAxisLinear(m_pressScale == Linear);
    }
    Refresh();
}

void CGasAnalysisStateGraphView::ApplyOptions(std::int16_t thermTrans, ELiveGraphPressMode mode,
                                              ELiveGraphPressScale scale)
{
    if (m_thermTransAllowed)
        m_thermTrans = thermTrans;
    // Compared before the member is overwritten; only the mode changes the x title, the scale does
    // not.
    const bool modeChanged = mode != m_pressMode;
    m_pressMode = mode;
    m_pressScale = scale;
    if (modeChanged)
        SetXTitle();
    RebuildCurves();
    SaveSettings();
}

void CGasAnalysisStateGraphView::EditOptions()
{
    // One dialog at a time: the pointer is set while the dialog runs.
    if (m_optionsDialog)
        return;
    // The fields edit local copies, so a cancelled dialog leaves the view's options unchanged. The
    // radio values are cast straight to and from the enums, so the field's numbering must match
    // the enumerators.
    std::int16_t thermTrans = m_thermTrans;
    std::int32_t mode = m_pressMode;
    std::int32_t scale = m_pressScale;
    CMessageFormDlg dialog(this, kOptionsTemplate);
    auto* check = dialog.AddField(std::make_unique<CVXCheckField>(kThermTransCheck, &thermTrans));
    dialog.AddField(std::make_unique<CVXRadioField>(kAbsoluteRadio, kRelativeRadio, &mode));
    dialog.AddField(std::make_unique<CVXRadioField>(kLinearRadio, kLogarithmicRadio, &scale));
    if (check && !m_thermTransAllowed)
        check->Hide();
    m_optionsDialog = &dialog;
    // This copy keeps the flag itself alive after the view is destroyed; once it reads false, no
    // member may be touched.
    const std::shared_ptr<bool> alive = m_alive;
    const bool accepted = dialog.RunModal();
    if (!*alive)
        return;  // the view went while the dialog ran
    m_optionsDialog = nullptr;
    if (accepted)
        ApplyOptions(thermTrans, static_cast<ELiveGraphPressMode>(mode), static_cast<ELiveGraphPressScale>(scale));
}

// Whichever port's data changed, all curves are rebuilt.
int CGasAnalysisStateGraphView::OnCollectedDataChanged(CGasAdsCollectedData&)
{
    RebuildCurves();
    return 0;
}

// Reacts only to the three unit types the axes can show; other changes cost no rebuild.
void CGasAnalysisStateGraphView::OnUnitChanged(const CUnitsType& type, std::uint16_t)
{
    // The axes name the units their numbers are in: both change together.
    if (type == GasRelativePressure_T::Instance() || type == GasPressure_T::Instance() ||
        type == GasAmountAdsorbed_T::Instance()) {
        SetTitles();
        RebuildCurves();
    }
}

void CGasAnalysisStateGraphView::OnUnitsChanged()
{
    // A choice may reach the axes' units through a type that follows another.
    SetTitles();
    RebuildCurves();
}
