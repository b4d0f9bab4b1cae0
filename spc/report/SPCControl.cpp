/*
 * Stores and restores the control chart's settings: the common report part, the sort kind and the
 * graphs, in that order. Reading matches every graph's stored variable against the report's list,
 * and GetReportVariables passes on the variables in use.
 */
#include "spc/report/SPCControl.h"

#include "core/io/BinaryIO.h"
#include "spc/variables/SPCVarList.h"
#include "spc/variables/SPCVarTable.h"
#include "spc/variables/SPCVariable.h"

namespace {

// Graphs whose variables are of the list's family.
std::array<CControlGraph, CSPCControl::kGraphCount> MakeGraphs(const CBaseSPCVarList& list)
{
    return {CControlGraph(list.NewVariable()), CControlGraph(list.NewVariable()), CControlGraph(list.NewVariable())};
}

}  // namespace

// The base takes the list first, so the graphs are made from GetVarList() and not from the
// parameter, which has been moved from.
CSPCControl::CSPCControl(Hub* hub, const CFileSpec& store, std::unique_ptr<CBaseSPCVarList> list)
    : CSPCReport(hub, store, std::move(list)), graphs(MakeGraphs(GetVarList()))
{
    // The defaults come before Open; the other way round they would wipe the settings it had read.
    SetDefaults();
    Open();
}

CSPCControl::CSPCControl(Hub* hub, std::unique_ptr<CBaseSPCVarList> list)
    : CSPCReport(hub, std::move(list)), graphs(MakeGraphs(GetVarList()))
{
    SetDefaults();
}

CSPCControl::~CSPCControl() = default;

void CSPCControl::SetDefaults()
{
    CSPCReport::SetDefaults();
    sortKind = 0;
    for (CControlGraph& graph : graphs)
        graph.SetDefaults();
}

std::size_t CSPCControl::GetStoredSize() const
{
    // The 2 is the u16 sort kind.
    std::size_t size = CSPCReport::GetStoredSize() + 2;
    for (const CControlGraph& graph : graphs)
        size += graph.GetStoredSize();
    return size;
}

std::uint16_t CSPCControl::ReadBody(std::istream& in)
{
    if (!ReadReportPart(in) || !ReadLE(in, sortKind))
        return 0;
    for (CControlGraph& graph : graphs) {
        if (!graph.Read(in))
            return 0;
        // The variable read from the stream serves to find its match in the list, and a clone of
        // that match replaces it. Without a match the whole graph is reset, axis options and
        // limits included, and reading goes on with the next one.
        if (std::unique_ptr<CBaseSPCVariable> variable = ResolveVariable(graph.GetVariable()))
            graph.SetVariable(*variable);
        else
            graph.SetDefaults();
    }
    return 1;
}

std::uint16_t CSPCControl::WriteBody(std::ostream& out) const
{
    if (!WriteReportPart(out))
        return 0;
    WriteLE(out, sortKind);
    for (const CControlGraph& graph : graphs)
        if (!graph.Write(out))
            return 0;
    return StreamOk(out);
}

void CSPCControl::GetReportVariables(CSPCVarTable& variables, int& kind) const
{
    variables.Clear();
    kind = sortKind;
    // Graphs without a variable leave no gap: if the first and third graph have one, their table
    // indices are 0 and 1.
    for (const CControlGraph& graph : graphs)
        if (graph.GetVariable().GetId() != 0)
            variables.Append(graph.GetVariable().Clone());
}
