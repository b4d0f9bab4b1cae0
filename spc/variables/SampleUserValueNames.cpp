/*
 * Finds a user value row by going from the file subsystem to its registered subset 0, then to the
 * sample information and its parameters. The name lookup rests on the row lookup, so both give up
 * under the same conditions.
 */
#include "spc/variables/SampleUserValueNames.h"

#include <cstdint>

#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/info/UserParameter.h"
#include "storage/subsystem/FileSubsystem.h"

CStr GetSampleUserValueName(int row)
{
    const CUserParameter* parameter = GetSampleUserValueRow(row);
    return parameter ? parameter->name : CStr();
}

const CUserParameter* GetSampleUserValueRow(int row)
{
    if (row < 1 || row > 3)
        return nullptr;
    const CFileSubsystem* files = GetFileSubsystem();
    // A registered document of another class makes the cast null, which counts as no sample.
    const auto* sample = files ? dynamic_cast<const CGasAdsSample*>(files->FindRegisteredSubset(0)) : nullptr;
    const CGasAdsSmpInfo* information = sample ? sample->GetSmpInfo() : nullptr;
    if (!information)
        return nullptr;
    // Rows count from 1 and entries from 0, so row 3 reads entry 2.
    return &information->GetUserParameters().GetAt(static_cast<std::uint16_t>(row - 1));
}
