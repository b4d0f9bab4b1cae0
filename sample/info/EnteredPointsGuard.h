#pragma once
// IEnteredPointsGuard: what the editors of a setting the isotherm's reduction takes (the
// sample mass and density, the report options' thermal transpiration, the collected data's
// p° and temperature) ask of the collected data that reduces with it. Points a user
// imported or typed are hers: a change that would recompute them stands only once she
// agrees. Those editors rank below the collected data, so the sample document hands their
// sections the collected data through this interface, which it implements.
//
// KeepEnteredPointsOrApply: an editor's answer to such a change, after it has put the
// setting in place.

#include "core/log/DefaultNoQuestion.h"
#include "core/log/LogMessage.h"
#include "core/text/Str.h"

class IEnteredPointsGuard {
public:
    // The setting has changed: the points are reduced with it and the listeners told. When
    // that changed points the user imported or typed, the question to ask before the change
    // stands (No, its default, keeps them); empty when there is nothing to ask.
    virtual CStr ReduceWithChangedSetting() = 0;
    // The setting is back as it was: the points are reduced again, which gives them back as
    // they were, and the listeners told.
    virtual void ReduceWithKeptSetting() = 0;

protected:
    virtual ~IEnteredPointsGuard() = default;
};

// Reduces the points with the setting just changed; when that changed the user's points she
// is asked first, and No puts the setting back (restore()) and the points as they were.
// True when the change stands. Without a guard (a section of no sample) the change stands.
template <class Restore>
bool KeepEnteredPointsOrApply(IEnteredPointsGuard* guard, Restore restore)
{
    if (guard == nullptr)
        return true;
    const CStr question = guard->ReduceWithChangedSetting();
    if (question.IsEmpty() || AskYesNoDefaultNo(question) == CLogMessage::Yes)
        return true;
    restore();
    guard->ReduceWithKeptSetting();
    return false;
}
