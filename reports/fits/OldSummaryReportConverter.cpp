/*
 * Turns selection bytes at fixed offsets of a format 1 record into the 0 or 1 switches of the
 * bound summary. The constructor clears fifteen switches, and ConvertFormat1 later sets a separate
 * group from the record, so neither step undoes the other. The summary is held by reference and
 * must outlive the converter.
 */
#include "reports/fits/OldSummaryReportConverter.h"

#include "reports/fits/SummaryReportType.h"

namespace {

// The selection bytes of the oldest sample record.
constexpr std::size_t kBETAt = 8296;
constexpr std::size_t kLangmuirAt = 8297;
constexpr std::size_t kSinglePointAreaAt = 8298;
constexpr std::size_t kTPlotAt = 8299;
constexpr std::size_t kSinglePointVolumeAt = 8334;  // 1 adsorption, 2 desorption
constexpr std::size_t kBJHAt = 8349;
constexpr std::size_t kBJHBranchesAt = 8372;        // bit 0 adsorption, bit 1 desorption
// The branches byte is the furthest one read, so 8372 + 1 = 8373 bytes cover every offset above.
constexpr std::size_t kNeededSize = kBJHBranchesAt + 1;

std::uint16_t FlagOf(bool on)
{
    return on ? 1 : 0;
}

}  // namespace

COldSummaryReportConverter::COldSummaryReportConverter(CSummaryReportType& summary) : m_summary(summary)
{
    CSummaryReportType& s = m_summary;
    for (std::uint16_t* flag : {&s.showFreundlich, &s.showTemkin, &s.showAlphaS, &s.showDFTPoreSize,
                                &s.showDFTSurfaceEnergy, &s.showNanoparticleSize, &s.showHKPoreVolume,
                                &s.showHKPoreWidth, &s.showDubininArea1, &s.showDubininValue1, &s.showDubininArea2,
                                &s.showDubininVolume2, &s.showMPArea, &s.showMPVolume, &s.showMPLength})
        *flag = 0;
}

void COldSummaryReportConverter::ConvertFormat1(std::span<const std::uint8_t> b)
{
    // The bytes below are indexed without further checks, so this test has to stay ahead of them.
    if (b.size() < kNeededSize)
        return;
    CSummaryReportType& s = m_summary;
    s.showSinglePointArea = FlagOf(b[kSinglePointAreaAt] != 0);
    s.showBETArea = FlagOf(b[kBETAt] != 0);
    s.showLangmuirArea = FlagOf(b[kLangmuirAt] != 0);
    const std::uint16_t tPlot = FlagOf(b[kTPlotAt] != 0);
    s.showTPlotMicroporeArea = s.showTPlotExternalArea = s.showTPlotMicroporeVolume = tPlot;
    // A branch needs both the BJH byte and its own bit: with BJH on, a branches byte of 2 gives
    // desorption only, and with BJH off the bits count for nothing.
    const std::uint16_t adsorption = FlagOf(b[kBJHAt] != 0 && (b[kBJHBranchesAt] & 1) != 0);
    s.showBJHAdsorptionArea = s.showBJHAdsorptionVolume = s.showBJHAdsorptionPoreWidth = adsorption;
    const std::uint16_t desorption = FlagOf(b[kBJHAt] != 0 && (b[kBJHBranchesAt] & 2) != 0);
    s.showBJHDesorptionArea = s.showBJHDesorptionVolume = s.showBJHDesorptionPoreWidth = desorption;
    // One byte selects at most one of the two volumes; 0 or 3 switches both off.
    s.showSinglePointAdsorptionVolume = FlagOf(b[kSinglePointVolumeAt] == 1);
    s.showSinglePointDesorptionVolume = FlagOf(b[kSinglePointVolumeAt] == 2);
}
