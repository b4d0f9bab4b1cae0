#pragma once
// CFmtNum::CExpandType: how one tag of an instrument-event text is replaced. The
// instrument's model code derives its converters from it (value texts in the user's
// units, unit labels, gas inlet names) and registers them under their tags
// (logs/eventlog/TaggedText.h). The context a converter may use is the configuration
// of the unit the event belongs to.

#include <memory>

#include "core/text/Str.h"

namespace NInstLog {
class CUnitConfig;
}

namespace CFmtNum {

class CExpandType {
public:
    // Kind() answers: the tag yields a value item, a text item, or no item.
    enum EKind { ValueItem = 0, TextItem = 1, NoItem = 2 };

    virtual ~CExpandType();

    // The text of a value; the base answers an empty text.
    virtual CStr FormatValue(double value) const;
    // The same with the unit's configuration.
    virtual CStr FormatValueIn(double value, const NInstLog::CUnitConfig& context) const;
    // The text of a tag that takes no value.
    virtual CStr Label() const;
    virtual CStr LabelIn(const NInstLog::CUnitConfig& context) const;
    virtual bool TakesValue() const = 0;
    virtual bool UsesContext() const = 0;
    virtual int Kind() const = 0;
    // The one process-wide instance of the converter's class, kept by the tag map.
    virtual std::shared_ptr<const CExpandType> GetShared() const = 0;
};

}  // namespace CFmtNum
