/*
 * Opens a sample's SPC section and reports the outcome in a status word.
 */
#include "spc/manager/MakeSPCData.h"

#include "spc/data/GasLibSPCData.h"

CMakeSPCData::~CMakeSPCData() = default;

void CGasLibMakeSPCData::MakeData(std::uint16_t& status, const CFileSpec& sample, std::unique_ptr<CBaseSPCData>& section)
{
    status = spc_status::Make(5, 0);
    section = std::make_unique<CGasLibSPCData>(m_hub, sample);
    if (section->IsOpen())
        return;
    // Make(2, 1) is 2 | (1 << 4), which is 18.
    status = spc_status::Make(2, 1);
    section.reset();
}
