#pragma once
// The series of a DFT fit by quantity (the kinds of the result graphs) and their
// conversion into the user's display units, shared by the graphs and the tables.

#include "isotherm/numeric/NumVector.h"

class CDFTCalc;
template <class T>
class TFormatter;

namespace NDFTSeries {

// A conversion into display units: offset + factor × value, looked up once per series.
struct SLinearDisplay {
    double offset = 0.0;
    double factor = 1.0;
    double operator()(double value) const { return offset + factor * value; }
};

// Through the user's unit of the compound per-length unit (the derivatives over the width).
SLinearDisplay PerLengthDisplay();
SLinearDisplay QuantityDisplay(const TFormatter<double>& formatter);
// The bins' conversion: widths, or energies for a surface-energy fit.
SLinearDisplay BinDisplay(const CDFTCalc& result);
// The series of the quantity (CDFTResultGraph::EType) and its conversion; false for a
// kind without a series.
bool GetSeries(const CDFTCalc& result, int kind, CNumVector<double>& series, SLinearDisplay& display);

}  // namespace NDFTSeries
