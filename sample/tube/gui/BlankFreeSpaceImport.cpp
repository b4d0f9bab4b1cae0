#include "sample/tube/gui/BlankFreeSpaceImport.h"

#include <cstdint>

#include "core/files/FileSpec.h"
#include "sample/gui/SampleFileChooser.h"
#include "core/hooks/HookSlot.h"
#include "core/hooks/SeamSlot.h"

namespace {

constexpr unsigned kTitleId = 1613;
constexpr unsigned kAcceptButtonId = 2429;
constexpr std::int32_t kSampleDirectoryCategory = 7;

BlankFreeSpaceReader& Reader()
{
    return HookSlot<BlankFreeSpaceReader, SBlankFreeSpaceReaderTag>();
}

BlankSampleChooser& Chooser()
{
    return SeamSlot<BlankSampleChooser, SBlankSampleChooserSeam>();
}

bool RunFileSelector(CFileSpec& chosen)
{
    return ChooseExistingSampleFile(kSampleDirectoryCategory, kTitleId, kAcceptButtonId, chosen);
}

}  // namespace

void SetBlankFreeSpaceReader(BlankFreeSpaceReader reader) { Reader() = std::move(reader); }
const BlankFreeSpaceReader& GetBlankFreeSpaceReader() { return Reader(); }
void SetBlankSampleChooser(BlankSampleChooser chooser) { Chooser() = std::move(chooser); }

bool ChooseBlankSampleFile(CFileSpec& chosen)
{
    return Chooser() ? Chooser()(chosen) : RunFileSelector(chosen);
}
