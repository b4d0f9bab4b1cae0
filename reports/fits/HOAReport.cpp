// The heat-of-adsorption report's data and its calculation: the samples and isosteres
// taken from the editor, each sample's adsorption isotherm read and its pressures located
// at the isosteres' quantities, and the isosteres fitted.
#include "reports/fits/HOAReport.h"

#include <cmath>

#include "core/log/LogMessage.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "reports/framework/isodata/GAD.h"
#include "sample/base/SampleShellHooks.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/SampleReportCatalogue.h"
#include "sample/hoa/HOAReportEditorSource.h"

namespace {

constexpr unsigned kShownWithChanges = 2490;
constexpr unsigned kTooFewPoints = 7195;
constexpr unsigned kNoIsostere = 7196;
constexpr unsigned kFileMissing = 7198;
constexpr unsigned kNotASample = 7199;
constexpr unsigned kNoTemperature = 32560;
constexpr unsigned kTemperaturesTooClose = 32587;
// The mode in which overlay files are opened: read only, never shown.
constexpr int kOverlayOpenMode = 9;
// The status of collected data that cannot be reported.
constexpr int kDataNotReportable = 1;

CStr WithPath(unsigned id, const CFileSpec& file)
{
    return CStr(LoadFormat(id) % file.GetFullPath().ToWide());
}

// The isosteres left out for temperatures too close together: their quantities, the
// span of the temperatures and the span a heat needs.
CStr CloseTemperaturesText(const SCloseTemperatures& close)
{
    std::u16string quantities;
    for (double quantity : close.quantities) {
        DVolumeAds shown;
        shown.SetRawValue(quantity);
        quantities += (quantities.empty() ? u"" : u", ") + shown.GetSecondText().Trim().Text();
    }
    DVolumeAds unit;
    DBathTemp span;
    span.SetRawValue(close.span);
    DBathTemp needed;
    needed.SetRawValue(close.needed);
    return CStr(LoadFormat(kTemperaturesTooClose) % span.FormatWithUnits(0) % needed.FormatWithUnits(0) %
                (CStr(std::move(quantities)) + u" " + unit.GetUnitText()));
}

}  // namespace

double CHOASampleData::GetQuantity(int index) const
{
    return index >= 0 && index <= 0xFFFF ? quantities[static_cast<std::uint16_t>(index)]
                                          : quantities.GetDefaultElement();
}

double CHOAIsostere::GetHeatOfAdsorption() const
{
    return fit.valid != 0 ? fit.slope * -kGasConstant : 0.0;
}

double CHOAIsostere::GetHeatUncertainty() const
{
    return fit.valid != 0 ? fit.slopeError * kGasConstant : 0.0;
}

CHOAReport::CHOAReport(IHOAReportEditor* editor) : m_editor(editor)
{
    if (m_editor == nullptr)
        return;
    const int quantities = m_editor->GetQuantityCount();
    for (int i = 0; i < m_editor->GetSampleCount(); ++i) {
        CHOASampleData sample;
        sample.file = m_editor->GetSampleFile(i);
        sample.temperature = m_editor->GetSampleTemperature(i);
        for (int j = 0; j < quantities; ++j)
            if (m_editor->IsTicked(i, j))
                sample.quantities.Append(m_editor->GetQuantity(j));
        m_samples.Append(sample);
    }
    for (int j = 0; j < quantities; ++j)
        if (m_editor->IsQuantityUsed(j)) {
            CHOAIsostere isostere;
            isostere.quantity = m_editor->GetQuantity(j);
            m_isosteres.Append(isostere);
        }
}

CHOAReport::~CHOAReport() = default;

void CHOAReport::Warn(const CStr& text) const
{
    if (!m_quiet)
        CLogMessage().Warning(text);
}

bool CHOAReport::Calculate()
{
    std::vector<CStr> texts;
    m_contributed.assign(m_samples.GetCount(), false);
    for (std::uint16_t i = 0; i < m_samples.GetCount(); ++i)
        m_contributed[i] = ProcessSample(m_samples[i].file, i, texts);
    FitIsosteres(m_isosteres);
    // Samples whose bath temperatures hardly differ give a slope of noise: a heat of
    // thousands of kJ/mol with no uncertainty (two points have no residual).
    const SCloseTemperatures close = RemoveIsosteresOfCloseTemperatures(m_isosteres);
    if (!close.quantities.empty())
        texts.push_back(CloseTemperaturesText(close));
    // What went wrong with single samples would otherwise stay unseen: one warning lists it.
    if (!texts.empty()) {
        std::u16string joined;
        for (const CStr& text : texts)
            joined += (joined.empty() ? u"" : u"\n") + text.Text();
        Warn(CStr(std::move(joined)));
    }
    if (m_isosteres.IsEmpty()) {
        // The text on close temperatures has said why.
        if (close.quantities.empty())
            Warn(CStr(kNoIsostere));
        return false;
    }
    return true;
}

bool CHOAReport::ProcessSample(const CFileSpec& file, int sample, std::vector<CStr>& texts)
{
    if (!file.Exists()) {
        texts.push_back(WithPath(kFileMissing, file));
        return false;
    }
    // A temperature read from a damaged settings file would put an infinite 1/T into the fit.
    if (!(m_samples[static_cast<std::uint16_t>(sample)].temperature > 0.0)) {
        texts.push_back(WithPath(kNoTemperature, file));
        return false;
    }
    std::unique_ptr<CGasAdsSample> document = OpenGasAdsSample(file, kOverlayOpenMode);
    if (!document || !document->IsOpen()) {
        texts.push_back(WithPath(kNotASample, file));
        return false;
    }
    const auto& isShownModified = GetSampleShellHooks().isShownModified;
    if (isShownModified && isShownModified(file)) {
        Warn(WithPath(kShownWithChanges, file));
        return false;
    }
    CGasAdsCollectedData* data = document->GetGasAdsCollectedData();
    if (data == nullptr || data->GetAdsorptionPointCount() < 2) {
        Warn(WithPath(kTooFewPoints, file));
        return false;
    }
    GAD isotherm(document.get(), SampleTableReportList());
    if (data->FillGAD(isotherm) == kDataNotReportable) {
        const CStr text(MakeFormat(CStr(u"%s: %s")) % file.GetFullPath().ToWide() %
                        data->GetPoText(kDataNotReportable).ToWide());
        Warn(text);
        texts.push_back(text);
        return false;
    }
    if (const int code = AddIsosterePoints(sample, isotherm.Points, isotherm.AdsorptionCount); code != 0) {
        texts.push_back(WithPath(static_cast<unsigned>(code + 1), file));
        return false;
    }
    return true;
}
