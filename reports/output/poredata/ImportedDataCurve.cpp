/*
 * Builds the distribution object from an imported set by converting its size and increment lists
 * to number vectors.
 */
#include "reports/output/poredata/ImportedDataCurve.h"

#include <vector>

#include "reports/model/options/ImportedPoreDataSet.h"
#include "reports/output/poredata/ToNumVector.h"

CImportedPoreDistribution MakeImportedDistribution(const CImportedPoreDataSet& set)
{
    return CImportedPoreDistribution(ToNumVector(set.sizes), ToNumVector(set.increments), set.startVolume,
                                     set.endVolume);
}
