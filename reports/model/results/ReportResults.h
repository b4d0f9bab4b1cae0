#pragma once
// SReportResults: one set of results handed to the script of a user-defined report:
// a name, named numbers, and one x-y series with its label (text). Report types
// fill the records the script side makes; the script side turns each into a
// dictionary.

#include <concepts>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "core/text/Str.h"

template <class T>
class CNumVector;

struct SReportResults {
    // Values, text and series empty.
    explicit SReportResults(const CStr& name);

    // The series from an x and a y table: one pair per position both tables hold.
    // (The number tables rank above the report model, so this is a template that
    // the caller's own include of isotherm/numeric/NumVector.h completes.)
    template <class T>
        requires std::same_as<T, double>
    SReportResults(const CStr& name, const CStr& text, const CNumVector<T>& x, const CNumVector<T>& y)
        : SReportResults(name, text, x.GetData(), x.GetCount(), y.GetData(), y.GetCount())
    {
    }

    CStr name;
    std::map<std::string, double> values;
    CStr text;
    std::vector<double> xValues;
    std::vector<double> yValues;

private:
    SReportResults(const CStr& name, const CStr& text, const double* x, std::size_t xCount, const double* y,
                   std::size_t yCount);
};
