#include "reports/model/options/ImportedPoreDataSetList.h"

#include <istream>
#include <ostream>

#include <algorithm>
#include <utility>

#include "core/io/BinaryIO.h"
#include "core/hooks/HookSlot.h"

namespace {

ImportedDataRunner& EditRunner()
{
    return HookSlot<ImportedDataRunner, SImportedDataEditRunnerTag>();
}

ImportedDataRunner& ClipboardRunner()
{
    return HookSlot<ImportedDataRunner, SImportedDataClipboardRunnerTag>();
}

}  // namespace

void SetImportedDataEditRunner(ImportedDataRunner runner)
{
    EditRunner() = std::move(runner);
}

void SetImportedDataClipboardRunner(ImportedDataRunner runner)
{
    ClipboardRunner() = std::move(runner);
}

bool IsImportedDataEditRunnerInstalled()
{
    return static_cast<bool>(EditRunner());
}

bool IsImportedDataClipboardRunnerInstalled()
{
    return static_cast<bool>(ClipboardRunner());
}

void CImportedPoreDataSetList::RemoveAt(const std::vector<int>& indices)
{
    std::vector<CImportedPoreDataSet> kept;
    for (std::size_t i = 0; i < m_sets.size(); ++i)
        if (std::find(indices.begin(), indices.end(), static_cast<int>(i)) == indices.end())
            kept.push_back(std::move(m_sets[i]));
    m_sets = std::move(kept);
}

bool CImportedPoreDataSetList::EditImportedData(CWnd* parent)
{
    if (!EditRunner())
        return false;
    PushSnapshot();
    const bool confirmed = EditRunner()(*this, parent);
    if (!confirmed)
        RestoreSnapshot();
    PopSnapshot();
    return confirmed;
}

bool CImportedPoreDataSetList::ImportFromClipboard(CWnd* parent)
{
    return ClipboardRunner() && ClipboardRunner()(*this, parent);
}

bool CImportedPoreDataSetList::Append(const CImportedPoreDataSet& set)
{
    if (m_sets.size() >= kMaxDataSets)
        return false;
    m_sets.push_back(set);
    return true;
}

std::uint16_t CImportedPoreDataSetList::Read(std::istream& in)
{
    Clear();
    if (const std::uint16_t result = CDataContainer::Read(in))
        return result;
    // Whatever was read before the failure goes: the list is whole or empty.
    Clear();
    in.setstate(std::ios::failbit);
    return 0;
}

std::size_t CImportedPoreDataSetList::GetStoredSize() const
{
    std::size_t size = 5;
    for (const CImportedPoreDataSet& set : m_sets)
        size += set.GetStoredSize();
    return size;
}

std::uint16_t CImportedPoreDataSetList::ReadBody(std::istream& in)
{
    std::uint32_t count = 0;
    if (!ReadLE(in, count) || count > kMaxDataSets)
        return 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        CImportedPoreDataSet set;
        if (set.Read(in) == 0)
            return 0;
        m_sets.push_back(std::move(set));
    }
    return StreamOk(in);
}

std::uint16_t CImportedPoreDataSetList::WriteBody(std::ostream& out) const
{
    WriteLE(out, static_cast<std::uint32_t>(m_sets.size()));
    for (const CImportedPoreDataSet& set : m_sets)
        if (set.Write(out) == 0)
            return 0;
    return StreamOk(out);
}
