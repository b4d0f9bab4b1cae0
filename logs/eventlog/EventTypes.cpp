/*
 * Supplies the shared and default values of the event types. The shared ones are function-local
 * statics made at first use, so they are ready even while other statics are being set up. Time 0
 * marks a time as not set: new events and filters start with it, and the filter's bound tests look
 * for it.
 */
#include "logs/eventlog/EventTypes.h"

#include <cfloat>

namespace NInstLog {

const EventDescPtr& EmptyEventDesc()
{
    static const EventDescPtr empty = std::make_shared<const SEventDesc>();
    return empty;
}

TFormatter<double>& DefaultParamFormatter()
{
    static TFormatter<double> formatter(-DBL_MAX, DBL_MAX, 0.0, FixedFormat(0, 3), FixedFormat(0, 3));
    return formatter;
}

SEventParam::SEventParam() : number(DefaultParamFormatter(), 0.0) {}

bool SEventParam::operator==(const SEventParam& other) const
{
    // Number and text are both compared whatever the kind is; the formatter does not count.
    return paramId == other.paramId && kind == other.kind && number.GetValue() == other.number.GetValue() &&
           text.Text() == other.text.Text();
}

CTimeStamp TimeZeroStamp()
{
    CTimeStamp stamp;
    stamp.SetTime(0);
    return stamp;
}

SEvent::SEvent() : desc(EmptyEventDesc()), time(TimeZeroStamp()) {}

const SEvent& EmptyEvent()
{
    static const SEvent empty;
    return empty;
}

SEventFilter::SEventFilter() : startTime(TimeZeroStamp()), endTime(TimeZeroStamp()) {}

namespace {
bool IsUnset(const CTimeStamp& stamp)
{
    return stamp.IsClear() || stamp == TimeZeroStamp();
}
}  // namespace

bool SEventFilter::HasStartTime() const
{
    return !IsUnset(startTime);
}

bool SEventFilter::HasEndTime() const
{
    return !IsUnset(endTime);
}

const SEventFilter& DefaultEventFilter()
{
    static const SEventFilter filter;
    return filter;
}

}  // namespace NInstLog
