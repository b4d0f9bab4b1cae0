#include "service/reports/ScrRpt.h"

#include "service/rows/ScrCollectedData.h"

bool CScrRpt::Edit(CWnd*, const CRecordingRegistry*)
{
    return false;
}

ScrItemValues ScrConditionValuesOf(const CScrCollectedData* data)
{
    ScrItemValues values;
    if (data)
        for (const auto& [option, value] : data->GetOptionMap())
            values[static_cast<std::int32_t>(option)] = value;
    return values;
}
