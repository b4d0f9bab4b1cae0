/*
 * Fills the sample list in small steps, for a caller that repeats Run until it gets null. A fill
 * step loads one sample's section, stores its values and time, and widens the list's time range;
 * the last step turns the collected times and paths into the chart order. The step object deletes
 * itself, so it has to be created with new, and the sample list and variable list it refers to
 * must outlive it.
 */
#include "spc/report/SPCBuildTable.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "spc/data/GasLibSPCData.h"
#include "spc/manager/MakeSPCData.h"
#include "spc/report/SPCSampleList.h"
#include "spc/report/SPCSampleOrder.h"
#include "spc/variables/SPCVarTable.h"
#include "spc/variables/SPCVariable.h"
#include "sample/base/SampleBase.h"
#include "storage/attributes/FAttrGroup.h"
#include "storage/attributes/FileAttr.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"

namespace {

constexpr std::uint16_t kDescriptionAttribute = 4;

// Whether the sample file's status (attribute 3) is that of an analysis that did not
// complete, read from the file the section has open.
bool IsIncompleteSample(const CBaseSPCData& section)
{
    const CSubsetFile* file = section.GetFile();
    if (!file)
        return false;
    const std::string status = file->GetAttribute(FileAttrId::Status).ToUtf8();
    char* end = nullptr;
    const unsigned long value = std::strtoul(status.c_str(), &end, 10);
    // A status without leading digits leaves end at the start of the text. It then counts as not
    // incomplete, instead of being taken for the number 0.
    return end != status.c_str() && value == CSampleBase::kIncompleteState;
}

bool Succeeded(std::uint16_t status)
{
    const std::uint16_t kind = spc_status::Kind(status);
    return kind == 4 || kind == 5;
}

}  // namespace

CSPCBuildTable::CSPCBuildTable(CSPCSampleList& samples, int sortKind, bool force, bool write,
                               const CBaseSPCVarList& list)
    : m_samples(samples), m_sortKind(sortKind), m_force(force), m_write(write), m_list(list)
{
}

// The start and the change from filling to sorting take a call of their own. With two samples,
// call 1 resets, calls 2 and 3 fill, call 4 finds m_next at 2 and selects kSort, and call 5 sorts,
// deletes the object and returns null.
CInteruptFunc* CSPCBuildTable::Run()
{
    switch (m_state) {
    case kStart:
        m_samples.m_earliest = 0;
        m_samples.m_latest = 0;
        m_next = 0;
        m_state = kFill;
        return this;
    case kFill:
        if (m_next < m_samples.m_results.size())
            FillOne();
        else
            m_state = kSort;
        return this;
    case kSort:
        Sort();
        m_state = kDone;
        // Falling through deletes the object in the call that sorted. No member may be touched
        // after that.
        [[fallthrough]];
    case kDone:
    default:
        delete this;
        return nullptr;
    }
}

void CSPCBuildTable::FillOne()
{
    // The index moves on before any early return, so a sample that cannot be loaded is passed over
    // and not tried again at the next step.
    const std::uint16_t index = m_next++;
    SSPCSampleResult& result = m_samples.m_results[index];
    if (CFileManager* manager = m_samples.m_fileManager) {
        const CFileSpec& file = m_samples.m_files[index];
        result.description = manager->GetFileAttribute(file, kDescriptionAttribute);
        // A sample its folder's cache does not hold (the user stopped the cache's walk)
        // tells its description itself.
        CFAttrGroup attributes;
        std::int64_t time = 0;
        if (result.description.IsEmpty() && manager->PeekUncachedFile(file, attributes, time))
            result.description = attributes.GetValue(kDescriptionAttribute);
    }
    std::uint16_t status = 0;
    std::unique_ptr<CBaseSPCData> section;
    m_samples.MakeData(index, status, section);
    // The description set above stays, while time and values keep what the result held before.
    if (!Succeeded(status) || !section)
        return;
    // Compute comes before the time and values are read, so that they are taken from the section
    // after the calculation. Sections of other types are used as loaded.
    if (auto* gasLib = dynamic_cast<CGasLibSPCData*>(section.get()))
        gasLib->Compute(m_list, m_force, m_write);
    result.time = section->GetTime();
    result.incomplete = IsIncompleteSample(*section);
    // The time is already stored, so Sort still sees it, but an incomplete sample adds no values
    // and does not widen the time range.
    if (result.incomplete)
        return;
    const int count = std::min<int>(m_samples.GetVariableCount(), static_cast<int>(SSPCSampleResult::kVariables));
    for (int j = 0; j < count; ++j) {
        double value = 0.0;
        const CBaseSPCVariable* variable = m_samples.GetVariable(j);
        const bool found = variable && section->FindValue(*variable, value);
        // The flag tells a missing value from a real 0.0, since both are stored as 0.0.
        result.valid[static_cast<std::size_t>(j)] = found ? 1 : 0;
        result.values[static_cast<std::size_t>(j)] = found ? value : 0.0;
    }
    // A time of 0 counts as no time, and an m_earliest of 0 means none found yet. Times 500, 0 and
    // 300 give latest 500 and earliest 300.
    if (result.time != 0) {
        if (result.time > m_samples.m_latest)
            m_samples.m_latest = result.time;
        if (m_samples.m_earliest == 0 || result.time < m_samples.m_earliest)
            m_samples.m_earliest = result.time;
    }
}

void CSPCBuildTable::Sort()
{
    std::vector<CStr> paths;
    std::vector<std::int64_t> times;
    // Both vectors get an entry for every result, failed ones included, so their positions match
    // the sample indices.
    for (std::uint16_t i = 0; i < m_samples.m_results.size(); ++i) {
        paths.push_back(m_samples.m_files[i].GetFullPath());
        times.push_back(m_samples.m_results[i].time);
    }
    m_samples.m_order = SPCSortOrder(m_sortKind, paths, times);
    std::vector<std::int64_t> timesInOrder;
    timesInOrder.reserve(times.size());
    // The order holds sample indices: times 30, 10, 20 with order 1, 2, 0 become 10, 20, 30.
    for (const std::uint16_t index : m_samples.m_order)
        timesInOrder.push_back(times[index]);
    m_samples.m_firstTime = SPCFirstTime(timesInOrder);
}
