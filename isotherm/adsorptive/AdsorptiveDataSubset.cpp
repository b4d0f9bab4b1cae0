#include "conditions/adsorptive/AdsorptiveDataSubset.h"

#include <istream>
#include <ostream>
#include <utility>

#include "conditions/adsorptive/AvailableAdsorptives.h"
#include "storage/subset/SubsetFile.h"

namespace {

// The text a record's reset gives its description: the record holds no adsorptive yet.
constexpr unsigned int kResetDescription = 3202;

// Looking up an adsorptive opens adsorptive files, whose sections set their own default
// adsorptive: those must not look up again.
bool& LookupRunning()
{
    static bool running = false;
    return running;
}

}  // namespace

CAdsorptiveDataSubset::CAdsorptiveDataSubset(CCoordSubset* parent, std::uint16_t sectionType,
                                             const CStr& defaultName)
    : CCoordSubset(parent), m_sectionType(sectionType), m_defaultName(defaultName),
      m_record(MakeAdsorptiveProperties())
{
    SetAdsorptiveByName(m_defaultName);
    Open();
}

CAdsorptiveDataSubset::CAdsorptiveDataSubset(Hub* hub, const CFileSpec& spec, int openMode,
                                             std::uint16_t sectionType, const CStr& defaultName)
    : CCoordSubset(hub, spec, openMode, 0), m_sectionType(sectionType), m_defaultName(defaultName),
      m_record(MakeAdsorptiveProperties())
{
    SetAdsorptiveByName(m_defaultName);
    Open();
}

CAdsorptiveDataSubset::~CAdsorptiveDataSubset() = default;

int CAdsorptiveDataSubset::ReadFromFile(CSubsetFile* file)
{
    if (!IsOpen() || !file)
        return 0;
    return file->ReadItem(*this, true) ? 1 : 0;
}

CStr CAdsorptiveDataSubset::GetName() const
{
    return m_record ? m_record->GetDescription() : CStr();
}

void CAdsorptiveDataSubset::SetName(const CStr& name)
{
    if (m_record)
        m_record->SetDescription(name);
}

unsigned int CAdsorptiveDataSubset::GetEditorTemplateId() const
{
    return kEditorTemplateId;
}

CWnd* CAdsorptiveDataSubset::CreateEditor(CWnd*)
{
    return nullptr;
}

std::uint16_t CAdsorptiveDataSubset::GetEditorUpdateMask() const
{
    return kEditorUpdateMask;
}

void CAdsorptiveDataSubset::ResetRecord()
{
    if (m_record)
        m_record->SetDefaults();
}

void CAdsorptiveDataSubset::CopyData(const CAdsorptiveDataSubset& other)
{
    if (&other == this || !other.m_record)
        return;
    if (std::unique_ptr<CAdsorptiveProperties> copy = other.m_record->Clone())
        m_record = std::move(copy);
}

void CAdsorptiveDataSubset::SetAdsorptiveByName(const CStr& name)
{
    if (!m_record)
        return;
    m_record->SetAdsorptiveName(name);
    if (LookupRunning() || m_record->GetDescription() != CStr(kResetDescription))
        return;
    LookupRunning() = true;
    Hub* hub = GetLookupHub(GetHub());
    for (const CFileSpec& file : ListAdsorptiveFiles()) {
        // Adsorptive files hold their record as block 320, whatever this section's type.
        const CAdsorptiveDataSubset candidate(hub, file, kAdsorptiveListMode, kAdsorptiveSubsetId, name);
        if (candidate.HasReadRecord() && candidate.GetAdsorptiveName().CompareNoCase(name) == 0) {
            CopyData(candidate);
            break;
        }
    }
    LookupRunning() = false;
}

CStr CAdsorptiveDataSubset::GetAdsorptiveName() const
{
    return m_record ? m_record->GetAdsorptiveName() : CStr();
}

void CAdsorptiveDataSubset::SetAdsorptiveName(const CStr& name)
{
    if (m_record)
        m_record->SetAdsorptiveName(name);
}

void CAdsorptiveDataSubset::CopyData(CAdsorptiveDataBase& other)
{
    if (const auto* section = dynamic_cast<const CAdsorptiveDataSubset*>(&other))
        CopyData(*section);
}

void CAdsorptiveDataSubset::ClearCompressibility()
{
    if (m_record)
        m_record->ResetCompressibilityTable();
}

void CAdsorptiveDataSubset::SetDefaults()
{
    ResetRecord();
    SetAdsorptiveByName(m_defaultName);
}

std::size_t CAdsorptiveDataSubset::GetStoredSize() const
{
    return m_record ? m_record->GetStoredSize() : 0;
}

std::uint16_t CAdsorptiveDataSubset::Read(std::istream& in)
{
    std::unique_ptr<CAdsorptiveProperties> fresh = MakeAdsorptiveProperties();
    if (!fresh || !fresh->Read(in))
        return 0;
    m_record = std::move(fresh);
    SetVersionMember(m_record->GetVersionMember());
    m_recordRead = true;
    return 1;
}

std::uint16_t CAdsorptiveDataSubset::Write(std::ostream& out) const
{
    if (!m_record)
        return 0;
    return m_record->Write(out);
}

std::uint16_t CAdsorptiveDataSubset::ReadBody(std::istream& in)
{
    std::unique_ptr<CAdsorptiveProperties> fresh = MakeAdsorptiveProperties();
    if (!fresh || !fresh->ReadBody(in))
        return 0;
    m_record = std::move(fresh);
    return 1;
}

std::uint16_t CAdsorptiveDataSubset::WriteBody(std::ostream& out) const
{
    return m_record ? m_record->WriteBody(out) : 0;
}

std::uint8_t CAdsorptiveDataSubset::GetVersion() const
{
    return m_record ? m_record->GetVersion() : CDataContainer::GetVersion();
}
