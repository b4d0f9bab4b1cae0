// Member description of the identity part of collected data: what the change record
// of a sample lists for it. The derived sections' descriptions include it as their
// base part. The members carry no names of their own.

#include <cstdint>
#include <utility>
#include <vector>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberOffset.h"
#include "core/data/TypeRegistry.h"
#include "isotherm/collected/CollectedDataBase.h"

namespace {

// A concrete section, only to measure where the members lie.
class COffsetProbe : public CollectedDataBase {
public:
    COffsetProbe() : CollectedDataBase(static_cast<CCoordSubset*>(nullptr)) {}
    std::uint16_t GetBlockId() const override { return 0; }
    int MergeAndWrite(CSubsetFile*) override { return 0; }
};

template <class Value>
NMeta::SMemberInfo MemberOfValue(std::uint32_t offset, CStr (*text)(const Value&), CStr (*display)(const Value&))
{
    auto describe = [text, display](const NMeta::SMemberDesc& desc, NMeta::STypeValue& node) -> NMeta::STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const Value& value = *static_cast<const Value*>(desc.address);
        return NMeta::detail::AppendLeaf(node, text(value), display(value), desc.name);
    };
    return NMeta::SMemberInfo{std::move(describe), {}, offset};
}

CStr ByteText(const std::uint8_t& value)
{
    return NMeta::detail::DecimalText(static_cast<unsigned long long>(value));
}

CStr Int64Text(const std::int64_t& value)
{
    return NMeta::detail::DecimalText(static_cast<long long>(value));
}

// Compared as calendar seconds, shown in the user's locale; a cleared stamp is empty.
CStr TimeValueText(const CTimeStamp& time)
{
    return time.IsClear() ? CStr() : NMeta::detail::DecimalText(static_cast<long long>(time.GetTime64()));
}

CStr TimeDisplayText(const CTimeStamp& time)
{
    CTimeStamp copy = time;
    return time.IsClear() ? CStr() : copy.GetDateTimeText();
}

}  // namespace

void RegisterCollectedDataBaseDescription()
{
    const COffsetProbe probe;
    const CollectedDataBase& base = probe;
    const auto at = [&base](const auto& member) { return MemberOffset(base, member); };
    std::vector<NMeta::SMemberInfo> members{
        MemberOfValue<std::uint8_t>(at(base.m_typeCode), &ByteText, &ByteText),
        NMeta::MemberUInt16(at(base.m_unitNumber), {}),
        NMeta::MemberUInt16(at(base.m_portNumber), {}),
        NMeta::MemberText(at(base.m_modelText), {}),
        NMeta::MemberText(at(base.m_endProgramText), {}),
        NMeta::MemberText(at(base.m_serialNumber), {}),
        NMeta::MemberFlag<std::uint16_t>(at(base.m_baseFlag), {}),
        MemberOfValue<CTimeStamp>(at(base.m_startTime), &TimeValueText, &TimeDisplayText),
        MemberOfValue<CTimeStamp>(at(base.m_endTime), &TimeValueText, &TimeDisplayText),
        MemberOfValue<std::int64_t>(at(base.m_webSampleId), &Int64Text, &Int64Text),
        MemberOfValue<CTimeStamp>(at(base.m_webModified), &TimeValueText, &TimeDisplayText),
    };
    RegisterTypeDescription<CollectedDataBase>({}, std::move(members));
}
