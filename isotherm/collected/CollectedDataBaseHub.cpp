// CollectedDataBase: sharing the section's file with an analysis in progress.
#include "isotherm/collected/CollectedDataBase.h"

#include "storage/hub/BaseRequest.h"
#include "storage/hub/Hub.h"
#include "storage/subset/SubsetFile.h"

namespace {

// The mode in which sections hold their codes.
constexpr std::int32_t kSectionCodeMode = 1;

// Open modes of a holder that keeps the file's collected data for itself.
bool KeepsFileCopy(std::int32_t mode)
{
    return mode == 4 || mode == 5 || mode == 8 || mode == 9 || mode == 10;
}

// Open modes in which a newer copy of the section may sit in the file.
bool MayFindNewerCopy(std::int32_t mode)
{
    return mode == 4 || mode == 8 || mode == 9;
}

}  // namespace

// The code is taken only when the section opens, after the constructors have run,
// so the question is asked again then (OnOpened).
void CollectedDataBase::CheckFileOwner()
{
    Hub* hub = GetHub();
    if (!hub || !MayFindNewerCopy(GetFileMode()) || GetCode().IsNull())
        return;
    CBaseRequest request(kWriteRequest, 0, 0);
    if (hub->RequestIfHeld(this, GetCode(), request) == kRefuse)
        m_newerCopy = true;
}

void CollectedDataBase::OnOpened()
{
    CCoordSubset::OnOpened();
    CheckFileOwner();
}

int CollectedDataBase::AnswerRequest(const SHubCode& code, CBaseRequest& request)
{
    const int answer = CCoordSubset::AnswerRequest(code, request);
    if (answer != kNoOpinion)
        return answer;
    if (request.GetKind() != kWriteRequest || GetCode().IsNull() || code != GetCode())
        return kNoOpinion;
    return KeepsFileCopy(GetFileMode()) ? kRefuse : kAgree;
}

int CollectedDataBase::WriteToFile(CSubsetFile* file)
{
    Hub* hub = GetHub();
    if (!hub || !file)
        return 0;
    const SHubCode code = hub->AcquireCode(this, GetBlockId(), file->GetFileSpec().GetFullPath(), kSectionCodeMode);
    if (code.IsNull())
        return 0;
    CBaseRequest request(kWriteRequest, 0, 0);
    const bool refused = hub->RequestIfHeld(this, code, request) == kRefuse;
    const bool merge = refused || (code == GetCode() && m_newerCopy);
    const int written = merge ? MergeAndWrite(file) : CCoordSubset::WriteToFile(file);
    // Writing into another file (save as) took that file's code only for this write.
    if (code != GetCode())
        hub->Release(this, code);
    return written;
}

// A block that cannot be read (damaged, or cut short by a writer) must not replace
// what the section holds by its defaults: a later save would write them over the
// file's data. The section's own image is kept aside and put back.
int CollectedDataBase::Reload()
{
    CSubsetFile* file = GetFile();
    if (!file)
        return 0;
    PushSnapshot();
    const bool read = file->ReadItem(*this, true);
    if (!read)
        RestoreSnapshot();
    PopSnapshot();
    return read ? 1 : 0;
}
