#include "reports/poresize/BJHReportTypes.h"

namespace {

constexpr unsigned int kBJHEditor = 5114;
constexpr unsigned int kDHEditor = 5220;
constexpr unsigned int kBJHInteractive = 5451;
constexpr unsigned int kDHInteractive = 5460;

}  // namespace

const SBJHTypeConstants CBJHAdReportType::kConstants{
    106, 315, 5115, 5221, u"CBJHAdReportType", 5218, 5241, 5240, true, true, kBJHEditor, kBJHInteractive};
const SBJHTypeConstants CBJHDesReportType::kConstants{
    107, 316, 5116, 5223, u"CBJHDesReportType", 5219, 5242, 5240, false, true, kBJHEditor, kBJHInteractive};
const SBJHTypeConstants CDHAdReportType::kConstants{
    120, 331, 5361, 7831, u"DHAdReportType", 7836, 7840, 7839, true, false, kDHEditor, kDHInteractive};
const SBJHTypeConstants CDHDesReportType::kConstants{
    121, 332, 5362, 7833, u"DHDesReportType", 7837, 7841, 7839, false, false, kDHEditor, kDHInteractive};

// Each opens its section here, with every member built, so the section's read reaches
// the options.
CBJHAdReportType::CBJHAdReportType(CCoordSubset* owner, std::uint32_t optionIndex)
    : CBJHBaseReportType(kConstants, owner, optionIndex)
{
    Open();
}

CBJHAdReportType::CBJHAdReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
    : CBJHBaseReportType(kConstants, hub, spec, codeMode, optionIndex)
{
    Open();
}

CReportType* CBJHAdReportType::CreateInstance(CCoordSubset* owner) const
{
    return new CBJHAdReportType(owner, GetOptionIndex());
}

CBJHDesReportType::CBJHDesReportType(CCoordSubset* owner, std::uint32_t optionIndex)
    : CBJHBaseReportType(kConstants, owner, optionIndex)
{
    Open();
}

CBJHDesReportType::CBJHDesReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
    : CBJHBaseReportType(kConstants, hub, spec, codeMode, optionIndex)
{
    Open();
}

CReportType* CBJHDesReportType::CreateInstance(CCoordSubset* owner) const
{
    return new CBJHDesReportType(owner, GetOptionIndex());
}

CDHAdReportType::CDHAdReportType(CCoordSubset* owner, std::uint32_t optionIndex)
    : CBJHBaseReportType(kConstants, owner, optionIndex)
{
    Open();
}

CDHAdReportType::CDHAdReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
    : CBJHBaseReportType(kConstants, hub, spec, codeMode, optionIndex)
{
    Open();
}

CReportType* CDHAdReportType::CreateInstance(CCoordSubset* owner) const
{
    return new CDHAdReportType(owner, GetOptionIndex());
}

CDHDesReportType::CDHDesReportType(CCoordSubset* owner, std::uint32_t optionIndex)
    : CBJHBaseReportType(kConstants, owner, optionIndex)
{
    Open();
}

CDHDesReportType::CDHDesReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
    : CBJHBaseReportType(kConstants, hub, spec, codeMode, optionIndex)
{
    Open();
}

CReportType* CDHDesReportType::CreateInstance(CCoordSubset* owner) const
{
    return new CDHDesReportType(owner, GetOptionIndex());
}
