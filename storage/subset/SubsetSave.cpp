/*
 * Pairs each BeginSave with a single EndSave: End clears m_file first, so the destructor's End(0)
 * then leaves the file alone.
 */
#include "storage/subset/SubsetSave.h"

#include "storage/subset/SubsetFile.h"

CSubsetSave::CSubsetSave(CSubsetFile* file) : m_file(file)
{
    if (m_file)
        m_file->BeginSave();
}

CSubsetSave::~CSubsetSave()
{
    End(0);
}

int CSubsetSave::End(int written)
{
    if (!m_file)
        return written != 0 ? 1 : 0;
    CSubsetFile* file = m_file;
    m_file = nullptr;
    return file->EndSave(written != 0) && written != 0 ? 1 : 0;
}
