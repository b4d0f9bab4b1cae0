#pragma once
// The values of the instrument event log: the descriptor of an event kind, one
// event with its parameters, and the filter that selects events for a view or a
// report.

#include <memory>
#include <regex>
#include <vector>

#include "core/quantities/FormattedNumeric.h"
#include "core/text/Str.h"
#include "core/time/TimeStamp.h"

namespace NInstLog {

// Event categories as stored; 7 in a filter's category list selects 2 and 5 up.
enum ECategory { CategoryAnalysis = 0, CategoryCalibration = 1, CategoryMessage = 2, CategoryService = 3,
                 CategoryConductivity = 4, CategoryOther = 5, CategoryMessageAndOthers = 7 };
// Categories from this one up are known by their number only; a filter takes them as messages.
inline constexpr int kFirstNumberedCategory = 8;

// One parameter slot of a descriptor; a slot whose tag is 0 is not stored.
struct SEventParamEntry {
    int tag = 0;
    int paramId = 0;
    TFormatter<double>* formatter = nullptr;  // not owned; null takes the shared default
};

// The descriptor of one kind of event; immutable once registered.
struct SEventDesc {
    int id = 0;
    int category = 0;
    int code = 0;
    int captionId = 0;
    int reserved = 0;
    int kind = 0;  // a live view leaves kind 2 out of its "7" selection
    std::vector<SEventParamEntry> params;  // at most eight
};
using EventDescPtr = std::shared_ptr<const SEventDesc>;

// The shared descriptor that stands for "none".
const EventDescPtr& EmptyEventDesc();
// The formatter of parameters without one of their own.
TFormatter<double>& DefaultParamFormatter();

struct SEventParam {
    enum EKind { Number = 0, Text = 1 };

    SEventParam();

    int paramId = 0;
    int kind = Number;
    TFormattedNumeric<double> number;
    CStr text;

    bool operator==(const SEventParam& other) const;
};

struct SEvent {
    SEvent();

    EventDescPtr desc;
    CStr text;
    std::vector<SEventParam> params;
    CTimeStamp time;

    int GetCategory() const { return desc ? desc->category : 0; }
};

// The shared event an iterator gives when it is at its end.
const SEvent& EmptyEvent();

struct SEventFilter {
    SEventFilter();

    CTimeStamp startTime;  // unset while it is the stamp of time 0
    CTimeStamp endTime;
    std::vector<int> categories;
    bool newestFirst = true;
    bool regexMode = false;
    std::regex expression;

    bool HasStartTime() const;
    bool HasEndTime() const;
};

// The shared default filter: no times, no categories, newest first.
const SEventFilter& DefaultEventFilter();

// A time stamp that holds time 0 (a filter's unset bound, the empty event's time).
CTimeStamp TimeZeroStamp();

}  // namespace NInstLog
