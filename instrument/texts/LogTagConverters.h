#pragma once
// The analyser's converters of event-text tags: a value of a quantity type shown in the
// user's units with the type's second (report) format, and the label of the user's unit
// of a quantity type. One process-wide instance per class, kept by the tag map.

#include <memory>

#include "core/text/Str.h"
#include "logs/eventlog/ExpandType.h"

namespace CFmtNum {

template <class D>
class TBasicConverter : public CExpandType {
public:
    CStr FormatValue(double value) const override
    {
        D quantity;
        quantity.SetRawValue(value);
        return quantity.GetSecondText();
    }
    bool TakesValue() const override { return true; }
    bool UsesContext() const override { return false; }
    int Kind() const override { return ValueItem; }
    std::shared_ptr<const CExpandType> GetShared() const override { return Instance(); }

    static const std::shared_ptr<const TBasicConverter>& Instance()
    {
        static const auto instance = std::make_shared<const TBasicConverter>();
        return instance;
    }
};

template <class D>
class TBasicUnitsConverter : public CExpandType {
public:
    CStr Label() const override { return D().GetUnitText(); }
    bool TakesValue() const override { return false; }
    bool UsesContext() const override { return false; }
    int Kind() const override { return NoItem; }
    std::shared_ptr<const CExpandType> GetShared() const override { return Instance(); }

    static const std::shared_ptr<const TBasicUnitsConverter>& Instance()
    {
        static const auto instance = std::make_shared<const TBasicUnitsConverter>();
        return instance;
    }
};

}  // namespace CFmtNum
