#include "instrument/system/DemoPsatTubeGas.h"

#include <cstdint>

#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

// The file category of the gas property files, and the file of the Psat tube's gas.
constexpr std::int32_t kPsatTubeGasCategory = 7;
constexpr const char16_t* kPsatTubeGasFile = u"N2.FPI";

}  // namespace

CGasCompressibilityTable DemoPsatTubeGas()
{
    CGasCompressibilityTable gas;
    CFileSubsystem* files = GetFileSubsystem();
    if (files == nullptr)
        return gas;
    CStr folder = files->GetSelectorInfo(kPsatTubeGasCategory).GetLocation();
    if (folder.IsEmpty())
        return gas;
    if (folder.Text().back() != u'/')
        folder = folder + CStr(u"/");
    // A file not read whole leaves the table as it was: empty.
    gas.Load(folder + CStr(kPsatTubeGasFile));
    return gas;
}
