// CSampleBase: saving by open mode, writing with the header attributes, and flushing.
#include "sample/base/SampleBase.h"

#include <string>

#include "core/hooks/BaseEvtNotify.h"
#include "sample/info/SampleInformationBase.h"
#include "sample/log/SampleLog.h"
#include "storage/attributes/FileAttr.h"
#include "storage/hub/BaseRequest.h"
#include "storage/hub/Hub.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subset/SubsetSave.h"

int CSampleBase::Save(const CFileSpec& spec)
{
    if (!IsOpen())
        return 0;
    if (spec.IsEmpty()) {
        // From here on the header's former state is no longer remembered, so the state set since
        // the last save stops being provisional for this document.
        m_savedState = 0;
        const std::int32_t mode = GetFileMode();
        if (mode == 8) {
            CSubsetSave save(GetFile());
            return save.End(WriteToFile(GetFile()));
        }
        if (mode == 5) {
            CSubsetFile* file = GetFile();
            CSubsetSave save(file);
            // Without a file the result is 0, which also keeps the commit below from being
            // reached.
            int saved = file ? SaveCollectedData(file) : 0;
            // Only a root document commits; a nested one leaves that to its parent. A failed
            // commit turns the result into 0, so that End hears of the failure.
            if (saved != 0 && GetParent() == nullptr && !file->Commit())
                saved = 0;
            return save.End(saved);
        }
    }
    // Reached for a named target in any mode, and for the current file in modes other than 5 and
    // 8.
    return CCoordSubset::Save(spec);
}

bool CSampleBase::WriteSections(CSubsetFile*)
{
    return true;
}

int CSampleBase::WriteToFile(CSubsetFile* file)
{
    if (!file)
        return 0;
    // A block that could not be written leaves the committed file as it was.
    if (CCoordSubset::WriteToFile(file) == 0)
        return 0;
    // A control that is not open is passed over and does not fail the save; only an open one that
    // writes nothing stops it.
    if (m_sampleIdSettings.IsOpen() && m_sampleIdSettings.WriteToFile(file) == 0)
        return 0;
    if (!WriteSections(file))
        return 0;
    // A log that another holder keeps for now is written by that holder.
    if (m_sampleLog && m_sampleLog->IsOpen())
        m_sampleLog->WriteToFile(file);
    if (GetParent() == nullptr) {
        // The attributes must be set before the commit, so that the file's header and its sections
        // change together.
        WriteHeaderAttributes(*file);
        if (!file->Commit())
            return 0;
    }
    // Others hear of the save once it has replaced the file.
    file->WhenSaved([this, file] {
        // The callback holds plain pointers to this document and the file, so both must still
        // exist when it runs. A document without a hub still tells the observers.
        if (Hub* hub = GetHub()) {
            CBaseRequest written(kRequestWritten, 0, 0);
            hub->Notify(this, GetFileKey(), &written);
        }
        CBaseEvtNotify<CSampleBase>::NotifyWritten(GetFileSpec(), file->GetFileSpec());
    });
    return 1;
}

void CSampleBase::WriteHeaderAttributes(CSubsetFile& file) const
{
    const std::int32_t mode = GetFileMode();
    // Modes 4 and 10 store whatever state is set, mode 5 stores it only while it is 2, and other
    // modes leave the header's state as it stands. In mode 5 a state of 4 is therefore not written
    // here.
    if ((m_state == kRunningState && mode == 5) || mode == 4 || mode == 10)
        file.SetAttribute(FileAttrId::Status, CStr::FromUtf8(std::to_string(m_state)));
    const CSampleInformationBase* info = GetSampleInformation();
    file.SetAttribute(FileAttrId::Description, info ? info->GetSampleID() : CStr());
    file.SetAttribute(FileAttrId::FormatVersion, CStr(u"V01.00"));
    file.SetAttribute(FileAttrId::ContentTag, CStr(u"Sample"));
    file.SetAttribute(FileAttrId::SampleText, info ? info->m_methodName : CStr());
}

int CSampleBase::Flush()
{
    const std::int32_t mode = GetFileMode();
    CSubsetFile* file = GetFile();
    // Mode 8 is not among the modes that flush: it gets 0, like a closed document.
    if (!IsOpen() || !file || (mode != 4 && mode != 5 && mode != 10))
        return 0;
    return file->FlushAndRewind() ? 1 : 0;
}
