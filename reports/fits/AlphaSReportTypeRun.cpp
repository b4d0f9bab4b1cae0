// The run of the alpha-s report: each isotherm of the list (sample first, then its
// overlays) is compared with the reference curve of its own sample's alpha-s options
// and the line is fitted over the points inside the fit range.
#include <algorithm>
#include <vector>

#include "calc/numeric/FitPointChecks.h"
#include "conditions/points/PressureData.h"
#include "isotherm/numeric/Akima.h"
#include "reports/fits/AlphaSReportType.h"
#include "reports/fits/FitRunNotices.h"
#include "reports/fits/SamePoints.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"

namespace {

// 5420 holds the BET report's notice: this one has an id of its own.
constexpr unsigned int kResultNotice = 32481;
constexpr unsigned int kAlphaSTooFewPoints = 7306;
constexpr unsigned int kAlphaSNothingAdsorbed = 38463;
// The relative pressure whose quantity adsorbed the reference area refers to.
constexpr double kAreaPressure = 0.4;

}  // namespace

bool CAlphaSReportType::UsesAllDataItems() const
{
    return m_graphSwitch != 0 && m_plot.GetFlag(kPlotInteractive);
}

void CAlphaSReportType::Calculate(const GAD& isotherm)
{
    m_isothermPoints.SetSize(0);
    m_alphaPoints.SetSize(0);
    m_fitPoints.SetSize(0);
    m_inReference.clear();
    m_fitted.clear();
    isotherm.GetReportPoints(m_isothermPoints, NPressureData::relativePressure, *this);

    const auto* own = dynamic_cast<const CAlphaSReportType*>(isotherm.GetReportType(kReportNumber));
    if (own == nullptr) {
        if (m_fit.valid != 0)
            m_fit.Fit(m_fitPoints);
        return;
    }
    const TDynamicTableBase<CVXPoint, 0>& reference = own->m_reference;
    const std::uint16_t count = reference.GetCount();
    const double first = reference.GetAt(0).X();
    const double last = reference.GetAt(static_cast<std::uint16_t>(count > 0 ? count - 1 : 0)).X();
    const double from = own->m_fitFrom.GetValue();
    const double to = own->m_fitTo.GetValue();
    // The sample and its overlays usually share one reference of thousands of points:
    // a curve is built again only for a reference that differs from the last one.
    if (!SamePoints(reference, m_referenceCurvePoints)) {
        m_referenceCurve = CAkima();
        m_referenceCurve.Build(reference, count, 0, CAkima::DefaultMaxNodes);
        m_referenceCurvePoints = reference;
    }
    const CAkima& curve = m_referenceCurve;

    for (const CVXPoint& point : m_isothermPoints) {
        const double x = point.X();
        if (first <= x && x <= last) {
            const double alpha = curve.Evaluate(x);
            m_alphaPoints.Append(CVXPoint(alpha, point.Y()));
            m_inReference.push_back(1);
            const bool fitted = from <= alpha && alpha <= to;
            if (fitted)
                m_fitPoints.Append(CVXPoint(alpha, point.Y()));
            m_fitted.push_back(fitted ? 1 : 0);
        } else {
            m_alphaPoints.Append(CVXPoint(-1.0, -1.0));
            m_inReference.push_back(0);
            m_fitted.push_back(0);
        }
    }
    if (m_fitPoints.GetCount() < 2) {
        AddError(kAlphaSTooFewPoints);
        if (m_fit.valid != 0)
            m_fit.Fit(TDynamicTableBase<CVXPoint, 0>());
        return;
    }
    std::vector<double> quantities;
    for (const CVXPoint& point : m_fitPoints)
        quantities.push_back(point.Y());
    if (!HasAdsorbedQuantity(quantities.data(), quantities.size())) {
        AddError(kAlphaSNothingAdsorbed);
        if (m_fit.valid != 0)
            m_fit.Fit(TDynamicTableBase<CVXPoint, 0>());
        return;
    }
    m_fit.Fit(m_fitPoints);
}

bool CAlphaSReportType::DoInitReport(GADList& isotherms, unsigned int count)
{
    if (count == 0 || count > NFitRun::kMaxDataCount) {
        ErrorNoSampleData();
        return false;
    }
    m_failed = false;
    m_positionFailed.fill(0);
    // A count past the list (or past the failure flags) has no isotherm to compute.
    const unsigned int used = std::min({count, static_cast<unsigned int>(isotherms.GetCount()),
                                        static_cast<unsigned int>(kMaxDataItems)});
    for (unsigned int p = 0; p < used; ++p) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(p));
        if (p == 0) {
            const CStr notice(NFitRun::kSampleHeaderText);
            if (!(notice == m_sampleNotice)) {
                AddError(notice);
                m_sampleNotice = notice;
            }
        } else if (isotherm != nullptr) {
            const CStr notice =
                CStr(NFitRun::kOverlayHeaderText) + isotherm->GetFileSpec().GetCompactPath(NFitRun::kCompactPathChars);
            const bool known = std::any_of(m_overlayNotices.begin(), m_overlayNotices.end(),
                                           [&](const CStr& seen) { return seen == notice; });
            if (!known) {
                AddError(NFitRun::kOverlayLeadText);
                AddError(notice);
                auto slot = std::find_if(m_overlayNotices.begin(), m_overlayNotices.end(),
                                         [](const CStr& seen) { return seen.IsEmpty(); });
                if (slot != m_overlayNotices.end())
                    *slot = notice;
            }
        }
        bool good = false;
        if (isotherm != nullptr) {
            Calculate(*isotherm);
            good = m_isothermPoints.GetCount() > 1 && m_fit.valid != 0;
        }
        if (good) {
            const CStr notice(kResultNotice);
            if (!(notice == m_resultNotice)) {
                AddError(notice);
                m_resultNotice = notice;
            }
            continue;
        }
        m_failed = true;
        if (p == 0)
            return false;
        m_positionFailed[p] = 1;
    }
    return true;
}

bool CAlphaSReportType::IsDataItemFailed(int index) const
{
    return index >= 0 && index < kMaxDataItems && m_positionFailed[index] != 0;
}

bool CAlphaSReportType::ComputeSurfaceArea(DSurfaceArea0& area) const
{
    // Both points of the interpolation and the slope in base units.
    const std::uint16_t count = m_isothermPoints.GetCount();
    std::uint16_t i = 0;
    while (i < count && m_isothermPoints.GetAt(i).X() < kAreaPressure)
        ++i;
    if (i == count)
        return false;
    const CVXPoint& at = m_isothermPoints.GetAt(i);
    double v04 = at.Y();
    if (at.X() != kAreaPressure) {
        if (i == 0)
            return false;
        const CVXPoint& before = m_isothermPoints.GetAt(static_cast<std::uint16_t>(i - 1));
        v04 = (at.Y() - before.Y()) * ((kAreaPressure - before.X()) / (at.X() - before.X())) + before.Y();
    }
    // Not limited to the quantity's range: the value stands as computed.
    area.SetRawValue(v04 == 0.0 ? 0.0 : m_referenceArea.GetValue() / v04 * m_fit.slope);
    return true;
}
