/*
 * Keeps the settings of one chart graph and moves them to and from a stream. The variable is held
 * through a base pointer, so copying goes through Clone, while the options, kinds and numbers are
 * assigned directly. ReadBody and WriteBody share one field order, and GetStoredSize has to agree
 * with the bytes they handle, so a new field means a change in all three.
 */
#include "spc/report/ControlGraph.h"

#include "core/io/BinaryIO.h"
#include "spc/variables/SPCVariable.h"

// A null argument becomes a plain variable, because SetDefaults and the methods after it
// dereference m_variable without a check.
CControlGraph::CControlGraph(std::unique_ptr<CBaseSPCVariable> variable)
    : m_variable(variable ? std::move(variable) : std::make_unique<CBaseSPCVariable>())
{
    SetDefaults();
}

// The plain variable is a placeholder that the assignment replaces with a clone.
CControlGraph::CControlGraph(const CControlGraph& other)
    : CBaseDataContainer(other), m_variable(std::make_unique<CBaseSPCVariable>())
{
    *this = other;
}

CControlGraph& CControlGraph::operator=(const CControlGraph& other)
{
    if (this != &other) {
        m_variable = other.m_variable->Clone();
        axisOptions = other.axisOptions;
        limitKind = other.limitKind;
        centreValue = other.centreValue;
        centreKind = other.centreKind;
        nSigma = other.nSigma;
        upperLimit = other.upperLimit;
        lowerLimit = other.lowerLimit;
    }
    return *this;
}

CControlGraph::~CControlGraph() = default;

void CControlGraph::SetDefaults()
{
    m_variable->Reset();
    axisOptions.Reset();
    centreKind = kNoCenter;
    limitKind = kNoLimits;
    nSigma = DNSigma();
    centreValue = DGeneric();
    upperLimit = DGeneric();
    lowerLimit = DGeneric();
}

void CControlGraph::SetVariable(const CBaseSPCVariable& variable)
{
    m_variable = variable.Clone();
}

std::size_t CControlGraph::GetStoredSize() const
{
    return m_variable->GetStoredSize() + axisOptions.GetStoredSize() + kFixedSize;
}

std::uint16_t CControlGraph::ReadBody(std::istream& in)
{
    std::uint16_t centre = 0;
    std::uint16_t limit = 0;
    double sigma = 0.0;
    double value = 0.0;
    double upper = 0.0;
    double lower = 0.0;
    // The kinds and numbers go to locals first, so a short stream leaves those members as they
    // were. The variable and the axis options are read in place and may already have changed.
    if (!m_variable->Read(in) || !axisOptions.Read(in) || !ReadLE(in, centre) || !ReadLE(in, limit) ||
        !ReadLE(in, sigma) || !ReadLE(in, value) || !ReadLE(in, upper) || !ReadLE(in, lower))
        return 0;
    // A stored number outside the enumerators is kept; the chart page then draws no line for it.
    centreKind = static_cast<ECenter>(centre);
    limitKind = static_cast<ELimit>(limit);
    nSigma.SetRawValue(sigma);
    centreValue.SetRawValue(value);
    upperLimit.SetRawValue(upper);
    lowerLimit.SetRawValue(lower);
    return 1;
}

std::uint16_t CControlGraph::WriteBody(std::ostream& out) const
{
    if (!m_variable->Write(out) || !axisOptions.Write(out))
        return 0;
    // These writes are not tested one by one; StreamOk gives the result for the whole run.
    WriteLE(out, static_cast<std::uint16_t>(centreKind));
    WriteLE(out, static_cast<std::uint16_t>(limitKind));
    WriteLE(out, nSigma.GetValue());
    WriteLE(out, centreValue.GetValue());
    WriteLE(out, upperLimit.GetValue());
    WriteLE(out, lowerLimit.GetValue());
    return StreamOk(out);
}
