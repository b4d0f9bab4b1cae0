// SCAFFOLD (owner: the run and pages): replaced wholly by its owner.
#include "reports/fits/BETReportType.h"

#include "calc/BETCalculation.h"

bool CBETReportType::UsesAllDataItems() const
{
    return (m_pageFlags[BETPlot] && m_graphFlags[Overlay]) || (m_pageFlags[IsothermPlot] && m_graphFlags[Overlay2]);
}

bool CBETReportType::DoInitReport(GADList&, unsigned int)
{
    return false;
}

const CNumBETCalculation& CBETReportType::GetCalculation(int index) const
{
    static const CNumBETCalculation empty;
    if (index >= 0 && static_cast<std::size_t>(index) < m_calculations.size() && m_calculations[index])
        return *m_calculations[index];
    return empty;
}

void CBETReportType::BuildCalcInput(SBETCalcInput&, const GAD&) {}

bool CBETReportType::CheckTableCoverage(const GAD&)
{
    return true;
}

bool CBETReportType::IsDataItemFailed(int index) const
{
    return index >= 0 && index < kMaxDataItems && m_failed[index] != 0;
}
