#pragma once
// The member description of a page-flag report type (sample log, options): one member,
// the page flag, named "Report pages", an array of one flag named by the type's
// enumeration text. Included by the types' own source files only.

#include <cstdint>
#include <functional>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/TypeRegistry.h"
#include "reports/micropore/PageFlagReportType.h"
#include "reports/micropore/SampleReportTextIds.h"

// Once at start-up; a repeated call changes nothing.
template <class T>
void RegisterPageFlagDescription(unsigned int typeText, std::function<CStr(std::uint32_t)> elementName)
{
    if (FindTypeDescription(std::type_index(typeid(T))).describe)
        return;
    // The offset is taken from an object that reads no file.
    const T t(nullptr, T::kOptionIndex);
    RegisterTypeDescription<T>(
        NMeta::TextOfId(typeText),
        {NMeta::MemberArray<std::int16_t, 1>(CPageFlagReportType::PageFlagOffset(t),
                                             NMeta::TextOfId(NSampleReportTextIds::kReportPages),
                                             NMeta::MemberFlag<std::int16_t>(0, {}), std::move(elementName))});
}
