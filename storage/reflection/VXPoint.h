#pragma once
// CVXPoint: the program's two-coordinate point (isotherm points handed to interpolation
// and smoothing, plot data, the legacy saturation-pressure table). Stored without a
// version byte as 18 bytes: a u16 tag (written as 2, ignored on read), x, y.

#include <cstdint>

#include "core/data/DataContainer.h"
#include "core/data/DynamicTable.h"

class CVXPoint : public CBaseDataContainer {
public:
    CVXPoint() = default;
    CVXPoint(double x, double y) : m_x(x), m_y(y) {}
    CVXPoint(const CVXPoint&) = default;
    CVXPoint& operator=(const CVXPoint&) = default;
    ~CVXPoint() override;

    // Coordinate index modulo 2: 0 is x, 1 is y.
    double* At(std::uint32_t index) { return index % 2 == 0 ? &m_x : &m_y; }
    const double* At(std::uint32_t index) const { return index % 2 == 0 ? &m_x : &m_y; }
    double X() const { return m_x; }
    double Y() const { return m_y; }

    // The point of the coordinate differences.
    friend CVXPoint operator-(const CVXPoint& left, const CVXPoint& right)
    {
        return CVXPoint(left.m_x - right.m_x, left.m_y - right.m_y);
    }

    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    // A short image changes nothing here; Read then gives the defaults.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    static constexpr std::size_t kStoredSize = 18;

private:
    double m_x = 0;
    double m_y = 0;
};

// In a TDynamicTable a point is a 24-byte image: 8 bytes that readers ignore (written
// as zeros), x at offset 8, y at offset 16.
template <>
struct TableElementImage<CVXPoint> {
    static constexpr int Size = 24;
    static bool Write(std::ostream& out, const CVXPoint& point);
    static bool Read(std::istream& in, CVXPoint& point);
};
