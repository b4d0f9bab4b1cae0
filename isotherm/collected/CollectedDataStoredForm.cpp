// CGasAdsCollectedData: the stored body, read in every layout since the first.
#include <istream>
#include <limits>
#include <ostream>

#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/pot/PoTempOptions.h"
#include "core/io/BinaryIO.h"
#include "core/io/StreamBytesLeft.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/gas/CompressibilityDataContainer.h"
#include "storage/manager/FileManager.h"

namespace {

// Factors, correction, matrix size and channel count.
constexpr std::size_t kFixedBodyBytes = 28;
// Versions 3 to 10 kept the model text in a fixed field of single-byte characters.
constexpr int kFixedModelTextBytes = 62;
// The running maximum of the first layout's branch scan starts below any pressure.
constexpr double kScanStart = -9999.0;
// Key of the file manager's attribute texts that names every sample file's model.
constexpr std::uint16_t kDefaultAttributeKey = 0;

// Sets failbit and returns false in one step, for counts that were read without error but cannot
// be right. The stream itself is still good at that point, so without this the failure would not
// show in its state.
bool Refuse(std::istream& in)
{
    in.setstate(std::ios::failbit);
    return false;
}

// The first layout did not store where the adsorption branch ends: it is the last
// point that reaches the highest pressure so far.
std::uint16_t DerivedAdsorptionCount(const CPressureTable& points)
{
    double highest = kScanStart;
    std::uint16_t count = 0;
    for (std::uint16_t index = 0; index < points.GetCount(); ++index) {
        const double pressure = *points.GetRow(index).GetColumn(0);
        // Equality counts too, so a repeated maximum extends the branch. Pressures 10, 50, 50, 40
        // give 1, 2, 3 and then stay at 3; a strict comparison would stop at 2. A table without
        // points gives 0.
        if (pressure >= highest) {
            highest = pressure;
            count = static_cast<std::uint16_t>(index + 1);
        }
    }
    return count;
}

}  // namespace

// The sum has to cover exactly what WriteBody puts out, so a field added there needs its bytes
// here. With 3 channels and a 2 by 3 matrix, values is 3 + 6 = 9, which makes 72 bytes on top of
// the 28 fixed ones.
std::size_t CGasAdsCollectedData::GetStoredSize() const
{
    const std::size_t values = std::size_t{m_channels.GetCount()} +
                               std::size_t{m_spectra.GetRows()} * m_spectra.GetColumns();
    return CollectedDataBase::GetStoredSize() + m_pressTable->GetStoredSize() + m_poAndT->GetStoredSize() +
           m_freeSpace->GetStoredSize() + static_cast<std::size_t>(m_propertyFileName.GetStreamSize()) +
           8 * values + kFixedBodyBytes + m_compressibility->GetStoredSize();
}

// The order of these writes is the file format. ReadCurrentLayout takes the parts back in the same
// sequence, so moving one needs a new version and a branch there.
std::uint16_t CGasAdsCollectedData::WriteBody(std::ostream& out) const
{
    CollectedDataBase::WriteBody(out);
    m_pressTable->Write(out);
    m_poAndT->Write(out);
    m_freeSpace->Write(out);
    WriteLE(out, m_freeSpaceFactor);
    WriteLE(out, m_nonidealityCorrection);
    m_propertyFileName.Write(out);
    m_spectra.Write(out);
    m_channels.Write(out);
    m_compressibility->Write(out);
    return StreamOk(out);
}

// The version must already be set when this is called, because it alone selects the layout.
// Returns 1 on success and 0 on failure; a failed read can leave some members filled, and
// m_bodyRead is set only after a complete one.
std::uint16_t CGasAdsCollectedData::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    const bool read = version <= 2 ? ReadOldLayout(in, version) : ReadCurrentLayout(in, version);
    if (!read || in.fail()) {
        // A reader can return false while the stream is still good, so the failure is recorded on
        // the stream as well.
        in.setstate(std::ios::failbit);
        return 0;
    }
    m_bodyRead = true;
    return 1;
}

bool CGasAdsCollectedData::ReadOldLayout(std::istream& in, std::uint8_t version)
{
    // The layout has no port, texts or web identity: those start cleared.
    CollectedDataBase::Reset();
    // Read only to move past its two bytes; the value is not used.
    std::uint16_t ignored = 0;
    std::uint16_t measuredState = 0;
    double warm = 0.0;
    double cold = 0.0;
    std::uint8_t typeCode = 0;
    std::uint16_t unit = 0;
    // The variables' types fix how many bytes are taken: 2 + 2 + 8 + 8 + 1 + 2 = 23 before the
    // serial number. Changing one type shifts everything after it.
    if (!ReadLE(in, ignored) || !ReadLE(in, measuredState) || !ReadLE(in, warm) || !ReadLE(in, cold) ||
        !ReadLE(in, typeCode) || !ReadLE(in, unit))
        return false;
    CStr serial;
    serial.ReadAnsi(in, 24);
    std::uint16_t baseFlag = 0;
    CTimeStamp start;
    CTimeStamp end;
    if (!in || !ReadLE(in, baseFlag) || !start.Read(in) || !end.Read(in))
        return false;

    // Which reading table the record holds follows the option the block holds.
    const bool psatReadings = m_poAndT->PoType == static_cast<std::uint16_t>(PoEnum::CalculateFromPsat);
    PoTable& readings = psatReadings ? m_poAndT->psatTable : m_poAndT->measureIntervalTable;
    if (!readings.Read(in))
        return false;
    // Measuring at intervals without a single reading leaves nothing to take Po from, so the
    // option becomes an entered Po.
    if (m_poAndT->PoType == static_cast<std::uint16_t>(PoEnum::MeasureInterval) && readings.IsEmpty())
        m_poAndT->PoType = static_cast<std::uint16_t>(PoEnum::Enter);
    if (!m_pressTable->Read(in))
        return false;
    std::uint16_t adsorptionCount = 0;
    if (version == 2) {
        if (!ReadLE(in, adsorptionCount))
            return false;
    } else {
        adsorptionCount = DerivedAdsorptionCount(m_pressTable->GetPoints());
    }

    // This layout has one state for both free spaces, so warm and cold receive the same value. The
    // header values are kept in locals until here, so they are applied only once every read has
    // succeeded.
    m_freeSpace->WarmMeasuredState = measuredState;
    m_freeSpace->ColdMeasuredState = measuredState;
    m_freeSpace->MeasuredWarmFreeSpace.SetRawValue(warm);
    m_freeSpace->MeasuredColdFreeSpace.SetRawValue(cold);
    m_pressTable->SetAdsorptionCount(adsorptionCount);
    SetInstrumentTypeCode(typeCode);
    SetUnitNumber(unit);
    SetSerialNumber(serial);
    SetBaseFlag(baseFlag);
    SetStartStamp(start);
    SetEndStamp(end);

    CStr model;
    // The text under this block's own id comes first, then the default one. Without a file manager
    // the model stays empty.
    if (const CFileManager* manager = GetFileManager()) {
        model = manager->GetAttributeText(kBlockId);
        if (model.IsEmpty())
            model = manager->GetAttributeText(kDefaultAttributeKey);
    }
    SetModelText(model);
    SetPortNumber(1);
    SetEndProgramText(CStr());
    m_freeSpaceFactor = kFirstRecordsFreeSpaceFactor;
    m_nonidealityCorrection = 0.0;
    m_propertyFileName.Empty();
    m_spectra.Resize(0, 0, false);
    m_channels.SetSize(0);
    return true;
}

// The version tests follow the order of the stream. Version 9, for example, reads a fixed-width
// model, the port, factor, correction and end program text, then either a file name or spectra,
// and no compressibility block.
bool CGasAdsCollectedData::ReadCurrentLayout(std::istream& in, std::uint8_t version)
{
    if (!CollectedDataBase::ReadBody(in) || !m_pressTable->Read(in) || !m_poAndT->Read(in) ||
        !m_freeSpace->Read(in))
        return false;
    // Later versions have no model or port at this place, so what the base class read is left
    // alone.
    if (version <= 12) {
        CStr model;
        if (version <= 10)
            model.ReadAnsi(in, kFixedModelTextBytes);
        else
            model.Read(in);
        std::uint16_t port = 0;
        if (!in || !ReadLE(in, port))
            return false;
        SetModelText(model);
        SetPortNumber(port);
    }
    // Version 3 has no factor in the stream and keeps the current setting; later versions
    // overwrite it.
    m_freeSpaceFactor = GetFreeSpaceFactorSetting();
    if (version >= 4 && !ReadLE(in, m_freeSpaceFactor))
        return false;
    m_nonidealityCorrection = GetNonidealityCorrectionSetting();
    if (version >= 8 && !ReadLE(in, m_nonidealityCorrection))
        return false;
    if (version <= 12) {
        CStr endProgram;
        if (version >= 6)
            endProgram.Read(in);
        if (!in)
            return false;
        SetEndProgramText(endProgram);
    }

    m_propertyFileName.Empty();
    bool hasSpectra = version >= 9;
    if (version >= 10) {
        m_propertyFileName.Read(in);
    } else if (version == 9 && CStr::IsLegacyStreamString(in)) {
        // Some version-9 files stored the name where the spectra were to follow.
        m_propertyFileName.Read(in);
        hasSpectra = false;
    }
    if (!in)
        return false;
    if (hasSpectra) {
        if (!ReadSpectraAndChannels(in))
            return false;
    } else {
        // Clears what an earlier read into the same object may have left.
        m_spectra.Resize(0, 0, false);
        m_channels.SetSize(0);
    }
    if (version >= 12 && !m_compressibility->Read(in))
        return false;
    return true;
}

// Both sizes are checked against the bytes the stream still holds before anything
// is sized: a damaged count must not make the section allocate for nothing.
bool CGasAdsCollectedData::ReadSpectraAndChannels(std::istream& in)
{
    // Both sections are read twice: first the counts alone, then from the remembered position by
    // the container, which reads its own counts. The stream must therefore be seekable.
    const std::istream::pos_type start = in.tellg();
    std::uint32_t rows = 0;
    std::uint32_t columns = 0;
    if (!ReadLE(in, rows) || !ReadLE(in, columns))
        return false;
    // Starting with 8ull makes the product 64 bits wide: 1000 rows by 500 columns need 4,000,000
    // bytes.
    const std::uint64_t matrixBytes = 8ull * rows * columns;
    // When the bytes left are unknown, the limit becomes the largest 64-bit value and this test
    // refuses nothing.
    if (matrixBytes > StreamBytesLeft(in).value_or(std::numeric_limits<std::uint64_t>::max()))
        return Refuse(in);
    in.seekg(start);
    if (!m_spectra.Read(in))
        return false;
    std::uint32_t count = 0;
    const std::istream::pos_type channelsStart = in.tellg();
    if (!ReadLE(in, count))
        return false;
    // The fixed maximum still applies when the bytes left are unknown.
    if (count > kMaxChannels || 8ull * count > StreamBytesLeft(in).value_or(std::numeric_limits<std::uint64_t>::max()))
        return Refuse(in);
    in.seekg(channelsStart);
    return m_channels.Read(in);
}
