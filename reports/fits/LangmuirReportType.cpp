/*
 * Keeps the options of the Langmuir report and reads and writes them as a versioned binary record.
 * The constructors empty the report-pressure table and then open the section, which leads to
 * ReadBody. ReadBody chooses the layout by the version and gives fixed values to most of what
 * older records lack. WriteBody writes a single layout, the one ReadBody expects from version 7
 * on, and GetStoredSize has to match it byte for byte. The pressure range belongs to the base
 * class; the fit bounds are held apart from it.
 */
#include "reports/fits/LangmuirReportType.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "conditions/points/PressureData.h"
#include "isotherm/range/PressureRange.h"
#include "reports/fits/BETLangmuirSampleReports.h"
#include "reports/fits/OldLangmuirReportConverter.h"
#include "reports/model/reporttypes/ForeignImportRecord.h"
#include "reports/model/reporttypes/LegacyReportTitles.h"

namespace {

constexpr double kDefaultReportPressures[] = {38.0, 76.0, 114.0, 152.0, 190.0, 228.0};
constexpr double kLangmuirDefaultRangeUpper = 760.0;
constexpr double kOldRangeLower = 10.0;
constexpr double kOldRangeUpper = 500.0;
constexpr double kOldFitUpper = 1000.0;
// Flags, reserved word, four corner points, fit bounds and the report-pressure switch,
// with the version byte.
constexpr std::size_t kLangmuirFixedStoredSize = 39 + 4 * CVXPoint::kStoredSize;
constexpr std::uint16_t kPointCoordinates = 2;
constexpr std::uint16_t kAbsoluteTable = 1;

// One stored corner pair: the coordinate count (ignored) and two values.
void ReadPair(std::istream& in, double& first, double& second)
{
    std::uint16_t coordinates = 0;
    ReadLE(in, coordinates);
    ReadLE(in, first);
    ReadLE(in, second);
}

void WritePair(std::ostream& out, double first, double second)
{
    WriteLE(out, kPointCoordinates);
    WriteLE(out, first);
    WriteLE(out, second);
}

// The row must exist; ReadBody checks the count before it asks for row 0.
double CorrectedTablePressure(const CPressureTable& table, std::uint16_t row)
{
    return *table.GetAt(row).GetColumn(NPressureData::correctedPressure);
}

}  // namespace

CLangmuirReportType::CLangmuirReportType(CCoordSubset* owner, std::uint32_t optionIndex)
    : CReportType(owner, optionIndex), m_reportPressures(NBETLangmuirOptions::SampleReportList())
{
    // Rows the table was built with are dropped before the section is read.
    m_reportPressures.SetSize(0);
    // Opened here, with every member built, so the section's read reaches this class.
    Open();
}

CLangmuirReportType::CLangmuirReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
    : CReportType(hub, spec, codeMode, optionIndex), m_reportPressures(NBETLangmuirOptions::SampleReportList())
{
    m_reportPressures.SetSize(0);
    Open();
}

CLangmuirReportType::~CLangmuirReportType() = default;

CStr CLangmuirReportType::GetName() const { return CStr(kNameText); }
CStr CLangmuirReportType::GetReportName() const { return CStr(kCaptionText); }
CStr CLangmuirReportType::GetTypeName() const { return CStr(u"LangmuirReportType"); }
CStr CLangmuirReportType::GetOptionsTitle() const { return CStr(kCaptionText); }

// Only the option index goes along; the new object gets its settings from its own section, not
// from this one.
CReportType* CLangmuirReportType::CreateInstance(CCoordSubset* owner) const
{
    return new CLangmuirReportType(owner, GetOptionIndex());
}

std::unique_ptr<COldReportConverter> CLangmuirReportType::CreateOldConverter()
{
    return std::make_unique<COldLangmuirReportConverter>(*this);
}

// The imported pressure becomes the upper end of both the pressure range and the fit range, each
// starting at 0.
void CLangmuirReportType::SetRangesFromImport(const SForeignImportRecord& imported)
{
    const double pressure = imported.SelectedValue();
    GetPressureRange()->Set(0.0, pressure, 0);
    m_fitMinimum = 0.0;
    m_fitMaximum = pressure;
}

// Changes the fit bounds alone; the pressure range stays as it is.
void CLangmuirReportType::SetFitRange(double minimum, double maximum)
{
    m_fitMinimum = minimum;
    m_fitMaximum = maximum;
}

void CLangmuirReportType::SetDefaults()
{
    m_showResultsPage = 1;
    m_showLangmuirPlot = 1;
    m_showIsothermPlot = 0;
    m_langmuirPlot.SetDefaults();
    m_isothermPlot.SetDefaults();
    // Whatever the table held before, it ends with exactly the six default rows.
    m_reportPressures.Reset();
    m_reportPressures.SetSize(0);
    // The mode is set while the table is empty, before the default pressures go in as absolute
    // values.
    m_reportPressures.SetPressureMode(kAbsoluteTable);
    for (double pressure : kDefaultReportPressures)
        m_reportPressures.InsertRow(CPressureData(pressure), m_reportPressures.GetCount());
    GetPressureRange()->Set(0.0, kLangmuirDefaultRangeUpper, 0);
    m_fitMinimum = 0.0;
    m_fitMaximum = kLangmuirDefaultRangeUpper;
    // The report-pressure switch is the user's; defaults leave it.
}

std::size_t CLangmuirReportType::GetStoredSize() const
{
    // The fixed part has ten 16-bit words (20 bytes), two fit bounds (16), the switch (2) and the
    // version byte (1), 39 in all, plus the corner points. A field added to WriteBody must be
    // counted here.
    return kLangmuirFixedStoredSize + m_reportPressures.GetStoredSize() + GetPressureRange()->GetStoredSize();
}

// Answers 0 on failure, and members read up to then keep their new values. The reads must follow
// the stored order exactly, since nothing in the record marks where a field begins.
std::uint16_t CLangmuirReportType::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    // Records before version 7 begin with titles, which must be passed to reach the flags.
    if (version < 7 && !SkipLegacyReportTitles(in))
        return 0;

    ReadLE(in, m_langmuirPlot.xAutomatic);
    ReadLE(in, m_langmuirPlot.yAutomatic);
    ReadLE(in, m_langmuirPlot.showOverlays);
    if (version >= 4) {
        // For this plot the overlay flag comes before the two axis flags, the reverse of the
        // Langmuir plot above.
        ReadLE(in, m_isothermPlot.showOverlays);
        ReadLE(in, m_isothermPlot.xAutomatic);
        ReadLE(in, m_isothermPlot.yAutomatic);
        std::uint16_t reserved = 0;
        ReadLE(in, m_showResultsPage);
        ReadLE(in, m_showLangmuirPlot);
        ReadLE(in, m_showIsothermPlot);
        ReadLE(in, reserved);
    } else {
        std::uint16_t ignored = 0;
        ReadLE(in, m_showResultsPage);
        ReadLE(in, m_showLangmuirPlot);
        // Older records have a third word here, which is read only to keep the stream in step.
        ReadLE(in, ignored);
        m_showIsothermPlot = 0;
    }
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
    ReadPair(in, xMin, xMax);
    ReadPair(in, yMin, yMax);
    // Stored by axis, kept by corner: the pairs (0, 800) and (0, 2) become the minimum (0, 0) and
    // the maximum (800, 2).
    m_langmuirPlot.minimum = CVXPoint(xMin, yMin);
    m_langmuirPlot.maximum = CVXPoint(xMax, yMax);
    if (version >= 4) {
        ReadPair(in, xMin, xMax);
        ReadPair(in, yMin, yMax);
        m_isothermPlot.minimum = CVXPoint(xMin, yMin);
        m_isothermPlot.maximum = CVXPoint(xMax, yMax);
    } else {
        // The oldest records' plot values are not carried over.
        m_langmuirPlot.SetDefaults();
        m_isothermPlot.SetDefaults();
    }
    // A failed stream stays failed, so this one test covers all the reads above.
    if (!in)
        return 0;

    if (version >= 2) {
        if (!m_reportPressures.Read(in))
            return 0;
        // Tables of old held the pressures in the measured column only.
        if (m_reportPressures.GetCount() > 0 && CorrectedTablePressure(m_reportPressures, 0) == 0.0) {
            // A zero in the first row's corrected column marks the whole table as old: a row with
            // 38 measured and 0 corrected ends with 38 in both.
            for (std::uint16_t row = 0; row < m_reportPressures.GetCount(); ++row) {
                CPressureData& data = m_reportPressures.GetAt(row);
                *data.GetColumn(NPressureData::correctedPressure) =
                    *data.GetColumn(NPressureData::measuredPressure);
            }
            m_reportPressures.SetPressureModeDirect(kAbsoluteTable);
        }
    }
    if (version >= 5) {
        if (!GetPressureRange()->Read(in))
            return 0;
        // The range is taken as absolute, whatever the record said.
        GetPressureRange()->SetRelative(0);
    } else {
        GetPressureRange()->Set(kOldRangeLower, kOldRangeUpper, 0);
    }

    // The fit bounds have three forms: absent up to version 4, a whole pressure range in version
    // 5, of which only the ends are used, and two plain numbers after that.
    if (version <= 4) {
        m_fitMinimum = 0.0;
        m_fitMaximum = kOldFitUpper;
    } else if (version == 5) {
        CPressureRange fit;
        if (!fit.Read(in))
            return 0;
        m_fitMinimum = fit.GetMin();
        m_fitMaximum = fit.GetMax();
    } else {
        ReadLE(in, m_fitMinimum);
        ReadLE(in, m_fitMaximum);
    }
    // For older records the switch keeps the value it had.
    if (version >= 5)
        ReadLE(in, m_useReportPressures);
    return StreamOk(in);
}

// The order here is ReadBody's for current records. The version byte is not written here, though
// GetStoredSize counts it.
std::uint16_t CLangmuirReportType::WriteBody(std::ostream& out) const
{
    const std::uint16_t reserved = 0;
    for (std::uint16_t flag : {m_langmuirPlot.xAutomatic, m_langmuirPlot.yAutomatic, m_langmuirPlot.showOverlays,
                               m_isothermPlot.showOverlays, m_isothermPlot.xAutomatic, m_isothermPlot.yAutomatic,
                               m_showResultsPage, m_showLangmuirPlot, m_showIsothermPlot, reserved})
        WriteLE(out, flag);
    // Each plot goes out as its x ends and then its y ends, the Langmuir plot first.
    for (const SLangmuirPlotOptions* plot : {&m_langmuirPlot, &m_isothermPlot}) {
        WritePair(out, plot->minimum.X(), plot->maximum.X());
        WritePair(out, plot->minimum.Y(), plot->maximum.Y());
    }
    m_reportPressures.Write(out);
    GetPressureRange()->Write(out);
    WriteLE(out, m_fitMinimum);
    WriteLE(out, m_fitMaximum);
    WriteLE(out, m_useReportPressures);
    return StreamOk(out);
}
