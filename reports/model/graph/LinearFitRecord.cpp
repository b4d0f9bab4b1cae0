#include "reports/model/graph/LinearFitRecord.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

void WriteLinearFit(std::ostream& out, const SLinearFit& fit)
{
    WriteLE<double>(out, fit.slope);
    WriteLE<double>(out, fit.slopeError);
    WriteLE<double>(out, fit.intercept);
    WriteLE<double>(out, fit.interceptError);
    WriteLE<double>(out, fit.correlation);
    WriteLE<std::uint16_t>(out, fit.valid);
}

bool ReadLinearFit(std::istream& in, SLinearFit& fit)
{
    ReadLE(in, fit.slope);
    ReadLE(in, fit.slopeError);
    ReadLE(in, fit.intercept);
    ReadLE(in, fit.interceptError);
    ReadLE(in, fit.correlation);
    ReadLE(in, fit.valid);
    return !in.fail();
}
