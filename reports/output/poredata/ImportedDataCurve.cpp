#include "reports/output/poredata/ImportedDataCurve.h"

#include <vector>

#include "reports/model/options/ImportedPoreDataSet.h"

namespace {

CNumVector<double> ToVector(const std::vector<double>& values)
{
    CNumVector<double> vector(static_cast<unsigned>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        vector[i] = values[i];
    return vector;
}

}  // namespace

CImportedPoreDistribution MakeImportedDistribution(const CImportedPoreDataSet& set)
{
    return CImportedPoreDistribution(ToVector(set.sizes), ToVector(set.increments), set.startVolume, set.endVolume);
}
