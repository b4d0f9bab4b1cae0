/*
 * Constructs the DFT sub-reports under their name ids and keeps the pore result table's column
 * choice: its defaults, stored form, editing and count. The stored form is the base record
 * followed by the columns, so the size, the reader and the writer have to change together.
 */
#include "reports/poresize/DFTSubReports.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "platform/WindowHandles.h"

CDFTSubReport::CDFTSubReport(unsigned int nameId) : CBaseReport(CStr(nameId))
{
}

CDFTSubReport::~CDFTSubReport() = default;

CDFTPoreResultTable::CDFTPoreResultTable()
    : CDFTSubReport(kNameId), m_columns(std::make_unique<CPoreColumns>())
{
}

CDFTPoreResultTable::~CDFTPoreResultTable() = default;

void CDFTPoreResultTable::SetDefaults()
{
    CDFTSubReport::SetDefaults();
    m_columns->SetDefaults();
}

std::size_t CDFTPoreResultTable::GetStoredSize() const
{
    return CBaseReport::kStoredSize + m_columns->GetStoredSize();
}

std::uint16_t CDFTPoreResultTable::ReadBody(std::istream& in)
{
    if (CDFTSubReport::ReadBody(in) == 0)
        return 0;
    // Reading columns from an older record would consume bytes that belong to whatever follows it.
    if (GetVersionMember() < 2) {
        // The first layout had no column choice.
        m_columns->SetDefaults();
        return StreamOk(in);
    }
    m_columns->Read(in);
    return StreamOk(in);
}

std::uint16_t CDFTPoreResultTable::WriteBody(std::ostream& out) const
{
    // The base part goes first because ReadBody takes it first.
    CDFTSubReport::WriteBody(out);
    m_columns->Write(out);
    return StreamOk(out);
}

bool CDFTPoreResultTable::EditColumns()
{
    return m_columns->EditColumns(platform::GetMainWnd(), kColumnChooser, GetName());
}

std::uint16_t CDFTPoreResultTable::CountColumns() const
{
    std::uint16_t count = 0;
    // Counts any nonzero position, wherever it stands, so gaps between chosen columns do no harm.
    for (int column = 0; column < CColumnArray::kColumnCount; ++column)
        if (m_columns->GetColumn(column) != 0)
            ++count;
    return count;
}

CDFTIsothermTable::CDFTIsothermTable() : CDFTSubReport(kNameId)
{
}

CDFTSurfaceEnergyResultTable::CDFTSurfaceEnergyResultTable() : CDFTSubReport(kNameId)
{
}

CDFTGoodnessOfFitGraph::CDFTGoodnessOfFitGraph(bool logPressureAxis)
    : CDFTSubReport(logPressureAxis ? kLogNameId : kLinearNameId), m_logPressureAxis(logPressureAxis)
{
}

CDFTGoodnessVsSmoothing::CDFTGoodnessVsSmoothing(CDFTReportType* reportType)
    : CDFTSubReport(kNameId), m_reportType(reportType)
{
}
