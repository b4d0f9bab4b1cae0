#pragma once
// Byte pieces of the stored scripts and steps, laid down by hand, and the catalogue the
// script tests read through.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>

#include "scripts/steps/AnalyserSteps.h"
#include "tests/scripts/steps/StepTestSupport.h"

// A text's stored form: E0, u16 1, u32 bytes with the final zero, UTF-16LE, 00 00.
inline CFixtureBytes StoredText(const char* text)
{
    CFixtureBytes bytes;
    const std::size_t n = std::strlen(text);
    bytes.U8(0xE0).U16(1).U32(n == 0 ? 0 : static_cast<std::uint32_t>(2 * n + 2));
    if (n == 0)
        return bytes;
    for (const char* c = text; *c; ++c)
        bytes.U16(static_cast<std::uint8_t>(*c));
    return bytes.U16(0);
}

// A text as n ANSI bytes, zero-padded.
inline CFixtureBytes AnsiText(const char* text, std::size_t n)
{
    CFixtureBytes bytes;
    const std::size_t length = std::strlen(text);
    for (std::size_t i = 0; i < length; ++i)
        bytes.U8(static_cast<std::uint8_t>(text[i]));
    return bytes.Zeros(n - length);
}

// 45 channel flags with those given set.
inline CFixtureBytes ChannelFlags(std::initializer_list<int> set, std::size_t count = 45)
{
    CFixtureBytes bytes;
    for (std::size_t i = 0; i < count; ++i)
        bytes.U16(std::find(set.begin(), set.end(), static_cast<int>(i)) != set.end() ? 1 : 0);
    return bytes;
}

template <class Record>
std::vector<std::uint8_t> StoredRecord(const Record& record)
{
    std::ostringstream out;
    record.Write(out);
    const std::string text = out.str();
    return {text.begin(), text.end()};
}

template <class Record>
std::uint16_t ReadRecord(Record& record, const std::vector<std::uint8_t>& bytes)
{
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    return record.Read(in);
}

// The catalogue the scripts read their steps through (registered once per process).
class CAnalyserCatalogueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterAnalyserSteps(); }
};
