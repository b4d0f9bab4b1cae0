/*
 * Supplies a stored item's defaults: changes are ignored, requests get no opinion.
 */
#include "storage/subset/FileVXI.h"

CFileVXI::~CFileVXI() = default;

void CFileVXI::OnItemChanged(const SHubCode&, CBaseRequest*) {}

int CFileVXI::AnswerRequest(const SHubCode&, CBaseRequest&)
{
    return kNoOpinion;
}
