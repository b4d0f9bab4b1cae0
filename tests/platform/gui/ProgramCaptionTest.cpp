// The program's caption is kept apart from the application's display name, which the
// window system's platform layer appends to every top-level window's title: with the
// caption set the display name is empty, so "About Vestra 4850..." stays as it is.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/gui/ProgramCaption.h"

namespace VESTRA_TEST_FILE {

TEST(ProgramCaption, TheCaptionIsKeptAndTheDisplayNameLeftEmpty)
{
    platform::SetProgramCaption(QStringLiteral("Vestra 4850 0.1.0"));
    EXPECT_EQ(platform::ProgramCaption(), QStringLiteral("Vestra 4850 0.1.0"));
    EXPECT_TRUE(QGuiApplication::applicationDisplayName().isEmpty());
    // The program's windows still name the program where they mean to.
    platform::SetProgramCaption(QStringLiteral("Vestra Test"));
    EXPECT_EQ(platform::ProgramCaption(), QStringLiteral("Vestra Test"));
    EXPECT_TRUE(QGuiApplication::applicationDisplayName().isEmpty());
}

}  // namespace VESTRA_TEST_FILE
