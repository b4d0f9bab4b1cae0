/*
 * Reads a gas property table spread over ten blocks and hands it to a container.
 * CCompressibilityData::ReadFromFile takes block B first, whose ReadBody replaces the container's
 * table, then runs the segments in index order. They write their rows into the scratch grid m_z,
 * which they share by reference, and segment 0 has to come first because it sets the grid's size.
 * The finished grid goes into the table in one step, or the container is reset.
 */
#include "isotherm/gas/CompressibilityData.h"

#include <algorithm>
#include <istream>
#include <utility>

#include "core/io/BinaryIO.h"
#include "core/io/StreamBytesLeft.h"
#include "core/text/Str.h"
#include "isotherm/gas/CompressibilityDataContainer.h"
#include "storage/subset/SubsetFile.h"

namespace {

// An upper limit for the grid, not its exact size: blocks other than the segments are counted as
// well.
std::uint64_t BytesHeldBy(const CSubsetFile& file)
{
    std::uint64_t bytes = 0;
    for (std::uint16_t id : file.GetBlockIds())
        bytes += file.GetBlockLength(id);
    return bytes;
}

}  // namespace

CCompressibilityData::CCompressibilityData(CCoordSubset* owner, CCompressibilityDataContainer& container,
                                           std::uint16_t blockId)
    : CCoordSubset(owner), m_container(container), m_blockId(blockId)
{
    // Segment i takes block B + 1 + i, so B = 1600 gives 1601 to 1609. The order in m_segments is
    // the reading order.
    for (int i = 0; i < SegmentCount; ++i) {
        const auto segmentId = static_cast<std::uint16_t>(blockId + i + 1);
        m_segments.push_back(std::make_unique<CCompressibilitySegment>(this, i, segmentId, m_z));
    }
    // Read only on request: the owner decides whether its file holds this form.
    OpenNoRead();
}

CCompressibilityData::~CCompressibilityData() = default;

void CCompressibilityData::SetDefaults()
{
    m_container.SetDefaults();
}

int CCompressibilityData::ReadFromFile(CSubsetFile* file)
{
    if (!CCoordSubset::ReadFromFile(file))
        return 0;
    const CCoordSubset* owner = GetParent();
    // Without an owner the file is treated like one of an older owner, and failed segments are
    // tolerated.
    const bool everySegmentWritten = owner && owner->GetVersionMember() >= OwnerVersionWithAllSegments;
    m_z = m_container.table.GetData().z;
    bool complete = true;
    for (const auto& segment : m_segments) {
        // The read stands before the && so that a segment is still read when its failure does not
        // count. An absent optional segment reports success, so it does not clear complete even
        // for newer owners.
        if (!segment->ReadFromFile(file) && everySegmentWritten)
            complete = false;
    }
    if (!complete) {
        // SetDefaults resets only the container; the half-filled scratch grid has to be emptied
        // here.
        m_z = CNumMatrix<double>();
        SetDefaults();
        return 0;
    }
    // Works on a copy that keeps the axes and lines from block B and replaces only z. Going
    // through SetData also resets the table's remembered search positions.
    SGasPropertyData data = m_container.table.GetData();
    data.z = std::move(m_z);
    m_container.table.SetData(std::move(data));
    m_z = CNumMatrix<double>();
    return 1;
}

int CCompressibilityData::WriteToFile(CSubsetFile*)
{
    return 0;
}

std::uint16_t CCompressibilityData::Read(std::istream& in)
{
    std::uint8_t version = 0;
    const bool gotVersion = ReadLE(in, version);
    // Must precede ReadBody, which picks the layout from this member. When no byte could be read
    // the member becomes 0, and gotVersion keeps that from passing as a real version 0.
    SetVersionMember(version);
    if (gotVersion && version <= NewestVersion) {
        if (const std::uint16_t result = ReadBody(in))
            return result;
    }
    SetDefaults();
    return 0;
}

std::uint16_t CCompressibilityData::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    // A name the table once carried; nothing uses it. Version 2 wrote it only
    // sometimes, and without it the body has the lines of version 3.
    const bool hasName = version >= 3 || (version == 2 && (CStr::IsStreamString(in) || CStr::IsLegacyStreamString(in)));
    // Versions 0 and 1 hold the two axes alone, version 2 either the name or the lines, and later
    // versions both.
    const bool hasLines = version >= 3 || (version == 2 && !hasName);
    if (hasName) {
        CStr dropped;
        dropped.Read(in);
    }
    SGasPropertyData data;
    data.pressures.Read(in);
    data.temperatures.Read(in);
    if (hasLines) {
        data.psat.Read(in);
        data.gamma.Read(in);
        data.vliquid.Read(in);
    }
    std::uint16_t flag = 0;
    // The switch is absent before version 4, one byte in version 4 and two bytes from version 5
    // on; absent means 0.
    if (version == 4) {
        std::uint8_t byte = 0;
        ReadLE(in, byte);
        flag = byte != 0 ? 1 : 0;
    } else if (version >= 5) {
        ReadLE(in, flag);
    }
    // A failed stream stays failed, so one test here covers the reads above. Until it passes, the
    // container is untouched.
    if (in.fail())
        return 0;
    m_container.table = CGasCompressibilityTable();
    m_container.table.SetData(std::move(data));
    m_container.useFSCorrection = flag;
    return 1;
}

std::uint16_t CCompressibilityData::WriteBody(std::ostream&) const
{
    return 0;
}

CCompressibilitySegment::CCompressibilitySegment(CCompressibilityData* parent, int index, std::uint16_t blockId,
                                                 CNumMatrix<double>& z)
    : CCoordSubset(parent), m_index(index), m_blockId(blockId), m_z(z)
{
    OpenNoRead();
}

CCompressibilitySegment::~CCompressibilitySegment() = default;

int CCompressibilitySegment::ReadFromFile(CSubsetFile* file)
{
    if (m_index >= FirstOptionalSegment && IsOpen() && file && !file->GetBlockIds().contains(m_blockId))
        return 1;
    // Only segment 0 sizes the grid, so only it needs the limit. It is put back after the read, or
    // a later read from a plain stream would be measured against this file.
    if (m_index == 0 && file)
        m_gridByteLimit = BytesHeldBy(*file);
    const int read = CCoordSubset::ReadFromFile(file);
    m_gridByteLimit = UINT64_MAX;
    return read;
}

int CCompressibilitySegment::WriteToFile(CSubsetFile*)
{
    return 0;
}

std::uint16_t CCompressibilitySegment::ReadBody(std::istream& in)
{
    unsigned rows = m_z.GetRows();
    unsigned columns = m_z.GetColumns();
    if (m_index == 0) {
        // Read from a file, the grid's rows may lie in all its blocks; read from
        // anywhere else, this record is all there is to back them.
        const std::uint64_t byteLimit = m_gridByteLimit != UINT64_MAX ? m_gridByteLimit : StreamBytesLeft(in).value_or(0);
        std::uint16_t storedRows = 0;
        std::uint16_t storedColumns = 0;
        if (!ReadLE(in, storedRows) || !ReadLE(in, storedColumns))
            return 0;
        rows = storedRows;
        columns = storedColumns;
        // Every row takes at least one value's place, so that a row count without
        // columns is held to the file as well.
        const std::uint64_t gridBytes = std::uint64_t{rows} * std::max(columns, 1u) * sizeof(double);
        // 100 rows of 50 columns need 40000 bytes; 100 rows without columns still count as 800.
        if (gridBytes > byteLimit) {
            in.setstate(std::ios::failbit);
            return 0;
        }
    }
    std::uint16_t count = 0;
    std::uint16_t first = 0;
    if (!ReadLE(in, count) || !ReadLE(in, first))
        return 0;
    // Rows outside the grid, or of another width, would break the grid.
    if (std::size_t{first} + count > rows) {
        in.setstate(std::ios::failbit);
        return 0;
    }
    // Rows are gathered here first, so that a bad one leaves the shared grid as it was. The range
    // test above keeps count within the grid's rows.
    std::vector<CNumVector<double>> read(count);
    for (CNumVector<double>& row : read) {
        if (!row.Read(in))
            return 0;
        if (row.GetCount() != columns) {
            in.setstate(std::ios::failbit);
            return 0;
        }
    }
    if (m_index == 0)
        m_z.Resize(rows, columns, false);
    for (std::size_t i = 0; i < read.size(); ++i)
        m_z[first + i] = std::move(read[i]);
    return 1;
}

std::uint16_t CCompressibilitySegment::WriteBody(std::ostream&) const
{
    return 0;
}
