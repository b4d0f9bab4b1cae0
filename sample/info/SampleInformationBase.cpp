/*
 * Holds the description lines, prompts, comment and masses of a sample and reads their stored
 * record across its versions. ReadBody picks the layout: ReadLegacyTexts for the fixed ANSI fields
 * before version 15, ReadCurrentTexts from then on. Both write straight into the members, so Read
 * first takes a copy through WriteBody and replays it when reading breaks off. WriteBody,
 * ReadCurrentTexts and GetStoredSize therefore have to change together.
 */
#include "sample/info/SampleInformationBase.h"

#include <sstream>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "core/data/TypeRegistry.h"
#include "core/io/BinaryIO.h"
#include "sample/info/GasAdsSmpInfo.h"

namespace {
constexpr unsigned int kFirstPromptText = 1678;
constexpr unsigned int kDefaultMethodText = 1833;
constexpr double kLowestLegacyDensity = 0.001;
constexpr double kHighestLegacyDensity = 500.0;
// Texts of a retired settings block that older versions kept in the record.
constexpr int kRetiredTextsBefore15 = 676;
// The same total that ReadLegacyTexts skips from version 11 on: 676 + 2 + 2.
constexpr int kRetiredTextsFrom15 = 680;
constexpr std::size_t kTimeStampSize = 18;

void SkipTexts(std::istream& in, int count)
{
    CStr ignored;
    for (int i = 0; i < count && !in.fail(); ++i)
        ignored.Read(in);
}

void SkipBytes(std::istream& in, std::size_t count)
{
    // The count must not exceed the 18 bytes of this buffer; both callers pass exactly that.
    char buffer[kTimeStampSize];
    ReadBytes(in, buffer, count);
}

double ReadDoubleOr(std::istream& in, double previous)
{
    // A failed read keeps the previous value instead of putting 0 in its place.
    double value = 0;
    return ReadLE(in, value) ? value : previous;
}
}  // namespace

CSampleInformationBase::CSampleInformationBase(CCoordSubset* parent) : CCoordSubset(parent)
{
    // Called by its class name because the derived part does not exist yet; a derived constructor
    // sets its own defaults afterwards.
    CSampleInformationBase::SetDefaults();
}

CSampleInformationBase::CSampleInformationBase(Hub* hub) : CCoordSubset(hub)
{
    CSampleInformationBase::SetDefaults();
}

CSampleInformationBase::~CSampleInformationBase() = default;

void CSampleInformationBase::SetDefaults()
{
    m_flagWord = 0;
    m_collectedDataType = 0;
    m_lineMode[0] = 0;
    m_lineMode[1] = 0;
    m_lineMode[2] = 1;
    for (int i = 0; i < kLineCount; ++i) {
        m_description[i].Empty();
        m_prompt[i] = CStr(kFirstPromptText + static_cast<unsigned int>(i));
    }
    // Has to follow the loop, which empties every description. The "$" waits for
    // ReplaceIdPlaceholder to put an identifier there.
    m_description[0] = CStr(u"$");
    m_comment.Empty();
    m_codeText.Empty();
    m_methodName = CStr(kDefaultMethodText);
    m_mass.SetDefaults();
}

std::size_t CSampleInformationBase::GetStoredSize() const
{
    // Eleven fixed bytes: one for the version, then two each for the data type, three line modes
    // and the flag word (1 + 2 + 6 + 2).
    std::size_t size = 11 + m_mass.GetStoredSize();
    for (int i = 0; i < kLineCount; ++i)
        size += static_cast<std::size_t>(m_description[i].GetStreamSize() + m_prompt[i].GetStreamSize());
    size += static_cast<std::size_t>(m_comment.GetStreamSize() + m_codeText.GetStreamSize() +
                                     m_methodName.GetStreamSize());
    return size;
}

std::uint16_t CSampleInformationBase::Read(std::istream& in)
{
    // The record as it stands, to put back when the one read breaks off.
    std::stringstream before;
    // WriteBody and ReadBody are virtual, so the copy and its replay include what a derived
    // section adds.
    WriteBody(before);
    const std::uint16_t result = CCoordSubset::Read(in);
    const std::uint8_t version = GetVersionMember();
    if (result == 0 && in.fail() && version != 0 && version <= kVersion) {
        // The copy is in the current layout, whatever version the broken record had, so ReadBody
        // must see kVersion while replaying it. The version that was read is set again afterwards.
        SetVersionMember(kVersion);
        ReadBody(before);
        SetVersionMember(version);
    }
    return result;
}

std::uint16_t CSampleInformationBase::ReadBody(std::istream& in)
{
    const std::uint8_t v = GetVersionMember();
    // Before version 18 the sample mass leads the body; from 18 on it belongs to the mass record
    // that ReadCurrentTexts reads.
    if (v < 18)
        m_mass.m_sampleMass.SetRawValue(ReadDoubleOr(in, m_mass.m_sampleMass.GetValue()));
    ReadLE(in, m_collectedDataType);
    if (v < 15)
        ReadLegacyTexts(in, v);
    else
        ReadCurrentTexts(in, v);
    // The single reads are not checked: once the stream has failed, later reads take nothing and
    // this one test catches it.
    return StreamOk(in);
}

void CSampleInformationBase::ReadLegacyTexts(std::istream& in, std::uint8_t v)
{
    const bool wide = v >= 2;
    m_description[0].ReadAnsi(in, wide ? 51 : 40);
    m_description[1].ReadAnsi(in, wide ? 41 : 40);
    m_description[2].ReadAnsi(in, wide ? 41 : 40);
    ReadLE(in, m_lineMode[0]);
    ReadLE(in, m_lineMode[1]);
    for (int i = 0; i < 3; ++i)
        m_prompt[i].ReadAnsi(in, wide ? 21 : 40);
    if (v <= 3)
        m_comment.Empty();
    else
        m_comment.ReadAnsi(in, v == 4 ? 255 : 512);
    if (v >= 6) {
        if (v < 18) {
            const double density = ReadDoubleOr(in, m_mass.m_density.GetValue());
            // A density outside 0.001 to 500 becomes the default: 0 is replaced, 1.5 stays. NaN
            // fails both comparisons and is replaced too.
            const bool plausible = density >= kLowestLegacyDensity && density <= kHighestLegacyDensity;
            m_mass.m_density.SetRawValue(plausible ? density : DSampleDensity().GetValue());
        }
        ReadLE(in, m_flagWord);
    } else {
        m_mass.m_density = DSampleDensity();
        m_flagWord = 0;
    }
    // The steps add up: version 9 skips 676 texts, version 10 skips 678, version 11 and later 680
    // and the 18 bytes. The amounts must be exact, since the fields that follow are found by
    // position alone.
    if (v >= 9)
        SkipTexts(in, kRetiredTextsBefore15);
    if (v >= 10)
        SkipTexts(in, 2);
    if (v >= 11) {
        SkipTexts(in, 2);
        SkipBytes(in, kTimeStampSize);
    }
    // The fourth line is stored from version 12 on; older records get empty texts and the mode
    // that SetDefaults gives it.
    if (v <= 11) {
        m_lineMode[2] = 1;
        m_description[3].Empty();
        m_prompt[3].Empty();
    } else {
        ReadLE(in, m_lineMode[2]);
        m_description[3].ReadAnsi(in, 41);
        m_prompt[3].ReadAnsi(in, 21);
    }
    if (v <= 13)
        m_codeText.Empty();
    else
        m_codeText.ReadAnsi(in, 3);
}

void CSampleInformationBase::ReadCurrentTexts(std::istream& in, std::uint8_t v)
{
    for (CStr& description : m_description)
        description.Read(in);
    for (std::uint16_t& mode : m_lineMode)
        ReadLE(in, mode);
    for (CStr& prompt : m_prompt)
        prompt.Read(in);
    m_comment.Read(in);
    // Before version 18 the density stands alone here, later the whole mass record does. A refused
    // mass record has to fail the stream, or ReadBody could report success and Read would put
    // nothing back.
    if (v < 18)
        m_mass.m_density.SetRawValue(ReadDoubleOr(in, m_mass.m_density.GetValue()));
    else if (!in.fail() && !m_mass.Read(in))
        in.setstate(std::ios::failbit);
    ReadLE(in, m_flagWord);
    if (v < 19) {
        SkipTexts(in, kRetiredTextsFrom15);
        SkipBytes(in, kTimeStampSize);
    }
    m_codeText.Read(in);
    if (v <= 16)
        m_methodName.Empty();
    else
        m_methodName.Read(in);
}

std::uint16_t CSampleInformationBase::WriteBody(std::ostream& out) const
{
    WriteLE(out, m_collectedDataType);
    for (const CStr& description : m_description)
        description.Write(out);
    for (const std::uint16_t mode : m_lineMode)
        WriteLE(out, mode);
    for (const CStr& prompt : m_prompt)
        prompt.Write(out);
    m_comment.Write(out);
    if (!m_mass.Write(out))
        return 0;
    WriteLE(out, m_flagWord);
    m_codeText.Write(out);
    m_methodName.Write(out);
    return StreamOk(out);
}

CStr CSampleInformationBase::GetDescription(int n) const
{
    return n >= 1 && n <= kLineCount ? m_description[n - 1] : CStr();
}

CStr CSampleInformationBase::GetPrompt(int n) const
{
    return n >= 1 && n <= kLineCount ? m_prompt[n - 1] : CStr();
}

std::uint16_t CSampleInformationBase::GetLineMode(int n) const
{
    if (n == 1)
        return 0;
    return n >= 2 && n <= kLineCount ? m_lineMode[n - 2] : 1;
}

void CSampleInformationBase::SetDescription(int n, const CStr& text)
{
    if (n >= 1 && n <= 3)
        m_description[n - 1] = text;
}

void CSampleInformationBase::ReplaceIdPlaceholder(int n, const CStr& id)
{
    if (n < 1 || n > 3)
        return;
    m_description[n - 1].ReplaceAll(CStr(u"$"), id);
}

void CSampleInformationBase::CopyFieldsFrom(const CSampleInformationBase& other)
{
    // Copies the fields of this class alone; what a derived section adds, such as its user
    // parameters, stays as it was.
    m_flagWord = other.m_flagWord;
    m_collectedDataType = other.m_collectedDataType;
    for (int i = 0; i < kLineCount - 1; ++i)
        m_lineMode[i] = other.m_lineMode[i];
    for (int i = 0; i < kLineCount; ++i) {
        m_description[i] = other.m_description[i];
        m_prompt[i] = other.m_prompt[i];
    }
    m_comment = other.m_comment;
    m_codeText = other.m_codeText;
    m_methodName = other.m_methodName;
    m_mass = other.m_mass;
}

void CSampleInformationBase::RegisterType()
{
    constexpr unsigned int kClassName = 3435;
    constexpr unsigned int kCollectedTypeName = 3441;
    // Ids of their own: 3454 and 3455 name the preparation's dewar operations.
    constexpr unsigned int kCollectedTypeTexts[] = {9600, 9601};
    constexpr unsigned int kDescriptionName = 3458;
    constexpr unsigned int kLineModeName = 3453;
    constexpr unsigned int kPromptName = 3459;
    constexpr unsigned int kCommentName = 3442;
    constexpr unsigned int kMassName = 3440;
    constexpr unsigned int kFlagWordName = 3444;
    constexpr unsigned int kMethodName = 3445;

    // The base is abstract; its members lie at the same place within any derived section.
    const CGasAdsSmpInfo section(static_cast<Hub*>(nullptr));
    // Offsets are measured from the base part, because the description is registered for the base
    // type.
    const CSampleInformationBase& info = section;
    std::vector<NMeta::SMemberInfo> members;
    members.push_back(NMeta::MemberEnum16(
        MemberOffset(info, info.m_collectedDataType), NMeta::TextOfId(kCollectedTypeName),
        NMeta::EnumTextTable({{0, kCollectedTypeTexts[0]}, {1, kCollectedTypeTexts[1]}})));
    for (int i = 0; i < kLineCount; ++i)
        members.push_back(NMeta::MemberText(MemberOffset(info, info.m_description[i]),
                                            NMeta::TextOfIdWithNumber(kDescriptionName, i + 1)));
    // Numbered from 2, since the first line has no stored mode.
    for (int i = 0; i < kLineCount - 1; ++i)
        members.push_back(NMeta::MemberFlag<std::uint16_t>(MemberOffset(info, info.m_lineMode[i]),
                                                           NMeta::TextOfIdWithNumber(kLineModeName, i + 2)));
    for (int i = 0; i < kLineCount; ++i)
        members.push_back(NMeta::MemberText(MemberOffset(info, info.m_prompt[i]),
                                            NMeta::TextOfIdWithNumber(kPromptName, i + 1)));
    members.push_back(NMeta::MemberText(MemberOffset(info, info.m_comment), NMeta::TextOfId(kCommentName)));
    members.push_back(NMeta::MemberRecord<CSampleMass>(MemberOffset(info, info.m_mass), NMeta::TextOfId(kMassName)));
    members.push_back(
        NMeta::MemberInteger<std::uint16_t>(MemberOffset(info, info.m_flagWord), NMeta::TextOfId(kFlagWordName)));
    members.push_back(NMeta::MemberText(MemberOffset(info, info.m_methodName), NMeta::TextOfId(kMethodName)));
    members.push_back(NMeta::MemberSkipped(MemberOffset(info, info.m_codeText), {}));
    RegisterTypeDescription<CSampleInformationBase>(NMeta::TextOfId(kClassName), std::move(members));
}
