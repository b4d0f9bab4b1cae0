#pragma once
// CVXColumnInfo<T>: the column description of a numeric grid column (T: double or unsigned
// 16-bit). It keeps its own copy of the quantity's formatter (unit, range, default, formats),
// which the column's numeric cells use; the header shows the title with "%Unit" replaced by
// the active unit's label (and "%BJHDim" by the pore-dimension unit's, when asked for), the
// message the message text with "%Unit", "%min" and "%max" replaced by the unit label and
// the range as the formatter shows it. Both follow the active units.

#include "core/quantities/Formatter.h"
#include "ui/fields/grid/VXBaseColumnInfo.h"

template <class T>
class CVXColumnInfo : public CVXBaseColumnInfo {
public:
    CVXColumnInfo(const TFormatter<T>& formatter, int column, const CStr& title, const CStr& message);
    ~CVXColumnInfo() override;

    CStr GetHeaderText() const override;
    CStr GetMessageText() const override;
    const TFormatter<T>* GetFormatter() const override { return &m_formatter; }
    TFormatter<T>& GetTypedFormatter() { return m_formatter; }

private:
    TFormatter<T> m_formatter;
};

extern template class CVXColumnInfo<double>;
extern template class CVXColumnInfo<unsigned short>;
