// The reference-isotherm report's run: the reference lines the sample file's flags
// choose, the point set of every isotherm, and the pages they make.
#include <algorithm>

#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/ManuIsothermReport.h"
#include "reports/micropore/MicroporePageConstants.h"
#include "sample/base/SampleBase.h"
#include "storage/options/SubsetOptions.h"

namespace {

using NMicroporePages::kCompactPathChars;
using NMicroporePages::kCompletedText;

constexpr int kBandGraph = 0;
constexpr int kLowPressureGraph = 3;
constexpr std::uint32_t kTeal = 0x808000;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr unsigned int kBandLabels[] = {6497, 6498, 6499};
constexpr unsigned int kErrorPageTitle = 6494;

constexpr unsigned int kFirstOverlayText = 5415;
constexpr unsigned int kSeparatorText = 5417;
constexpr unsigned int kOverlayText = 5416;
constexpr unsigned int kNoPointsText = 8147;
constexpr unsigned int kSampleWithoutPointsText = 5071;

// A band symmetric about zero: the lower line, then the upper one, over x = 0, 1, 2.
void AddBand(SReferenceGraph& graph, double a, double b, double c)
{
    graph.AddLine(0, -a, 1, -b, 2, -c);
    graph.AddLine(0, a, 1, b, 2, c);
}

// The box around the reference quantity (normalised to 1) on graph 1, with its ranges.
void AddBox(SReferenceGraph& graph, double halfWidth, double yMinimum, double yMaximum)
{
    graph.AddLine(0.5, 1 - halfWidth, 1.5, 1 - halfWidth, 1.5, 1 + halfWidth, 0.5, 1 + halfWidth, 0.5,
                  1 - halfWidth);
    graph.xMinimum = 0.4;
    graph.xMaximum = 1.6;
    graph.yMinimum = yMinimum;
    graph.yMaximum = yMaximum;
}

void SetRange(SReferenceGraph& graph, double xMinimum, double xMaximum, double yMinimum, double yMaximum)
{
    graph.xMinimum = xMinimum;
    graph.xMaximum = xMaximum;
    graph.yMinimum = yMinimum;
    graph.yMaximum = yMaximum;
}

}  // namespace

void CManuIsothermReport::SetupReferenceLines(const GADList& isotherms)
{
    m_unusable.fill(0);
    for (SReferenceGraph& graph : m_graphs)
        graph.ClearLines();
    const GAD* first = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr;
    const CSampleBase* sample = first != nullptr ? first->GetSample() : nullptr;
    const CSubsetOptions& flags = sample != nullptr ? sample->GetFlags() : GetFlags();

    SReferenceGraph& bands = m_graphs[kBandGraph];
    SReferenceGraph& box = m_graphs[kReferenceGraph];
    if (flags.GetFlag(kFlag1058)) {
        SetRange(bands, 0, 2.1, -0.075, 0.075);
        AddBand(bands, 0.006, 0.026, 0.006);
        bands.LastLine()->label = CStr(kBandLabels[0]);
        bands.lines[0].color = kTeal;
        bands.LastLine()->color = kTeal;
        AddBand(bands, 0.017, 0.073, 0.017);
        bands.LastLine()->label = CStr(kBandLabels[1]);
        AddBand(bands, 0.039, 0.167, 0.039);
        bands.lines[4].color = kRed;
        bands.LastLine()->color = kRed;
        bands.LastLine()->label = CStr(kBandLabels[2]);
        AddBox(box, 0.005, 0.99, 1.01);
    } else if (flags.GetFlag(kFlag1057)) {
        SetRange(bands, 0, 2.1, -0.55, 0.55);
        AddBand(bands, 0.15, 0.5, 0.15);
        AddBox(box, 0.005, 0.99, 1.01);
    } else if (flags.GetFlag(kFlag1056)) {
        SetRange(bands, 0, 2.1, -0.028, 0.028);
        AddBand(bands, 0.006, 0.026, 0.006);
        AddBox(box, 0.01, 0.98, 1.02);
    } else if (flags.GetFlag(kFlag1055) || flags.GetFlag(kFlag1059)) {
        SetRange(bands, 0, 2.1, -0.35, 0.35);
        AddBand(bands, 0.05, 0.3, 0.15);
        AddBox(box, 0.005, 0.99, 1.01);
    }
    SReferenceGraph& low = m_graphs[kLowPressureGraph];
    SetRange(low, 0, 0.35, -0.0015, 0.004);
    low.AddLine(0.06, -0.0005, 0.12, -0.0006, 0.18, -0.0007, 0.24, -0.001, 0.3, -0.0012);
    low.AddLine(0.06, 0.0022, 0.12, 0.0027, 0.18, 0.0031, 0.24, 0.0035, 0.3, 0.0039);
}

bool CManuIsothermReport::DoInitReport(GADList& isotherms, unsigned int count)
{
    if (count == 0 || isotherms.GetCount() == 0) {
        ErrorNoSampleData();
        return false;
    }
    SetupReferenceLines(isotherms);
    m_errorPage = 0;
    m_unusable.fill(0);
    // The per-isotherm arrays hold 26 entries: a larger count never reaches past them.
    m_setCount = static_cast<int>(
        std::min({count, static_cast<unsigned int>(isotherms.GetCount()), static_cast<unsigned int>(kMaxDataSets)}));
    for (auto& set : m_pointSets)
        set.reset();
    for (int i = 0; i < m_setCount; ++i) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(i));
        if (i == 1)
            AddError(kFirstOverlayText);
        if (i >= 1) {
            AddError(kSeparatorText);
            AddError(CStr(kOverlayText) +
                     (isotherm != nullptr ? isotherm->GetFileSpec().GetCompactPath(kCompactPathChars) : CStr()));
            AddError(kSeparatorText);
        }
        auto& set = m_pointSets[static_cast<std::size_t>(i)];
        set = std::make_unique<SReferencePoints>(isotherm != nullptr ? SReferencePoints::Build(*isotherm)
                                                                     : SReferencePoints());
        if (set->hasPoints == 0) {
            AddError(kNoPointsText);
            if (i == 0) {
                AddError(kSampleWithoutPointsText);
            } else {
                m_unusable[static_cast<std::size_t>(i)] = 1;
                m_errorPage = 1;
            }
        } else if (i > 0) {
            AddError(kCompletedText);
        }
    }
    return true;
}

bool CManuIsothermReport::IsUnusable(int index) const
{
    return index >= 0 && index < kMaxDataSets && m_unusable[static_cast<std::size_t>(index)] != 0;
}

const SReferencePoints* CManuIsothermReport::GetPointSet(int index) const
{
    return index >= 0 && index < kMaxDataSets ? m_pointSets[static_cast<std::size_t>(index)].get() : nullptr;
}

int CManuIsothermReport::GetPageCount() const
{
    const auto shown = std::count(m_graphShown.begin(), m_graphShown.end(), 1);
    return static_cast<int>(shown) + (m_errorPage != 0 ? 1 : 0);
}

int CManuIsothermReport::GraphOfPage(int page) const
{
    int n = page - (m_errorPage != 0 ? 1 : 0);
    for (int graph = 0; graph < kGraphCount && n >= 0; ++graph) {
        if (m_graphShown[static_cast<std::size_t>(graph)] != 1)
            continue;
        if (n-- == 0)
            return graph;
    }
    return -1;
}

CStr CManuIsothermReport::GetPageTitle(int page) const
{
    if (m_errorPage != 0 && page == 0)
        return CStr(kErrorPageTitle);
    const int graph = GraphOfPage(page);
    return graph >= 0 ? CStr(m_graphs[static_cast<std::size_t>(graph)].titleId) : CStr();
}
