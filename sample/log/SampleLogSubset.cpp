/*
 * Reads one block into a local list and passes the entries to the log only once the announced
 * count has been read, so a broken block adds nothing. The log is held by reference and must
 * outlive this object; CSampleLog::ReadItemBlocks makes one on the stack per block.
 */
#include "sample/log/SampleLogSubset.h"

#include <vector>

#include "core/io/BinaryIO.h"
#include "sample/log/SampleLog.h"
#include "storage/hub/BaseRequest.h"
#include "storage/sections/RunFileSharing.h"

CSampleLogSubset::CSampleLogSubset(CSampleLog& log, std::uint16_t index)
    : CCoordSubset(static_cast<CCoordSubset*>(&log)), m_log(log), m_index(index)
{
}

std::uint16_t CSampleLogSubset::GetBlockId() const
{
    // Index 3, for example, gives block 1103.
    return static_cast<std::uint16_t>(CSampleLog::kFirstItemBlockId + m_index);
}

std::uint16_t CSampleLogSubset::ReadBody(std::istream& in)
{
    std::uint16_t count = 0;
    std::vector<CSampleLogItem> items;
    if (!ReadLE(in, count) || !ReadSampleLogItems(in, count, items))
        return 0;
    m_log.AppendItems(std::move(items));
    return 1;
}

std::uint16_t CSampleLogSubset::WriteBody(std::ostream&) const
{
    return 0;
}

int CSampleLogSubset::AnswerRequest(const SHubCode& code, CBaseRequest& request)
{
    if (request.GetKind() != CSampleLog::kBeforeLogWriteRequest)
        return CCoordSubset::AnswerRequest(code, request);
    return KeepsRunFile(GetFileMode()) ? kRefuse : kAgree;
}
