#include "operation/evac/AnalysisEvacRecord.h"

#include <istream>
#include <ostream>
#include <sstream>

#include "core/io/BinaryIO.h"
#include "scripts/records/LittleEndianBytes.h"

CAnalysisEvacRecord::CAnalysisEvacRecord(Hub* hub, const CFileSpec& file, std::uint8_t slot, SEvacSettings defaults)
    : CCoordSubset(hub, file, kCodeMode, 0), m_slot(slot), m_defaults(std::move(defaults))
{
    SetDefaults();
}

void CAnalysisEvacRecord::SetDefaults()
{
    evacState = kIdle;
    optionFlag = m_defaults.optionFlag;
    evacRate.SetRawValue(m_defaults.evacRate);
    evacPress.SetRawValue(m_defaults.evacPress);
    vacSet.SetRawValue(m_defaults.vacSet);
    inletName = m_defaults.inletName;
    evacPort = m_slot;
}

std::size_t CAnalysisEvacRecord::GetStoredSize() const
{
    std::ostringstream name;
    inletName.Write(name);
    return kFixedStoredSize + name.str().size();
}

std::uint16_t CAnalysisEvacRecord::ReadBody(std::istream& in)
{
    std::uint16_t state = 0;
    std::uint16_t flag = 0;
    double rate = 0.0;
    double press = 0.0;
    double vacuum = 0.0;
    CStr name;
    std::uint8_t port = 0;
    if (!ReadLE(in, state) || !ReadLE(in, flag) || !ReadLE(in, rate) || !ReadLE(in, press) || !ReadLE(in, vacuum))
        return 0;
    name.Read(in);
    if (!in || !ReadLE(in, port)) return 0;
    evacState = state;
    optionFlag = flag;
    evacRate.SetRawValue(rate);
    evacPress.SetRawValue(press);
    vacSet.SetRawValue(vacuum);
    inletName = name;
    evacPort = port;
    return 1;
}

std::uint16_t CAnalysisEvacRecord::WriteBody(std::ostream& out) const
{
    WriteLE(out, evacState);
    WriteLE(out, optionFlag);
    WriteLE(out, evacRate.GetValue());
    WriteLE(out, evacPress.GetValue());
    WriteLE(out, vacSet.GetValue());
    inletName.Write(out);
    WriteLE(out, evacPort);
    return StreamOk(out);
}

std::array<std::uint8_t, 16> MakeEvacStartBlock(const CAnalysisEvacRecord& record, std::uint8_t inletIndex)
{
    std::array<std::uint8_t, 16> block{};
    StoreLE<float>(block.data(), static_cast<float>(record.evacRate.GetValue()));
    StoreLE<float>(block.data() + 4, static_cast<float>(record.evacPress.GetValue()));
    StoreLE<float>(block.data() + 8, static_cast<float>(record.vacSet.GetValue()));
    block[12] = record.evacPort;
    block[13] = inletIndex;
    block[14] = record.optionFlag != 0 ? 1 : 0;
    return block;
}
