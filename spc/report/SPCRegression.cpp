/*
 * Keeps the regression chart's settings and moves them to and from its stored record. The
 * constructors give each axis a variable before setting the defaults, and the store is opened
 * last, because reading fills those variables in place. ReadBody, WriteBody and GetStoredSize must
 * agree on the order and size of the fields. For a build, GetReportVariables hands out clones of
 * the axis variables without the empty ones, so positions in that table are not axis numbers.
 */
#include "spc/report/SPCRegression.h"

#include "core/io/BinaryIO.h"
#include "spc/variables/SPCVarList.h"
#include "spc/variables/SPCVarTable.h"
#include "spc/variables/SPCVariable.h"

CSPCRegression::CSPCRegression(Hub* hub, const CFileSpec& store, std::unique_ptr<CBaseSPCVarList> list)
    : CSPCReport(hub, store, std::move(list))
{
    for (SAxis& axis : axes)
        axis.variable = GetVarList().NewVariable();
    SetDefaults();
    Open();
}

CSPCRegression::CSPCRegression(Hub* hub, std::unique_ptr<CBaseSPCVarList> list) : CSPCReport(hub, std::move(list))
{
    for (SAxis& axis : axes)
        axis.variable = GetVarList().NewVariable();
    SetDefaults();
}

CSPCRegression::~CSPCRegression() = default;

void CSPCRegression::SetDefaults()
{
    CSPCReport::SetDefaults();
    labelPoints = 0;
    for (SAxis& axis : axes) {
        if (!axis.variable)
            continue;  // the members are not made yet (the base's construction)
        axis.variable->Reset();
        axis.options.Reset();
        axis.options.minimum.SetClamped(0.0);
        axis.options.maximum.SetClamped(kDefaultMaximum);
    }
}

std::size_t CSPCRegression::GetStoredSize() const
{
    // The 2 bytes are the label-points flag.
    std::size_t size = CSPCReport::GetStoredSize() + 2;
    for (const SAxis& axis : axes)
        size += CBaseSPCVariable::kStoredSize + axis.options.GetStoredSize();
    return size;
}

std::uint16_t CSPCRegression::ReadBody(std::istream& in)
{
    if (!ReadReportPart(in) || !ReadLE(in, labelPoints))
        return 0;
    for (SAxis& axis : axes) {
        if (!axis.variable->Read(in) || !axis.options.Read(in))
            return 0;
        // Done only after the variable and the options have both been read, so an axis whose
        // variable is no longer in the list still consumes its whole record and the next axis
        // starts at the right byte.
        if (std::unique_ptr<CBaseSPCVariable> variable = ResolveVariable(*axis.variable))
            axis.variable = std::move(variable);
        else
            axis.variable->Reset();
    }
    return 1;
}

std::uint16_t CSPCRegression::WriteBody(std::ostream& out) const
{
    if (!WriteReportPart(out))
        return 0;
    // The result is not tested here; a failed write stays in the stream's state, which is checked
    // at the end.
    WriteLE(out, labelPoints);
    for (const SAxis& axis : axes)
        if (!axis.variable->Write(out) || !axis.options.Write(out))
            return 0;
    return StreamOk(out);
}

void CSPCRegression::GetReportVariables(CSPCVarTable& variables, int& kind) const
{
    variables.Clear();
    kind = 0;
    // The table is already cleared, so without an x variable the caller gets an empty one instead
    // of old entries.
    if (axes[0].variable->GetId() == 0)
        return;
    // The page code relies on x being entry 0. With only y 1 and y 3 set, the table is x, y 1, y 3
    // at 0, 1, 2.
    variables.Append(axes[0].variable->Clone());
    for (std::size_t i = 1; i < kAxisCount; ++i)
        if (axes[i].variable->GetId() != 0)
            variables.Append(axes[i].variable->Clone());
}
