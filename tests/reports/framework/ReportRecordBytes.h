#pragma once
// Stored bytes of the parts that several report types' options records share, field by
// field: the title block of the older versions, the thickness curves and the pressure
// range. A report type's own byte builder derives from it.

#include <string>
#include <utility>
#include <vector>

#include "calc/thickness/Equation.h"
#include "core/text/Str.h"
#include "tests/support/LittleEndianBytes.h"

template <class Self>
class TReportRecordBytes : public TLittleEndianBytes<Self> {
public:
    // The title block of the older versions: two 80-byte texts, u32, u16, u16.
    Self& Titles() { return this->Ansi("Title", 80).Ansi("", 80).U32(0).U16(0).U16(0); }
    // A closed-form curve, version 4: three parameters, its type, its name.
    Self& Curve(double a, double b, double c, std::uint16_t type, const std::u16string& name)
    {
        return this->U8(4).F64(a).F64(b).F64(c).U16(type).Text(name);
    }
    // A curve with the parameters its class starts with and its name text.
    Self& DefaultCurve(Equation&& curve, std::uint16_t type, unsigned int nameId)
    {
        curve.Reset();
        return Curve(curve.a, curve.b, curve.c, type, CStr(nameId).Text());
    }
    // The user-defined curve, version 4: the count, each point, the name.
    Self& UserCurve(const std::vector<std::pair<double, double>>& points, const std::u16string& name)
    {
        this->U8(4).U16(static_cast<std::uint16_t>(points.size()));
        for (const auto& [x, y] : points)
            this->U16(2).F64(x).F64(y);
        return this->Text(name);
    }
    // A pressure range: version 2, lower, upper, kind (1 relative).
    Self& Range(double lower, double upper, std::uint16_t kind = 1)
    {
        return this->U8(2).F64(lower).F64(upper).U16(kind);
    }
};
