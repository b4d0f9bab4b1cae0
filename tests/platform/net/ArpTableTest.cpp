#include <gtest/gtest.h>

#include "platform/net/ArpTable.h"

namespace platform::net {
namespace VESTRA_TEST_FILE {

namespace {

// The address of the documentation network (TEST-NET-1) is in no neighbour table; removing
// it changes nothing, and a test run without privilege gets a refusal that is ignored.
TEST(ArpTable, RemovingAnAbsentEntryIsNoError) {
    EXPECT_EQ(RemoveArpEntry(0xC0000277u), 0);
    EXPECT_EQ(RemoveArpEntry(0), 0);
}

} // namespace

}  // namespace VESTRA_TEST_FILE
} // namespace platform::net
