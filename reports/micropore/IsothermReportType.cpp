#include "reports/micropore/IsothermReportType.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "reports/micropore/OldIsoReportConverter.h"
#include "reports/model/reporttypes/ForeignImportRecord.h"
#include "reports/model/reporttypes/LegacyReportTitles.h"

namespace {

// The single plot of the first layout was logarithmic when its kind was 0.
constexpr std::uint16_t kOldLogPlotKind = 0;

template <std::size_t N>
bool ReadFirstWords(std::istream& in, std::array<std::uint16_t, N>& words, std::size_t count)
{
    for (std::size_t index = 0; index < count && index < N; ++index) {
        if (!ReadLE(in, words[index]))
            return false;
    }
    return true;
}

bool ReadDouble(std::istream& in, TFormattedNumeric<double>& quantity)
{
    double value = 0.0;
    if (!ReadLE(in, value))
        return false;
    quantity.SetRawValue(value);
    return true;
}

}  // namespace

CIsothermReportType::CIsothermReportType(CCoordSubset* owner, std::uint32_t optionIndex)
    : CReportType(owner, optionIndex)
{
    // Opened here, with every member built, so the section's read reaches this class.
    Open();
}

CIsothermReportType::CIsothermReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
    : CReportType(hub, spec, codeMode, optionIndex)
{
    Open();
}

CIsothermReportType::~CIsothermReportType() = default;

CStr CIsothermReportType::GetName() const { return CStr(kNameText); }
CStr CIsothermReportType::GetReportName() const { return CStr(kNameText); }
CStr CIsothermReportType::GetTypeName() const { return CStr(u"IsothermReportType"); }
CStr CIsothermReportType::GetOptionsTitle() const { return CStr(kOptionsTitleText); }

CReportType* CIsothermReportType::CreateInstance(CCoordSubset* owner) const
{
    return new CIsothermReportType(owner, GetOptionIndex());
}

std::unique_ptr<COldReportConverter> CIsothermReportType::CreateOldConverter()
{
    return std::make_unique<COldIsoReportConverter>(*this);
}

void CIsothermReportType::SetRangesFromImport(const SForeignImportRecord& imported)
{
    COldIsoReportConverter(*this).FromQuickReportSettings(imported.settings);
}

void CIsothermReportType::SetDefaults()
{
    m_tabularOptions = {1, 0, 0};
    m_branches = {1, 1};
    m_reportItems = {1, 1, 1, 1, 1, 1};
    for (CPlotData& plot : m_plotOptions)
        plot.SetDefaults();
    m_volAdsBasis = PerGram;
    m_interPlotType = RelativePressure;
    // The surface area and the molar mass are the user's; defaults leave them.
}

std::size_t CIsothermReportType::GetStoredSize() const
{
    std::size_t size = kFixedStoredSize;
    for (const CPlotData& plot : m_plotOptions)
        size += plot.GetStoredSize();
    return size;
}

std::uint16_t CIsothermReportType::ReadBody(std::istream& in)
{
    // The defaults that a failed read falls back to leave these two, so a body that
    // fails after reading them must not keep what it read.
    const double surfaceArea = m_surfaceArea.GetValue();
    const double molWeight = m_molWeight.GetValue();
    const std::uint16_t result = ReadVersionedBody(in, GetVersionMember());
    if (result == 0) {
        m_surfaceArea.SetRawValue(surfaceArea);
        m_molWeight.SetRawValue(molWeight);
    }
    return result;
}

std::uint16_t CIsothermReportType::ReadVersionedBody(std::istream& in, std::uint8_t version)
{
    if (version < 7 && !SkipLegacyReportTitles(in))
        return 0;
    if (version < 3) {
        m_plotOptions[2].SetDefaults();
        m_plotOptions[3].SetDefaults();
        m_tabularOptions = {1, 0, 0};
        m_volAdsBasis = PerGram;
        m_reportItems[LinearAbsolutePlot] = 0;
        m_reportItems[LogAbsolutePlot] = 0;
    }
    if (version < 4)
        m_plotOptions[4].SetDefaults();

    // A plot record that is refused leaves the stream inside it: nothing after it is read.
    if (version == 1) {
        std::uint16_t kind = 0;
        if (!ReadLE(in, kind) || m_plotOptions[0].Read(in) == 0 || !ReadFirstWords(in, m_branches, 2) ||
            !ReadLE(in, m_reportItems[Tabular]) || !ReadLE(in, m_reportItems[LinearPlot]))
            return 0;
        m_reportItems[LogPlot] = 0;
        m_plotOptions[1].SetDefaults();
        if (m_reportItems[LinearPlot] == 1 && kind == kOldLogPlotKind) {
            m_reportItems[LinearPlot] = 0;
            m_reportItems[LogPlot] = 1;
            m_plotOptions[1] = m_plotOptions[0];
        }
    } else {
        const int plots = version >= 4 ? 5 : version >= 3 ? 4 : 2;
        for (int plot = 0; plot < plots; ++plot) {
            if (m_plotOptions[static_cast<std::size_t>(plot)].Read(in) == 0)
                return 0;
        }
        if (version >= 3) {
            if (!ReadFirstWords(in, m_tabularOptions, version == 3 ? 2 : 3) || !ReadLE(in, m_volAdsBasis) ||
                !ReadDouble(in, m_surfaceArea))
                return 0;
        }
        const std::size_t items = version == 2 ? 3 : version == 3 ? 5 : 6;
        if (!ReadFirstWords(in, m_branches, 2) || !ReadFirstWords(in, m_reportItems, items))
            return 0;
        if (version >= 4 && !ReadDouble(in, m_molWeight))
            return 0;
    }
    if (version >= 5) {
        if (!ReadLE(in, m_interPlotType))
            return 0;
    } else {
        m_interPlotType = RelativePressure;
    }
    return StreamOk(in);
}

std::uint16_t CIsothermReportType::WriteBody(std::ostream& out) const
{
    for (const CPlotData& plot : m_plotOptions)
        plot.Write(out);
    for (std::uint16_t word : m_tabularOptions)
        WriteLE(out, word);
    WriteLE(out, m_volAdsBasis);
    WriteLE(out, m_surfaceArea.GetValue());
    for (std::uint16_t word : m_branches)
        WriteLE(out, word);
    for (std::uint16_t word : m_reportItems)
        WriteLE(out, word);
    WriteLE(out, m_molWeight.GetValue());
    WriteLE(out, m_interPlotType);
    return StreamOk(out);
}
