// The member description of the report-type base: what the change record of a sample
// lists when a report type's pressure range changes. Report types describe their own
// options after it.
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "reports/framework/ReportType.h"

void RegisterReportTypeDescription()
{
    constexpr unsigned int kRangeText = 3566;
    constexpr unsigned int kPressureText = 3514;
    // Report types are abstract, so the range is reached through the object rather than
    // by an offset taken from a live one.
    const NMeta::SMemberInfo range =
        NMeta::MemberRecord<CPressureRange>(0, NMeta::NameWithNote(NMeta::TextOfId(kRangeText),
                                                                  NMeta::TextOfId(kPressureText)));
    NMeta::SMemberInfo description;
    description.name = &NMeta::NoName;
    description.describe = [range](const NMeta::SMemberDesc& desc, NMeta::STypeValue& node) -> NMeta::STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const auto* type = static_cast<const CReportType*>(desc.address);
        return range.describe(NMeta::SMemberDesc{&type->m_pressureRange, range.name}, node);
    };
    RegisterTypeDescription(std::type_index(typeid(CReportType)), std::move(description));
}
