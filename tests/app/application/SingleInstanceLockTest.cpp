#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

#include "app/application/SingleInstanceLock.h"
#include "tests/support/TempFolder.h"

TEST(SingleInstanceLock, OneHolderAtATimeAndFreeOnceReleased) {
    TempFolder folder;
    const auto file = folder / "lock";
    {
        SInstanceLock first(file);
        ASSERT_TRUE(first.IsHeld());
        SInstanceLock second(file);
        EXPECT_FALSE(second.IsHeld());
        EXPECT_EQ(second.GetLastError(), EWOULDBLOCK);
        EXPECT_TRUE(first.IsHeld());
    }
    SInstanceLock again(file);
    EXPECT_TRUE(again.IsHeld());
}

TEST(SingleInstanceLock, TheLockFileIsNamedAfterTheExecutableInTheRuntimeFolder) {
    TempFolder runtime;
    TempFolder program;
    setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    EXPECT_EQ(SInstanceLock::LockFileFor("vestra", program.Path()),
              runtime / "TolvaneCorporationvestraApplicationRuning.lock");
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(SInstanceLock::LockFileFor("vestra", program.Path()),
              program / "TolvaneCorporationvestraApplicationRuning.lock");
}

TEST(SingleInstanceLock, AnUnopenableLockFileIsNotHeld) {
    SInstanceLock lock("/nonexistent-folder/lock");
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_EQ(lock.GetLastError(), ENOENT);
}
