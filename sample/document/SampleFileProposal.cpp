#include "sample/document/SampleFileProposal.h"

#include "core/files/FileSpec.h"
#include "sample/document/GasAdsSample.h"

namespace {

bool IsFileNameCharacter(char16_t c)
{
    return c >= 32 && CStr(u"\\/:*?\"<>|.").Find(c) < 0;
}

}  // namespace

void ProposeSampleFile(const CGasAdsSample& sample, CFileSpec& proposal)
{
    const NewSampleIDControl& settings = sample.GetSampleIdSettings();
    if (settings.m_directoryFlag != 0 && !settings.m_directory.IsEmpty() && PathExists(settings.m_directory))
        proposal.SetDirectory(settings.m_directory);
    std::u16string name = sample.GetSampleID().Text();
    for (char16_t& c : name)
        if (!IsFileNameCharacter(c))
            c = u'_';
    CStr trimmed(std::move(name));
    trimmed.Trim();
    if (!trimmed.IsEmpty())
        proposal.SetName(trimmed);
}
