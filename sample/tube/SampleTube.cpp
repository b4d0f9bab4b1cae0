/*
 * Gives the tube record a place in a document or in a file of its own. Both constructors create
 * the CSampleTubeData first and open afterwards, since opening ends in SetDefaults or ReadBody,
 * which use it. Reading, writing, sizes and names are passed on to that record; added here are the
 * section's version byte in the size, the header of a stand-alone file and the choice of editor
 * template.
 */
#include "sample/tube/SampleTube.h"

#include <istream>
#include <new>
#include <ostream>

#include "sample/tube/SampleTubeData.h"
#include "storage/attributes/FileAttr.h"
#include "storage/manager/FileManager.h"
#include "storage/options/SubsetOptions.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

const char16_t* const kTubeFormatVersion = u"V01.00";
const char16_t* const kTubeContentTag = u"SampTube";

}  // namespace

CSampleTube::CSampleTube(CCoordSubset* parent)
    : CCoordSubset(parent), m_tubeData(std::make_unique<CSampleTubeData>(this))
{
    Construct();
}

CSampleTube::CSampleTube(Hub* hub, const CFileSpec& spec, int openMode)
    : CCoordSubset(hub, spec, openMode, 0), m_tubeData(std::make_unique<CSampleTubeData>(this))
{
    Construct();
}

// Defined here, where CSampleTubeData is a complete type, because unique_ptr needs that to delete
// it; the header only declares the class.
CSampleTube::~CSampleTube() = default;

// Called from this class's constructor bodies because virtual calls made earlier, from the base
// constructor, would not reach the overrides here.
void CSampleTube::Construct()
{
    // The tube data starts with its defaults; opening reads the record or resets again.
    Open();
}

CStr CSampleTube::GetName() const
{
    return m_tubeData->GetName();
}

void CSampleTube::SetName(const CStr& name)
{
    m_tubeData->SetName(name);
}

int CSampleTube::GetEditorTemplateId() const
{
    // Example: type 2 gives 5320 whatever the flags; type 1 gives 5322 with flag 7180 set and 5323
    // without it.
    switch (m_tubeData->GetTubeType()) {
    case CSampleTubeData::TubeVolumes:
        return kTubeVolumesTemplate;
    case CSampleTubeData::OtherBlankFreeSpaces:
        return kOtherBlankTemplate;
    default:
        // Type 1, and a damaged type, which the blank-tube editor shows as type 1.
        return GetFlags().GetFlag(kOptionBlankTubeTemplate) ? kBlankTemplateOlderModels : kBlankTemplate;
    }
}

int CSampleTube::WriteToFile(CSubsetFile* file)
{
    const int written = CCoordSubset::WriteToFile(file);
    // A stand-alone file names its tube in its header; a failed write commits nothing.
    if (written && GetParent() == nullptr && file) {
        CFileManager* manager = GetFileManager();
        file->SetAttribute(FileAttrId::Identity, manager ? manager->GetAttributeText(kBlockId) : CStr());
        file->SetAttribute(FileAttrId::FormatVersion, CStr(kTubeFormatVersion));
        file->SetAttribute(FileAttrId::ContentTag, CStr(kTubeContentTag));
        file->SetAttribute(FileAttrId::Description, m_tubeData->GetName());
        file->Commit();
    }
    return written;
}

void CSampleTube::SetDefaults()
{
    m_tubeData->Reset();
}

std::size_t CSampleTube::GetStoredSize() const
{
    return m_tubeData->GetStoredSize() + 1;
}

std::uint16_t CSampleTube::ReadBody(std::istream& in)
{
    // A record that Read refuses gives 0 even when the stream itself is still good.
    return m_tubeData->Read(in) ? StreamOk(in) : 0;
}

std::uint16_t CSampleTube::WriteBody(std::ostream& out) const
{
    m_tubeData->Write(out);
    return StreamOk(out);
}

std::unique_ptr<CSampleTube> CreateSampleTubeFile(const CFileSpec& spec, int openMode)
{
    CFileSubsystem* subsystem = GetFileSubsystem();
    if (!subsystem)
        return nullptr;
    // Null also stands for running out of memory; other exceptions pass to the caller.
    try {
        return std::make_unique<CSampleTube>(&subsystem->GetFileManager(), spec, openMode);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

std::uint16_t SetDefaultSampleTubeType(std::uint16_t type)
{
    return CSampleTubeData::SetDefaultSampleTubeType(type);
}
