#include "reports/micropore/MPMethodReportType.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "reports/fits/LegacySummaryFlags.h"
#include "reports/micropore/MPTextIds.h"
#include "reports/micropore/OldMPReportConverter.h"
#include "reports/model/reporttypes/LegacyReportTitles.h"

namespace {

// Version 2 records end with six old plot kinds, of which the first four belong to the
// graphs.
constexpr std::size_t kOldPlotKindCount = 6;

bool KnownPlotKind(std::int32_t kind)
{
    return kind >= MPCumulativeVolume && kind <= MPImportedData;
}

}  // namespace

CMPMethodReportType::CMPMethodReportType(CCoordSubset* owner, std::uint32_t optionIndex)
    : CReportType(owner, optionIndex)
{
    Construct();
}

CMPMethodReportType::CMPMethodReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
    : CReportType(hub, spec, codeMode, optionIndex)
{
    Construct();
}

CMPMethodReportType::~CMPMethodReportType() = default;

void CMPMethodReportType::Construct()
{
    // A new object selects Harkins-Jura and writes nothing; the option defaults come
    // from SetDefaults when its file has no record to read.
    m_thicknessType = CThicknessFunction::HarkinsJura;
    m_reportItems.fill(0);
    // Opened here, with every member built, so the section's read reaches this class.
    Open();
}

unsigned int CMPMethodReportType::GetEditorTemplateId() const
{
    return NMPTextIds::kEditorTemplate;
}

CStr CMPMethodReportType::GetName() const { return CStr(NMPTextIds::kReportName); }
CStr CMPMethodReportType::GetTypeName() const { return CStr(u"MPMethodReportType"); }
CStr CMPMethodReportType::GetOptionsTitle() const { return CStr(NMPTextIds::kErrorTitle); }

CReportType* CMPMethodReportType::CreateInstance(CCoordSubset* owner) const
{
    return new CMPMethodReportType(owner, GetOptionIndex());
}

std::unique_ptr<COldReportConverter> CMPMethodReportType::CreateOldConverter()
{
    return std::make_unique<COldMPReportConverter>(*this);
}

void CMPMethodReportType::SetLegacySelected(bool selected)
{
    SetLegacySelectedFlag(ELegacySummaryType::MP, selected ? 1 : 0);
}

void CMPMethodReportType::ForgetReadSummaryFlag()
{
    SetLastReadSummaryFlag(ELegacySummaryType::MP, 0);
}

bool CMPMethodReportType::UsesAllDataItems() const
{
    for (int graph = 0; graph < MPPlotCount; ++graph) {
        if (m_reportItems[static_cast<std::size_t>(MPFirstGraph + graph)] != 0 &&
            m_plots[static_cast<std::size_t>(graph)].overlaySelection == MPOverlaySamples)
            return true;
    }
    return false;
}

const CThicknessFunction& CMPMethodReportType::GetThicknessFunction() const
{
    if (m_thicknessType != CThicknessFunction::Halsey)
        return m_harkins;
    return m_halsey;
}

std::uint16_t CMPMethodReportType::GetReportItem(int item) const
{
    return item >= 0 && item < MPReportCount ? m_reportItems[static_cast<std::size_t>(item)] : 0;
}

void CMPMethodReportType::SetReportItem(int item, std::uint16_t on)
{
    if (item >= 0 && item < MPReportCount)
        m_reportItems[static_cast<std::size_t>(item)] = on;
}

MPPlotData& CMPMethodReportType::GetPlot(int graph)
{
    return m_plots[static_cast<std::size_t>(graph < 0 ? 0 : graph >= MPPlotCount ? MPPlotCount - 1 : graph)];
}

const MPPlotData& CMPMethodReportType::GetPlot(int graph) const
{
    return const_cast<CMPMethodReportType*>(this)->GetPlot(graph);
}

void CMPMethodReportType::SetDefaults()
{
    m_thicknessType = CThicknessFunction::HarkinsJura;
    m_halsey.SetDefaults();
    m_harkins.SetDefaults();
    m_reportItems = {1, 0, 0, 0, 0, 0};
    m_columns.SetDefaults();
    for (int graph = 0; graph < MPPlotCount; ++graph) {
        MPPlotData& plot = m_plots[static_cast<std::size_t>(graph)];
        plot.SetDefaults();
        plot.graphKind = graph + MPCumulativeVolume;
    }
    GetPressureRange()->SetDefaults();
}

std::size_t CMPMethodReportType::GetStoredSize() const
{
    std::size_t size = kFixedStoredSize + m_halsey.GetStoredSize() + m_harkins.GetStoredSize() +
                       m_columns.GetStoredSize() + GetPressureRange()->GetStoredSize();
    for (const MPPlotData& plot : m_plots)
        size += plot.GetStoredSize();
    return size;
}

std::uint16_t CMPMethodReportType::ReadBody(std::istream& in)
{
    if (!ReadVersionedBody(in, GetVersionMember()))
        return 0;
    // The summary report shows the MP entries by the flag of the record read last.
    SetLastReadSummaryFlag(ELegacySummaryType::MP, m_reportItems[MPSummaryItem]);
    return StreamOk(in);
}

bool CMPMethodReportType::ReadVersionedBody(std::istream& in, std::uint8_t version)
{
    if (version < kVersion && !SkipLegacyReportTitles(in))
        return false;
    ReadThicknessType(in, m_thicknessType);
    // A nested record that is refused leaves the stream inside it: the whole record fails.
    if (!in || m_halsey.Read(in) == 0 || m_harkins.Read(in) == 0)
        return false;
    for (std::uint16_t& item : m_reportItems) {
        if (!ReadLE(in, item))
            return false;
    }
    if (m_columns.Read(in) == 0)
        return false;
    for (int graph = 0; graph < MPPlotCount; ++graph) {
        MPPlotData& plot = m_plots[static_cast<std::size_t>(graph)];
        if (plot.Read(in) == 0)
            return false;
        if (!KnownPlotKind(plot.graphKind))
            plot.graphKind = graph + MPCumulativeVolume;
    }
    if (version == 2) {
        std::array<std::uint16_t, kOldPlotKindCount> kinds{};
        for (std::uint16_t& kind : kinds) {
            if (!ReadLE(in, kind))
                return false;
        }
        for (int graph = 0; graph < MPPlotCount; ++graph) {
            const std::uint16_t kind = kinds[static_cast<std::size_t>(graph)];
            if (kind >= 1 && kind <= 4)
                m_plots[static_cast<std::size_t>(graph)].graphKind = kind + 1;
        }
    }
    if (version >= 2)
        return GetPressureRange()->Read(in) != 0;
    GetPressureRange()->SetDefaults();
    return true;
}

std::uint16_t CMPMethodReportType::WriteBody(std::ostream& out) const
{
    WriteThicknessType(out, m_thicknessType);
    m_halsey.Write(out);
    m_harkins.Write(out);
    for (const std::uint16_t item : m_reportItems)
        WriteLE(out, item);
    m_columns.Write(out);
    for (const MPPlotData& plot : m_plots)
        plot.Write(out);
    GetPressureRange()->Write(out);
    return StreamOk(out);
}
