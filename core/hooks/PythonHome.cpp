/*
 * Holds one process-wide folder; an empty offer settles nothing, so a later one still can.
 */
#include "core/hooks/PythonHome.h"

#include "core/text/Str.h"

namespace {

CStr& Home()
{
    static CStr home;
    return home;
}

}  // namespace

void SetPythonHome(const CStr& folder)
{
    if (Home().IsEmpty())
        Home() = folder;
}

const CStr& GetPythonHome()
{
    return Home();
}
