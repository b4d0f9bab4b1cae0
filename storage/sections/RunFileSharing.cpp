#include "storage/sections/RunFileSharing.h"

#include "storage/hub/BaseRequest.h"
#include "storage/hub/Hub.h"
#include "storage/sections/CoordSubset.h"
#include "storage/subset/SubsetFile.h"

bool KeepsRunFile(std::int32_t mode)
{
    return mode == 4 || mode == kRunFileRunningMode || mode == 8 || mode == 10;
}

CSectionWriteCode::CSectionWriteCode(CCoordSubset& section, const CSubsetFile& file) : m_section(section)
{
    if (Hub* hub = section.GetHub())
        m_code = hub->AcquireCode(&section, section.GetBlockId(), file.GetFileSpec().GetFullPath(), Hub::kSectionMode);
}

CSectionWriteCode::~CSectionWriteCode()
{
    // Writing into another file (save as) took that file's code only for this write.
    if (Hub* hub = m_section.GetHub(); hub && !m_code.IsNull() && !IsOwn())
        hub->Release(&m_section, m_code);
}

bool CSectionWriteCode::IsOwn() const
{
    return m_code == m_section.GetCode();
}

bool CSectionWriteCode::IsRefused(CBaseRequest& request) const
{
    Hub* hub = m_section.GetHub();
    return hub && hub->RequestIfHeld(&m_section, m_code, request) == CBaseVXI::kRefuse;
}

int AnswerRunFileWrite(const CCoordSubset& section, const SHubCode& code, const CBaseRequest& request,
                       int baseAnswer)
{
    if (baseAnswer != CBaseVXI::kNoOpinion || request.GetKind() != kRunFileWriteKind || section.GetCode().IsNull() ||
        code != section.GetCode())
        return baseAnswer;
    return KeepsRunFile(section.GetFileMode()) ? CBaseVXI::kRefuse : CBaseVXI::kAgree;
}

bool IsRunFileWriteToReread(const CCoordSubset& section, const SHubCode& code, const CBaseRequest* argument)
{
    if (!argument || argument->GetKind() != kRunFileWriteKind || section.GetCode().IsNull() ||
        code != section.GetCode())
        return false;
    const std::int32_t mode = section.GetFileMode();
    return mode == 4 || mode == 8;
}

// A block that cannot be read (damaged, or cut short by a writer) must not replace what
// the section holds by its defaults: a later save would write them over the file's data.
bool RereadSection(CCoordSubset& section, bool askHub)
{
    CSubsetFile* file = section.GetFile();
    if (!file)
        return false;
    // Read directly, a block the file does not hold would come from the fallback file.
    if (!askHub && file->GetBlockLength(section.GetBlockId()) == 0)
        return false;
    section.PushSnapshot();
    const bool read = file->ReadItem(section, askHub);
    if (!read)
        section.RestoreSnapshot();
    section.PopSnapshot();
    return read;
}

int WriteAndTellHolders(CCoordSubset& section, CSubsetFile& file)
{
    if (!section.CCoordSubset::WriteToFile(&file))
        return 0;
    Hub* hub = section.GetHub();
    const SHubCode code = section.GetCode();
    if (hub && !code.IsNull()) {
        // The holder is only compared once the save is done: a section gone by then
        // holds no code any more, and nobody is told.
        CBaseVXI* sender = &section;
        file.WhenSaved([hub, sender, code] {
            CBaseRequest written(kRunFileWriteKind, 0, 0);
            hub->Notify(sender, code, &written);
        });
    }
    return 1;
}

int WriteSectionShared(CCoordSubset& section, CSubsetFile& file)
{
    if (section.GetFileMode() == kRunFileRunningMode)
        return WriteAndTellHolders(section, file);
    if (!RereadSection(section, false))
        return 0;
    return section.CCoordSubset::WriteToFile(&file);
}
