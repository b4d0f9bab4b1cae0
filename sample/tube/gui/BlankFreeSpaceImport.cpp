/*
 * Holds two replaceable functions, one reading the free spaces of a blank sample file and one
 * choosing that file, and supplies a default for the choice.
 */
#include "sample/tube/gui/BlankFreeSpaceImport.h"

#include <cstdint>

#include "core/files/FileSpec.h"
#include "sample/gui/SampleFileChooser.h"
#include "core/hooks/HookSlot.h"
#include "core/hooks/SeamSlot.h"

namespace {

constexpr unsigned kTitleId = 1613;
constexpr unsigned kAcceptButtonId = 2429;
constexpr std::int32_t kBlankSampleDirectoryCategory = 7;

BlankFreeSpaceReader& Reader()
{
    return HookSlot<BlankFreeSpaceReader, SBlankFreeSpaceReaderTag>();
}

BlankSampleChooser& InstalledBlankSampleChooser()
{
    return SeamSlot<BlankSampleChooser, SBlankSampleChooserSeam>();
}

bool RunBlankSampleSelector(CFileSpec& chosen)
{
    return ChooseExistingSampleFile(kBlankSampleDirectoryCategory, kTitleId, kAcceptButtonId, chosen);
}

}  // namespace

void SetBlankFreeSpaceReader(BlankFreeSpaceReader reader) { Reader() = std::move(reader); }
const BlankFreeSpaceReader& GetBlankFreeSpaceReader() { return Reader(); }
void SetBlankSampleChooser(BlankSampleChooser chooser) { InstalledBlankSampleChooser() = std::move(chooser); }

bool ChooseBlankSampleFile(CFileSpec& chosen)
{
    // An empty std::function tests false, so installing an empty chooser brings the program's
    // selector back. The reader has no such fallback, and callers must test it before the call.
    return InstalledBlankSampleChooser() ? InstalledBlankSampleChooser()(chosen) : RunBlankSampleSelector(chosen);
}
