/*
 * Keeps one sample's SPC variables and their values as two tables linked by index, together with
 * the analysis time, and reads and writes them as a block of the sample file. NeedsRecompute
 * decides whether the cached values can still be used. Clear and Append change both tables
 * together, which FindValue relies on when it takes a variable's position as the index of its
 * value.
 */
#include "spc/data/BaseSPCData.h"

#include <istream>

#include "core/io/BinaryIO.h"
#include "spc/data/TableCountPeek.h"
#include "spc/variables/SPCVarList.h"
#include "spc/variables/SPCVarTable.h"
#include "spc/variables/SPCVariable.h"
#include "storage/attributes/FAttrGroup.h"
#include "storage/attributes/FileAttr.h"
#include "storage/hub/BaseRequest.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subset/SubsetSave.h"

namespace {

constexpr std::int16_t kFirstKnownId = 100;
constexpr std::int16_t kLastKnownId = 156;
// Version byte and count of a table record.
constexpr std::uint64_t kVariableTableHead = 3;
// A lower limit per entry, so passing the check rules out impossible counts but does not prove
// that the record is complete.
constexpr std::uint64_t kVariableEntryMinimum = 2;
constexpr std::uint64_t kValueSize = 8;

}  // namespace

CBaseSPCData::CBaseSPCData(Hub* hub, const CFileSpec& sample, std::unique_ptr<CSPCVarTable> variables)
    : CCoordSubset(hub, sample, kCodeMode, 1), m_variables(std::move(variables))
{
    m_time.SetTime(0);
}

CBaseSPCData::CBaseSPCData(Hub* hub, std::unique_ptr<CSPCVarTable> variables)
    : CCoordSubset(hub), m_variables(std::move(variables))
{
    m_time.SetTime(0);
}

CBaseSPCData::~CBaseSPCData() = default;

void CBaseSPCData::SetDefaults()
{
    m_time.SetTime(0);
    Clear();
}

std::size_t CBaseSPCData::GetStoredSize() const
{
    return 1 + CTimeStamp::StoredSize + m_variables->GetStoredSize() + m_values.GetStoredSize();
}

std::uint16_t CBaseSPCData::ReadBody(std::istream& in)
{
    if (!m_time.Read(in))
        return 0;
    if (!TableCountFits(in, kVariableTableHead, kVariableEntryMinimum)) {
        // Marks the stream as failed too, so a caller that looks at the stream and not at the
        // return value also sees the error.
        in.setstate(std::ios::failbit);
        return 0;
    }
    if (!m_variables->Read(in))
        return 0;
    // Version, count, then the default element and the values.
    if (!TableCountFits(in, kVariableTableHead + kValueSize, kValueSize)) {
        in.setstate(std::ios::failbit);
        return 0;
    }
    return m_values.Read(in);
}

std::uint16_t CBaseSPCData::WriteBody(std::ostream& out) const
{
    if (!m_time.Write(out) || !m_variables->Write(out))
        return 0;
    return m_values.Write(out);
}

int CBaseSPCData::AnswerRequest(const SHubCode& code, CBaseRequest& request)
{
    // Refuses only while this section is open, and only for its own file's key in the same code
    // mode; other requests go to the base.
    if (IsOpen() && code == GetFileKey() && request.GetKind() == CBaseRequest::kTakeCode &&
        request.GetMode() == kCodeMode)
        return kRefuse;
    return CCoordSubset::AnswerRequest(code, request);
}

int CBaseSPCData::Save(const CFileSpec& spec)
{
    CSubsetFile* file = GetFile();
    // The file's own path counts the same as an empty specification, so both write into the file
    // already held open.
    if (!spec.IsEmpty() && spec.GetFullPath() != GetFileSpec().GetFullPath())
        return CCoordSubset::Save(spec);
    if (!IsOpen() || !file)
        return 0;
    CSubsetSave save(file);
    // WriteToFile runs first and its result is handed to End, which closes the save.
    return save.End(WriteToFile(file));
}

bool CBaseSPCData::NeedsRecompute(bool force, const CBaseSPCVarList* list) const
{
    if (force)
        return true;
    const CSubsetFile* file = GetFile();
    // With no file or no attribute there is nothing to vouch for the cache, so the values are
    // worked out again.
    if (!file || !file->GetAttributes().HasValue(FileAttrId::Dirty))
        return true;
    if (file->GetAttribute(FileAttrId::Dirty) != CStr(kCleanText))
        return true;
    if (m_variables->IsEmpty())
        return true;
    if (list) {
        double unused = 0.0;
        for (std::uint16_t i = 0; i < list->GetCount(); ++i) {
            const CBaseSPCVariable* variable = list->GetAt(i);
            // An unmatched variable with id 120 asks for a recompute, one with id 157 does not.
            // Only FindValue's answer matters here, not the value.
            if (variable && variable->GetId() >= kFirstKnownId && variable->GetId() <= kLastKnownId &&
                !FindValue(*variable, unused))
                return true;
        }
    }
    return false;
}

std::int64_t CBaseSPCData::GetTime() const
{
    return m_time.IsClear() ? 0 : m_time.GetTime64();
}

void CBaseSPCData::SetTime(std::int64_t seconds)
{
    m_time.SetTime(seconds);
}

bool CBaseSPCData::FindValue(const CBaseSPCVariable& variable, double& value) const
{
    for (std::uint16_t i = 0; i < m_variables->GetCount(); ++i) {
        const CBaseSPCVariable* entry = m_variables->GetAt(i);
        if (entry && entry->Matches(variable)) {
            value = m_values[i];
            return true;
        }
    }
    return false;
}

void CBaseSPCData::Clear()
{
    m_variables->Clear();
    m_values.Clear();
}

void CBaseSPCData::Append(const CBaseSPCVariable& variable, double value)
{
    // The table gets its own clone, so the caller keeps its variable. Both appends belong
    // together, or later values would sit at the wrong index.
    m_variables->Append(variable.Clone());
    m_values.Append(value);
}
