#pragma once
// The end of a run lost while the program was not running (killed, or the computer
// stopped): no program saw it end, so its record names no program as its ender, and its end
// time is the last the program knew of the run. An incomplete sample's record whose end no
// program recorded reads so wherever its end is shown. (Only an incomplete sample's: the
// records of older programs name no ender either.)

#include "core/text/Str.h"
#include "core/time/TimeStamp.h"
#include "isotherm/collected/CollectedDataBase.h"

inline void EndLostRunRecord(CollectedDataBase& data, const CTimeStamp& lastSeen)
{
    data.SetEndProgramText(CStr());
    data.SetEndStamp(lastSeen);
}

inline bool IsRunEndLastSeen(const CollectedDataBase& data)
{
    return data.GetEndProgramText().IsEmpty() && !data.GetEndTime().IsClear();
}
