/*
 * Reads the plot options of the Dubinin plots and, from version 1 records, the fit range stored
 * behind them.
 */
#include "reports/micropore/DubXIsoPlotData.h"

#include <istream>

#include "core/data/MemberDescribers.h"
#include "core/io/BinaryIO.h"

std::uint16_t CDubXIsoPlotData::ReadBody(std::istream& in)
{
    if (CPlotData::ReadBody(in) == 0)
        return 0;
    if (GetVersionMember() == 1) {
        // Both bounds are read into a local first, so a record cut short leaves the previous range
        // whole.
        double range[2] = {};
        if (!ReadLE(in, range[0]) || !ReadLE(in, range[1]))
            return 0;
        m_legacyRange[0] = range[0];
        m_legacyRange[1] = range[1];
    }
    return StreamOk(in);
}

void RegisterDubXIsoPlotDataDescription()
{
    RegisterPlotDataDescription();
    RegisterTypeDescription<CDubXIsoPlotData>({}, {NMeta::MemberBasePart<CDubXIsoPlotData, CPlotData>({})});
}
