#include "scripts/steps/StepTexts.h"

#include <cstdio>
#include <istream>

#include "scripts/steps/StepStringIds.h"

CStr TimeText(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    CStr text;
    text = buffer;
    return text;
}

CStr WaitUntilDoneText() { return CStr(kStrWaitUntilDone); }

bool ReadStoredText(std::istream& in, CStr& text)
{
    if (!CStr::IsStreamString(in)) {
        in.setstate(std::ios::failbit);
        return false;
    }
    text.Read(in);
    return !in.fail();
}
