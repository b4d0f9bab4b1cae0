#include "app/accounts/SecretBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>

namespace VESTRA_TEST_FILE {

TEST(SecretBufferTest, HoldsTextThatFitsAndRefusesLongerText)
{
    CSecretBuffer<8> buffer;
    EXPECT_TRUE(buffer.IsEmpty());
    EXPECT_TRUE(buffer.Assign("1234567"));
    EXPECT_STREQ(buffer.Get(), "1234567");
    EXPECT_FALSE(buffer.Assign("12345678"));  // no room for the terminator
    EXPECT_TRUE(buffer.IsEmpty());
}

TEST(SecretBufferTest, WipeClearsEveryByte)
{
    CSecretBuffer<16> buffer;
    buffer.Assign("secret-password");
    buffer.Wipe();
    EXPECT_TRUE(std::all_of(buffer.Get(), buffer.Get() + 16, [](char c) { return c == 0; }));
}

TEST(SecretBufferTest, LeavesNothingBehindWhenItGoesOutOfScope)
{
    // The buffer lives in storage that outlasts it, as a stack frame's bytes do.
    alignas(CSecretBuffer<32>) unsigned char storage[sizeof(CSecretBuffer<32>)];
    auto* buffer = new (storage) CSecretBuffer<32>();
    buffer->Assign("hunter2-hunter2");
    buffer->~CSecretBuffer<32>();
    EXPECT_TRUE(std::all_of(storage, storage + sizeof(storage), [](unsigned char c) { return c == 0; }));
}

}  // namespace VESTRA_TEST_FILE
