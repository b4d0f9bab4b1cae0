/*
 * Two kernels over the rows [first, last): one adds each column's product with v to a running sum,
 * the other adds a multiple of v to each column. The first packs four columns into two pairs and
 * walks the rows once per group, the second packs two neighbouring rows of one column.
 */
#include "calc/numeric/ColumnProducts.h"

#include <cstring>

namespace {

// Two doubles worked on as one: each element takes exactly the operations it
// would alone.
using Pair = double __attribute__((vector_size(16)));

// The copy lets p be any double's address, where reading it as a Pair would need 16-byte
// alignment.
Pair Load(const double* p)
{
    Pair x;
    std::memcpy(&x, p, sizeof x);
    return x;
}

void Store(double* p, Pair x)
{
    std::memcpy(p, &x, sizeof x);
}

}  // namespace

void AddColumnDots(const double* const* columns, unsigned count, const double* v, unsigned first, unsigned last,
                   double* sums)
{
    unsigned c = 0;
    for (; c + 4 <= count; c += 4) {
        const double* c0 = columns[c];
        const double* c1 = columns[c + 1];
        const double* c2 = columns[c + 2];
        const double* c3 = columns[c + 3];
        // Starting from the stored sums lets separate calls accumulate successive row ranges.
        Pair s01 = {sums[c], sums[c + 1]};
        Pair s23 = {sums[c + 2], sums[c + 3]};
        for (unsigned i = first; i < last; ++i) {
            const Pair vi = {v[i], v[i]};
            const Pair x01 = {c0[i], c1[i]};
            const Pair x23 = {c2[i], c3[i]};
            s01 += x01 * vi;
            s23 += x23 * vi;
        }
        sums[c] = s01[0];
        sums[c + 1] = s01[1];
        sums[c + 2] = s23[0];
        sums[c + 3] = s23[1];
    }
    for (; c < count; ++c) {
        const double* column = columns[c];
        double s = sums[c];
        for (unsigned i = first; i < last; ++i)
            s += column[i] * v[i];
        sums[c] = s;
    }
}

void AddScaledVector(double* const* columns, unsigned count, const double* factors, const double* v, unsigned first,
                     unsigned last)
{
    for (unsigned c = 0; c < count; ++c) {
        double* column = columns[c];
        const double f = factors[c];
        const Pair ff = {f, f};
        unsigned i = first;
        for (; i + 2 <= last; i += 2)
            Store(column + i, Load(column + i) + ff * Load(v + i));
        // An odd length leaves one element: for [3, 8) the pairs are 3-4 and 5-6, and 7 is done
        // here.
        for (; i < last; ++i)
            column[i] += f * v[i];
    }
}
