/*
 * Holds the end-of-analysis backfill settings, moves them to and from a versioned record and
 * matches the gas name against the analyser's inlets. ReadBody accepts three layouts that differ
 * only in how the gas is held, while WriteBody writes the newest one. The inlet queries share one
 * search and differ in what they make of a missing gas.
 */
#include "conditions/dosing/GasAdsAnalysisBackf.h"

#include <istream>
#include <ostream>

#include "core/data/ReadWholeOrNothing.h"
#include "core/io/BinaryIO.h"

CGasAdsAnalysisBackf::CGasAdsAnalysisBackf(CCoordSubset* owner, CTermBackfillAdsorptiveData* gasData)
    : CLinkSubsetOptions(owner), BackfillGasData(gasData)
{
}

CGasAdsAnalysisBackf::~CGasAdsAnalysisBackf() = default;

CGasAdsAnalysisBackf& CGasAdsAnalysisBackf::operator=(const CGasAdsAnalysisBackf& other)
{
    // BackfillGasData is not assigned below: it is not owned, and taking it over would tie this
    // block to an adsorptive of other analysis conditions.
    if (this == &other)
        return *this;
    CDataContainer::operator=(other);
    CLinkSubsetOptions::operator=(other);
    BackfillOn = other.BackfillOn;
    BackfillGasOn = other.BackfillGasOn;
    BackfillGasName = other.BackfillGasName;
    return *this;
}

void CGasAdsAnalysisBackf::Reset()
{
    BackfillOn = 1;
    BackfillGasOn = 1;
    BackfillGasName = CStr(u"N2");
}

std::uint16_t CGasAdsAnalysisBackf::Read(std::istream& in)
{
    // The base class is named in the call because a plain copy.Read(s) would enter this override
    // again without end.
    return ReadWholeOrNothing<EFailedRead::ResetToDefaults>(*this, in, [](CGasAdsAnalysisBackf& copy, std::istream& s) {
        return copy.CDataContainer::Read(s);
    });
}

std::size_t CGasAdsAnalysisBackf::GetStoredSize() const
{
    // The 5 is the version byte plus two switches of 2 bytes each. It has to change together with
    // WriteBody.
    return static_cast<std::size_t>(BackfillGasName.GetStreamSize()) + 5;
}

std::uint16_t CGasAdsAnalysisBackf::ReadBody(std::istream& in)
{
    if (!ReadLE(in, BackfillOn) || !ReadLE(in, BackfillGasOn))
        return 0;
    switch (GetVersionMember()) {
    case 1: {
        std::uint16_t gasFlag = 0;
        if (!ReadLE(in, gasFlag))
            return 0;
        BackfillGasName = CStr(gasFlag == 0 ? u"He" : u"N2");
        break;
    }
    case 2:
        BackfillGasName.ReadAnsi(in, 16);
        break;
    default:
        BackfillGasName.Read(in);
        break;
    }
    return StreamOk(in);
}

std::uint16_t CGasAdsAnalysisBackf::WriteBody(std::ostream& out) const
{
    WriteLE(out, BackfillOn);
    WriteLE(out, BackfillGasOn);
    BackfillGasName.Write(out);
    return StreamOk(out);
}

namespace {

// Returns -1 for no match, which GetInletIndex turns into 0 and LacksInletGas reports. With
// duplicate inlet names the first one wins.
int FindInlet(const CStr& name, const std::array<CStr, 6>& inletNames)
{
    // Without this check an empty gas name would match an inlet whose name is empty too.
    if (name.IsEmpty())
        return -1;
    for (std::size_t index = 0; index < inletNames.size(); ++index) {
        if (name.CompareNoCase(inletNames[index]) == 0)
            return static_cast<int>(index);
    }
    return -1;
}

}  // namespace

int CGasAdsAnalysisBackf::GetInletIndex(const std::array<CStr, 6>& inletNames) const
{
    const int index = FindInlet(BackfillGasName, inletNames);
    // A result of 0 can mean the first inlet or no match; LacksInletGas tells the two apart.
    return index < 0 ? 0 : index;
}

bool CGasAdsAnalysisBackf::LacksInletGas(const std::array<CStr, 6>& inletNames) const
{
    // With both switches off the name does not matter, so an unknown gas is not reported.
    return (BackfillOn != 0 || BackfillGasOn != 0) && FindInlet(BackfillGasName, inletNames) < 0;
}
