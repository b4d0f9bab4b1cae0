// CSampleLog: reading from and writing to the document's file.
#include "sample/log/SampleLog.h"

#include "sample/log/SampleLogSubset.h"
#include "storage/hub/CodeRequest.h"
#include "storage/hub/Hub.h"
#include "storage/subset/SubsetFile.h"

namespace {

// The mode in which sections hold their codes.
constexpr std::int32_t kSectionCodeMode = 1;

}  // namespace

int CSampleLog::ReadFromFile(CSubsetFile* file)
{
    if (!IsOpen() || !file)
        return 0;
    // A log that cannot be read keeps what it held.
    if (!file->ReadItem(*this, true))
        return 0;
    ReadItemBlocks(file);
    return 1;
}

void CSampleLog::OnOpened()
{
    CCoordSubset::OnOpened();
    ReadItemBlocks(GetFile());
}

void CSampleLog::ReadItemBlocks(CSubsetFile* file)
{
    if (!m_itemBlocksPending)
        return;
    m_itemBlocksPending = false;
    if (!file)
        return;
    for (std::uint16_t index = 0; index < m_itemBlockCount; ++index) {
        CSampleLogSubset block(*this, index);
        // A missing block ends the read here (never the fallback file's block).
        if (file->GetBlockLength(block.GetBlockId()) == 0 || !file->LoadItem(block))
            return;
    }
}

int CSampleLog::WriteToFile(CSubsetFile* file)
{
    if (!IsOpen() || !file)
        return 0;
    Hub* hub = GetHub();
    if (!hub)
        return 0;
    const SHubCode code = hub->AcquireCode(this, GetBlockId(), file->GetFileSpec().GetFullPath(), kSectionCodeMode);
    if (code.IsNull())
        return 0;
    CodeRequest request(0, kBeforeLogWriteRequest);
    const int written = hub->RequestIfHeld(this, code, request) != kRefuse ? CCoordSubset::WriteToFile(file)
                                                                          : SaveWhenRefused(file);
    // Writing into another file (save as) took that file's code only for this write;
    // the section's own code is renewed when it is bound to the new file.
    if (code != GetCode())
        hub->Release(this, code);
    return written;
}

int CSampleLog::SaveWhenRefused(CSubsetFile*)
{
    return 0;
}
