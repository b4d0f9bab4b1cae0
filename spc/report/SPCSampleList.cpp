/*
 * Keeps the sample files of an SPC report in stored form, together with the working results of one
 * build. PrepareBuild drops the previous build's results, sizes the new ones to the file table and
 * hands this list to a build table that fills it. Afterwards the chart getters go from a position
 * through m_order to a record in m_results. MakeData works by file index instead and needs
 * SetSources to have supplied a factory.
 */
#include "spc/report/SPCSampleList.h"

#include <istream>

#include "core/io/BinaryIO.h"
#include "core/text/Str.h"
#include "spc/data/BaseSPCData.h"
#include "spc/data/TableCountPeek.h"
#include "spc/manager/MakeSPCData.h"
#include "spc/report/SPCBuildTable.h"
#include "spc/report/SPCSampleOrder.h"
#include "spc/variables/SPCVarTable.h"
#include "spc/variables/SPCVariable.h"

namespace {

constexpr std::uint8_t kOldVersion = 1;
// Version, count and the ignored field of the file table, and the least bytes of a
// stored specification.
constexpr std::uint64_t kFileTableHead = 5;
constexpr std::uint64_t kLeastSpecBytes = 4;

}  // namespace

CSPCSampleList::CSPCSampleList() : m_variables(std::make_unique<CSPCVarTable>(true)) {}

CSPCSampleList::~CSPCSampleList() = default;

void CSPCSampleList::SetDefaults()
{
    m_order.clear();
    m_results.clear();
    m_variables->Clear();
    m_files.SetDefaults();
    m_files.Clear();
    m_allSamples = 0;
}

std::size_t CSPCSampleList::GetStoredSize() const
{
    // The 3 bytes are the record's version byte and the u16 flag.
    return m_files.GetStoredSize() + 3;
}

std::uint16_t CSPCSampleList::ReadBody(std::istream& in)
{
    if (!ReadLE(in, m_allSamples))
        return 0;
    // The old text has to be consumed even though it is dropped; otherwise the file table would be
    // read from the middle of it.
    if (GetVersionMember() == kOldVersion) {
        CStr dropped;
        dropped.Read(in);
        if (!in)
            return 0;
    }
    // The default specification and every entry take some bytes each.
    if (!TableCountFits(in, kFileTableHead + kLeastSpecBytes, kLeastSpecBytes)) {
        // The stream is marked as failed too, so a caller that checks only the stream also sees
        // the refusal.
        in.setstate(std::ios::failbit);
        return 0;
    }
    return m_files.Read(in);
}

std::uint16_t CSPCSampleList::WriteBody(std::ostream& out) const
{
    WriteLE(out, m_allSamples);
    return m_files.Write(out);
}

void CSPCSampleList::SetSources(CMakeSPCData* factory, CFileManager* files)
{
    m_factory = factory;
    m_fileManager = files;
}

std::unique_ptr<CSPCBuildTable> CSPCSampleList::PrepareBuild(const CSPCVarTable& reportVariables, int sortKind,
                                                             bool force, bool write, const CBaseSPCVarList& list)
{
    // A deep copy keeps each variable's class: its names and formatter label the charts.
    m_variables = std::make_unique<CSPCVarTable>(reportVariables);
    m_results.assign(m_files.GetCount(), SSPCSampleResult());
    // Until the build sets the real order, every position leads to sample 0.
    m_order.assign(m_files.GetCount(), 0);
    m_firstTime = 0;
    // The build table fills this very list, so the list has to outlive it and its file table
    // should not change size meanwhile.
    return std::make_unique<CSPCBuildTable>(*this, sortKind, force, write, list);
}

void CSPCSampleList::MakeData(std::uint16_t index, std::uint16_t& status, std::unique_ptr<CBaseSPCData>& section) const
{
    // Cleared first, so that after an error the caller does not hold the previous sample's
    // section.
    section.reset();
    if (!m_factory) {
        status = spc_status::Make(0, 2);
        return;
    }
    if (index >= m_files.GetCount()) {
        status = spc_status::Make(0, 1);
        return;
    }
    m_factory->MakeData(status, m_files[index], section);
}

const SSPCSampleResult& CSPCSampleList::GetResult(int position) const
{
    // Positions are not checked here; GetXValue and IsValid test the range before calling. With
    // the order {2, 0, 1}, position 0 gives the result of file 2.
    return m_results[m_order[static_cast<std::size_t>(position)]];
}

double CSPCSampleList::GetXValue(int sortKind, int position) const
{
    if (position < 0 || position >= GetSampleCount())
        return 0.0;
    // The first time is found once with the order: the chart asks for every sample's x.
    return SPCXValue(sortKind, position, GetResult(position).time, m_firstTime);
}

bool CSPCSampleList::IsValid(int position, int variable) const
{
    // The range tests must stay ahead of GetResult, which would otherwise index past the vectors.
    return position >= 0 && position < GetSampleCount() && variable >= 0 &&
           variable < static_cast<int>(SSPCSampleResult::kVariables) &&
           GetResult(position).valid[static_cast<std::size_t>(variable)] != 0;
}

TFormattedNumeric<double> CSPCSampleList::GetValue(int position, int variable) const
{
    const CBaseSPCVariable* entry = GetVariable(variable);
    // A missing variable still yields a quantity, that of a default variable. The raw value is set
    // only for a valid result, so callers need IsValid to tell a measured value from an unset one.
    TFormattedNumeric<double> value = entry ? entry->GetQuantity() : CBaseSPCVariable().GetQuantity();
    if (IsValid(position, variable))
        value.SetRawValue(GetResult(position).values[static_cast<std::size_t>(variable)]);
    return value;
}

const CBaseSPCVariable* CSPCSampleList::GetVariable(int variable) const
{
    // The sign is tested before the cast, since -1 would turn into index 65535.
    return variable >= 0 ? m_variables->GetAt(static_cast<std::uint16_t>(variable)) : nullptr;
}

int CSPCSampleList::GetVariableCount() const
{
    return m_variables->GetCount();
}
