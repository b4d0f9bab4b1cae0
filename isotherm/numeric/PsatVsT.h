#pragma once
// A short table of measured saturation pressures (mmHg) over bath temperature
// (K), at most 10 entries, answering the saturation pressure at a temperature
// and the temperature at a saturation pressure through a least-squares fit of
// ln Psat. The first entry is taken as the lowest and the last as the highest
// temperature and pressure.

#include <vector>

namespace NPsatVsT {

struct SElement {
    double psat = 0;         // mmHg
    double temperature = 0;  // K
};

constexpr int MaxEntries = 10;
// Terms of the fit: ln Psat = c0 + c1/T + c2 ln T + c3 T + c4 T^2.
constexpr int MaxTerms = 5;

// A fit over its first `terms` terms; with no coefficients found they are all
// 0, the fit is 1 everywhere and it is not solved.
struct SFit {
    int terms = 0;
    double c[MaxTerms] = {};
    bool solved = false;
    double operator()(double temperature) const;
};

}  // namespace NPsatVsT

class CPsatVsT {
public:
    CPsatVsT();
    virtual ~CPsatVsT() = default;
    CPsatVsT(const CPsatVsT&) = default;
    CPsatVsT& operator=(const CPsatVsT&) = default;

    // Appends; ignored when the list is full.
    void Add(double psat, double temperature);
    // Inserts before entry index (index = count appends); ignored when the list
    // is full or index is past the count.
    void InsertAt(int index, double psat, double temperature);
    // Ignored when index is not an entry.
    void RemoveAt(int index);
    void Clear();

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // An entry's values; 0 for an index that is not an entry.
    double GetPsat(int i) const;
    double GetTemperature(int i) const;
    // The last entry's values; 0 when empty.
    double GetLastPsat() const;
    double GetLastTemperature() const;
    // Change an entry (ignored for an index that is not one); the count.
    int SetPsat(int i, double value);
    int SetTemperature(int i, double value);

    // The fit of ln Psat over the first up to five entries' worth of terms. An
    // entry at or below 0 K or 0 mmHg (or not a number) has no logarithm to fit:
    // the fit then fails rather than carry a NaN into every answer.
    NPsatVsT::SFit Fit() const;

    // Saturation pressure at T. Outside the table's temperatures the nearer end
    // entry's Psat and false; empty: 0 and false; a failed fit: its 1 and false.
    bool PsatAtT(double& out, double temperature) const;
    // Temperature at the saturation pressure P. Outside the table's pressures
    // the nearer end entry's temperature and false; empty: 0 and false. False
    // too when the search does not settle within its step limit (its last
    // temperature is then the answer), and when the fit fails (the first
    // entry's temperature).
    bool TAtPsat(double& out, double psat) const;

    // Steps the temperature search takes at most before it gives up.
    static constexpr int MaxSearchSteps = 1000;

protected:
    bool IsEntry(int i) const { return i >= 0 && i < GetCount(); }

    std::vector<NPsatVsT::SElement> m_entries;
};
