// The F-plot's comparison of an isotherm with a reference isotherm, and the run over the
// sample and its overlays that writes what went wrong into the report's error list.
#include <algorithm>

#include "conditions/points/PressureData.h"
#include "isotherm/numeric/Akima.h"
#include "reports/fits/FPlotReportType.h"
#include "reports/fits/FPlotTexts.h"
#include "reports/fits/FitRunNotices.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"

// Leaves the sample's points and the reference quantities at the same pressures in two vectors of
// equal length. Returns 0 on success, otherwise the id of the notice that DoInitReport writes to
// the error list.
std::uint16_t CFPlotReportType::Compare(const GAD& data, const PointTable& reference)
{
    // Cleared before any check, so that an early return cannot leave the values of the previous
    // data set behind.
    m_comparison.clear();
    m_referenceQuantities.clear();
    if (m_referenceFile.GetFullPath().IsEmpty())
        return kNoReferenceFile;

    PointTable points;
    data.GetReportPoints(points, NPressureData::relativePressure, *this);
    if (points.GetCount() == 0)
        return kNoReportPoints;
    if (reference.GetCount() == 0)
        return kNoReferencePoints;

    // Points whose pressure goes back (a desorption branch copied with the reference)
    // are skipped by the build, so the comparison runs over the adsorption branch.
    CAkima curve;
    curve.Build(reference, reference.GetCount(), 0, CAkima::DefaultMaxNodes);
    const double low = reference[0].X();
    double high = 0.0;
    // The last reference point need not be the highest. For pressures that rise from 0.05 to 0.99
    // and fall back to 0.4, the span must end at 0.99, not at 0.4.
    for (std::uint16_t i = 0; i < reference.GetCount(); ++i)
        high = std::max(high, reference[i].X());

    for (std::uint16_t i = 0; i < points.GetCount(); ++i) {
        const CVXPoint& point = points[i];
        // Points outside the reference's span are left out, so the curve is never extrapolated.
        // Written as a negation, the test also drops a pressure that is not a number.
        if (!(low <= point.X() && point.X() <= high))
            continue;
        m_comparison.push_back(point);
        m_referenceQuantities.emplace_back(point.X(), curve.Evaluate(point.X()));
    }
    if (m_referenceQuantities.empty()) {
        m_comparison.clear();
        return kNoPointInSpan;
    }
    return 0;
}

// Overlays matter only to the graph, and only when it shows their curves.
bool CFPlotReportType::UsesAllDataItems() const { return m_showFPlot != 0 && m_fPlot.GetFlag(kPlotSecondCurves); }

bool CFPlotReportType::IsDataItemFailed(int index) const
{
    return index >= 0 && index < kMaxDataItems && m_dataFailed[static_cast<std::size_t>(index)] != 0;
}

// A failed sample ends the run with false, since the overlays are only drawn beside it. A failed
// overlay is marked and the run goes on, still returning true.
bool CFPlotReportType::DoInitReport(GADList& isotherms, unsigned int count)
{
    if (count == 0 || count > NFitRun::kMaxDataCount) {
        ErrorNoSampleData();
        return false;
    }
    m_failed = false;
    m_dataFailed.fill(0);

    // The smallest of the three limits keeps the index inside both the list and the failure flags:
    // a count of 5 with 3 isotherms runs over 3.
    const unsigned int used = std::min({count, static_cast<unsigned int>(isotherms.GetCount()),
                                        static_cast<unsigned int>(kMaxDataItems)});
    for (unsigned int index = 0; index < used; ++index) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(index));
        if (index == 0) {
            const CStr line(NFitRun::kSampleHeaderText);
            // The line is remembered across runs, so a repeated run does not add the same heading
            // again.
            if (!(line == m_sampleLine)) {
                AddError(line);
                m_sampleLine = line;
            }
        } else if (isotherm != nullptr) {
            const CStr line =
                CStr(NFitRun::kOverlayHeaderText) + isotherm->GetFileSpec().GetCompactPath(NFitRun::kCompactPathChars);
            const bool known = std::any_of(m_overlayLines.begin(), m_overlayLines.end(),
                                           [&](const CStr& seen) { return seen == line; });
            if (!known) {
                AddError(NFitRun::kOverlayLeadText);
                AddError(line);
                // An empty string marks a free slot.
                auto slot = std::find_if(m_overlayLines.begin(), m_overlayLines.end(),
                                         [](const CStr& seen) { return seen.IsEmpty(); });
                if (slot != m_overlayLines.end())
                    *slot = line;
            }
        }

        const std::uint16_t result = isotherm != nullptr ? Compare(*isotherm, m_referencePoints) : kNoReportPoints;
        if (result != 0) {
            AddError(result);
            m_failed = true;
            if (index == 0)
                return false;
            m_dataFailed[index] = 1;
            continue;
        }
        const CStr success(NFPlotTexts::kCompleted);
        // Written once and then remembered, so several good data sets give a single success line.
        if (!(success == m_successLine)) {
            AddError(success);
            m_successLine = success;
        }
    }
    return true;
}
