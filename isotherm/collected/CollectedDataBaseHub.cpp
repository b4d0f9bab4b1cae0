// CollectedDataBase: sharing the section's file with an analysis in progress.
#include "isotherm/collected/CollectedDataBase.h"

#include "storage/hub/BaseRequest.h"
#include "storage/hub/Hub.h"
#include "storage/sections/RunFileSharing.h"

namespace {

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
    if (!file)
        return 0;
    const CSectionWriteCode code(*this, *file);
    if (code.IsNull())
        return 0;
    CBaseRequest request(kWriteRequest, 0, 0);
    const bool merge = code.IsRefused(request) || (code.IsOwn() && m_newerCopy);
    return merge ? MergeAndWrite(file) : CCoordSubset::WriteToFile(file);
}

int CollectedDataBase::Reload()
{
    return RereadSection(*this, true) ? 1 : 0;
}
