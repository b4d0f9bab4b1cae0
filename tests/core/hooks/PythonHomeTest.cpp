#include "core/hooks/PythonHome.h"

#include <gtest/gtest.h>

#include "core/text/Str.h"

TEST(PythonHome, TheFirstFolderOfferedIsKept)
{
    // The process may have set it already (the main frame offers one): then that one stays.
    const CStr before = GetPythonHome();
    SetPythonHome(CStr(u"/opt/first/python/"));
    const CStr kept = before.IsEmpty() ? CStr(u"/opt/first/python/") : before;
    EXPECT_EQ(GetPythonHome(), kept);
    SetPythonHome(CStr(u"/opt/second/python/"));
    EXPECT_EQ(GetPythonHome(), kept);
}
