// CSampleLog: reading from and writing to the document's file, which a running test
// may share with windows.
#include "sample/log/SampleLog.h"

#include "sample/log/SampleLogKeptRecords.h"
#include "sample/log/SampleLogListeners.h"
#include "sample/log/SampleLogSubset.h"
#include "storage/hub/CodeRequest.h"
#include "storage/sections/RunFileSharing.h"
#include "storage/subset/SubsetFile.h"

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
    const CSectionWriteCode code(*this, *file);
    if (code.IsNull())
        return 0;
    // A stored log that could not be read whole is kept beside the log before the log is
    // written over it; when it cannot be kept, the log is not written.
    if (!KeepUnreadableSampleLogs(*file, GetFile()))
        return 0;
    CodeRequest request(0, kBeforeLogWriteRequest);
    return code.IsRefused(request) ? SaveWhenRefused(file) : CCoordSubset::WriteToFile(file);
}

int CSampleLog::SaveWhenRefused(CSubsetFile* file)
{
    if (!file)
        return 0;
    if (GetFileMode() == kRunFileRunningMode)
        return WriteAndTellHolders(*this, *file);
    return RereadFromFile() ? CCoordSubset::WriteToFile(file) : 0;
}

int CSampleLog::AnswerRequest(const SHubCode& code, CBaseRequest& request)
{
    return AnswerRunFileWrite(*this, code, request, CCoordSubset::AnswerRequest(code, request));
}

void CSampleLog::OnItemChanged(const SHubCode& code, CBaseRequest* argument)
{
    if (IsRunFileWriteToReread(*this, code, argument))
        RereadFromFile();
}

bool CSampleLog::RereadFromFile()
{
    const std::size_t shown = m_entries.size();
    if (!RereadSection(*this, false))
        return false;
    ReadItemBlocks(GetFile());
    // The list shows the entries it was given one by one: those the running test added
    // go on top, newest first.
    if (m_view)
        for (std::size_t i = shown; i < m_entries.size(); ++i)
            m_view->InsertLineAtTop(SampleLogLine(m_entries[i].GetTime(), m_entries[i].GetText()));
    TellObservers();
    return true;
}
