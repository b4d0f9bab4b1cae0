/*
 * Gives the four text methods an empty answer, so a converter overrides only those its tag needs.
 */
#include "logs/eventlog/ExpandType.h"

namespace CFmtNum {

CExpandType::~CExpandType() = default;

CStr CExpandType::FormatValue(double) const
{
    return {};
}

CStr CExpandType::FormatValueIn(double, const NInstLog::CUnitConfig&) const
{
    return {};
}

CStr CExpandType::Label() const
{
    return {};
}

CStr CExpandType::LabelIn(const NInstLog::CUnitConfig&) const
{
    return {};
}

}  // namespace CFmtNum
