#include "spc/variables/SampleUserValueNames.h"

#include <cstdint>

#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "storage/subsystem/FileSubsystem.h"

CStr GetSampleUserValueName(int row)
{
    if (row < 1 || row > 3)
        return CStr();
    const CFileSubsystem* files = GetFileSubsystem();
    const auto* sample = files ? dynamic_cast<const CGasAdsSample*>(files->FindRegisteredSubset(0)) : nullptr;
    const CGasAdsSmpInfo* information = sample ? sample->GetSmpInfo() : nullptr;
    if (!information)
        return CStr();
    return information->GetUserParameters().GetAt(static_cast<std::uint16_t>(row - 1)).name;
}
