// Member descriptions of a pressure point: what the change record of a document
// lists for each point. Only the stored values are described; the derived columns,
// the exclusion mask and the table's assignment bytes are not.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "conditions/points/PressureData.h"
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"

namespace {

using NMeta::NameWithNote;
using NMeta::TextOfId;

// A one-byte flag, shown as the wider flags are (value 0 or 1, yes or no).
NMeta::SMemberInfo MemberByteFlag(std::uint32_t offset, NMeta::NameFunction name)
{
    auto describe = [](const NMeta::SMemberDesc& desc, NMeta::STypeValue& node) -> NMeta::STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const auto value = static_cast<std::uint16_t>(*static_cast<const std::uint8_t*>(desc.address));
        return NMeta::detail::AppendLeaf(node, NMeta::detail::DecimalText(static_cast<unsigned long long>(value)),
                                         NMeta::BooleanText(value), desc.name);
    };
    return NMeta::detail::Make(std::move(describe), std::move(name), offset);
}

void RegisterColumns()
{
    using NPressureData::SData;
    constexpr auto columnOffset = [](std::size_t column) {
        return static_cast<std::uint32_t>(offsetof(SData, values) + column * sizeof(double));
    };
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberReal(columnOffset(0), NameWithNote(TextOfId(3514), TextOfId(3478))),
        NMeta::MemberReal(columnOffset(1), NameWithNote(TextOfId(3514), TextOfId(3543))),
        NMeta::MemberReal(columnOffset(2), TextOfId(8732)),
    };
    // The derived columns are recalculated, not kept: listed without a node.
    for (std::size_t column = 3; column < NPressureData::kColumnCount; ++column)
        members.push_back(NMeta::MemberSkipped(columnOffset(column), {}));
    RegisterTypeDescription<SData>({}, std::move(members));
}

}  // namespace

void RegisterPressureDataDescriptions()
{
    RegisterColumns();
    const CPressureData point;
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberFixedRecord<NPressureData::SData>(MemberOffset(point, point.columns), {}),
        NMeta::MemberArray<std::uint16_t, 1>(MemberOffset(point, point.elapsedTime),
                                             NameWithNote(TextOfId(3537), TextOfId(3545)),
                                             NMeta::MemberUInt16(0, {})),
        NMeta::MemberUInt16(MemberOffset(point, point.reportCount), TextOfId(8731)),
        // Every slot is listed, whatever the count: unused slots show as 0.
        NMeta::MemberArray<ReportID, CPressureData::kMaxReports>(
            MemberOffset(point, point.reportNumbers), TextOfId(3564),
            NMeta::MemberEnum16(0, {}, [](int value) { return ReportTypeText(static_cast<ReportID>(value)); })),
        MemberByteFlag(MemberOffset(point, point.excluded), TextOfId(3546)),
        NMeta::MemberReal(MemberOffset(point, point.startPressure), NameWithNote(TextOfId(3514), TextOfId(3541))),
        NMeta::MemberQuantity<DPressureRel>(MemberOffset(point, point.pressureIncrement),
                                            NameWithNote(TextOfId(3514), TextOfId(3547))),
        NMeta::MemberQuantity<DDoseIncrement>(MemberOffset(point, point.doseIncrement), TextOfId(8707)),
        NMeta::MemberQuantity<UIEquilibrationInterval>(MemberOffset(point, point.equilibrationInterval),
                                                       TextOfId(3536)),
    };
    RegisterTypeDescription<CPressureData>({}, std::move(members));
}
