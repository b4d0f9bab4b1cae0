/*
 * Covers the construction of the reference-isotherm report, its stored options and its registry
 * description. Both constructors give the four graphs their fixed titles and mark one for scaling
 * by the reference quantity before they call Open. Reading and writing pass through the same
 * fields in the same order, and the reader also accepts older records that begin with titles. The
 * graph settings made here are run-time state and are not written.
 */
#include "reports/micropore/ManuIsothermReport.h"

#include <istream>
#include <ostream>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "core/io/BinaryIO.h"
#include "reports/micropore/SampleReportTextIds.h"
#include "reports/model/reporttypes/LegacyReportTitles.h"

namespace {

using namespace NSampleReportTextIds;

constexpr unsigned int kManuIsothermTypeText = 3411;
// Indexed by graph number; the ids do not ascend, so their order here decides which graph gets
// which title.
constexpr unsigned int kGraphTitles[] = {6482, 6485, 6483, 6484};
constexpr unsigned int kReferenceSubtitle = 6496;
constexpr std::uint8_t kFirstWithoutTitles = 2;

}  // namespace

CManuIsothermReport::CManuIsothermReport(CCoordSubset* owner, std::uint32_t optionIndex)
    : CReportType(owner, optionIndex)
{
    for (int graph = 0; graph < kGraphCount; ++graph)
        m_graphs[static_cast<std::size_t>(graph)].titleId = kGraphTitles[graph];
    m_graphs[kReferenceGraph].subtitleFormat = CStr(kReferenceSubtitle);
    m_graphs[kReferenceGraph].scaleByReference = 1;
    // Called from this constructor's body, where virtual calls reach this class's overrides and
    // the members already have their initial values.
    Open();
}

CManuIsothermReport::CManuIsothermReport(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
    : CReportType(hub, spec, codeMode, optionIndex)
{
    for (int graph = 0; graph < kGraphCount; ++graph)
        m_graphs[static_cast<std::size_t>(graph)].titleId = kGraphTitles[graph];
    m_graphs[kReferenceGraph].subtitleFormat = CStr(kReferenceSubtitle);
    m_graphs[kReferenceGraph].scaleByReference = 1;
    Open();
}

CManuIsothermReport::~CManuIsothermReport() = default;

CStr CManuIsothermReport::GetName() const { return CStr(kNameText); }
CStr CManuIsothermReport::GetTypeName() const { return CStr(u"ManuIsotherm"); }
CStr CManuIsothermReport::GetOptionsTitle() const { return CStr(kOptionsTitleText); }

CReportType* CManuIsothermReport::CreateInstance(CCoordSubset* owner) const
{
    // Only the option index is handed on; the current settings are not copied.
    return new CManuIsothermReport(owner, GetOptionIndex());
}

void CManuIsothermReport::SetDefaults()
{
    // These values repeat the member initialisers in the header, so both places must change
    // together.
    m_graphShown = {0, 0, 1, 0};
    m_plotOverlays = 1;
    m_referenceQuantity = 400.0;
}

std::uint16_t CManuIsothermReport::ReadBody(std::istream& in)
{
    // Records of version 0 and 1 begin with titles that must be skipped, or the flags would be
    // read from the wrong bytes.
    if (GetVersionMember() < kFirstWithoutTitles && !SkipLegacyReportTitles(in))
        return 0;
    for (std::int16_t& shown : m_graphShown)
        if (!ReadLE(in, shown))
            return 0;
    if (!ReadLE(in, m_plotOverlays) || !ReadLE(in, m_referenceQuantity))
        return 0;
    return StreamOk(in);
}

std::uint16_t CManuIsothermReport::WriteBody(std::ostream& out) const
{
    // Order and widths must match ReadBody: four flags, the overlay switch and the quantity make 8
    // + 2 + 8 = 18 bytes.
    for (std::int16_t shown : m_graphShown)
        WriteLE(out, shown);
    WriteLE(out, m_plotOverlays);
    WriteLE(out, m_referenceQuantity);
    return StreamOk(out);
}

CStr GetManufactIsoText(const EManufactIso& value)
{
    // The type is unsigned, so one upper bound is enough. The number shown is one-based: graph 0
    // reads as 1.
    if (value >= ManufactIsoCount)
        return CStr(NSampleReportTextIds::kNone);
    return CStr(NSampleReportTextIds::kType) + L" (" + CStr::FromUtf8(std::to_string(value + 1)) + L")";
}

void RegisterManuIsothermReportDescription()
{
    if (FindTypeDescription(std::type_index(typeid(CManuIsothermReport))).describe)
        return;
    // Built without an owner, to measure member offsets; the private members are reachable because
    // the class names this function a friend.
    const CManuIsothermReport t(nullptr, CManuIsothermReport::kOptionIndex);
    RegisterTypeDescription<CManuIsothermReport>(
        NMeta::TextOfId(kManuIsothermTypeText),
        {
            NMeta::MemberArray<std::int16_t, ManufactIsoCount>(
                MemberOffset(t, t.m_graphShown), NMeta::TextOfId(NSampleReportTextIds::kReportPages), NMeta::MemberFlag<std::int16_t>(0, {}),
                [](std::uint32_t i) { return GetManufactIsoText(static_cast<EManufactIso>(i)); }),
            NMeta::MemberFlag<std::int16_t>(MemberOffset(t, t.m_plotOverlays),
                                            NMeta::NameWithNote(NMeta::TextOfId(kOverlays), NMeta::TextOfId(kPlotted))),
            NMeta::MemberReal(MemberOffset(t, t.m_referenceQuantity),
                              NMeta::NameWithNote(NMeta::TextOfId(kReference), NMeta::TextOfId(kQuantityAdsorbed))),
        });
}
