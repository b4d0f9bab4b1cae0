// The fits a DFT report type holds between its run and its pages: the sample's and the
// overlays', and the smoothing candidates of the interactive editor.
#include <cmath>

#include "calc/dft/DFTCalc.h"
#include "reports/poresize/DFTReportType.h"

namespace {

// Candidate 0 is no smoothing; the nearest-value search counts it as this small value.
constexpr double kUnsmoothedValue = 1e-6;
constexpr double kFarValue = -1000.0;

}  // namespace

std::shared_ptr<CDFTCalc> CDFTReportType::GetResult(std::size_t index) const
{
    return index < m_results.size() ? m_results[index] : nullptr;
}

std::shared_ptr<CDFTCalc> CDFTReportType::GetCandidate(std::size_t index) const
{
    return index < m_candidates.size() ? m_candidates[index] : nullptr;
}

void CDFTReportType::ClearResults()
{
    m_results.clear();
    m_candidates.clear();
}

void CDFTReportType::DropLastCandidate()
{
    if (!m_candidates.empty())
        m_candidates.pop_back();
}

std::uint16_t CDFTReportType::NearestCandidate(double x) const
{
    std::uint16_t best = m_regularization.GetType();
    double bestValue = kFarValue;
    for (unsigned index = 0; index < CDFTRegularization::ValueCount && index < m_candidates.size(); ++index) {
        const double value = index == 0 ? kUnsmoothedValue : m_regularization.GetValueAt(index);
        if (std::fabs(x - value) < std::fabs(x - bestValue)) {
            best = static_cast<std::uint16_t>(index);
            bestValue = value;
        }
    }
    return best;
}

void CDFTReportType::UseSelectedCandidate()
{
    const std::uint16_t selected = m_regularization.GetType();
    if (m_results.empty() || selected >= m_candidates.size() || !m_results.front())
        return;
    if (m_results.front()->GetLambda() != m_regularization.GetValue())
        m_results.front() = m_candidates[selected];
}
