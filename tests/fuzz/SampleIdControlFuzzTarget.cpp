/*
 * Feeds arbitrary bytes to an identifier control and holds the outcome against two promises, one
 * for a record that reads and one for a record that does not. Both rest on comparing written
 * images, so no field has to be compared by itself. After either outcome the same control goes on
 * to make identifiers and file names, which lets odd values that were read reach that code. The
 * seeds are put together by a small byte builder that does not use the control's own writer.
 */
#include "tests/fuzz/SampleIdControlFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "sample/idcontrol/NewSampleIDControl.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

std::string Image(const NewSampleIDControl& control)
{
    std::ostringstream out(std::ios::binary);
    control.Write(out);
    return out.str();
}

// Little-endian fields and stored texts, written by hand.
class CSeed {
public:
    CSeed& U8(int value)
    {
        m_bytes.push_back(static_cast<char>(value));
        return *this;
    }
    CSeed& U16(std::uint16_t value) { return U8(value & 0xFF).U8(value >> 8); }
    CSeed& U32(std::uint32_t value) { return U16(value & 0xFFFF).U16(value >> 16); }
    CSeed& Text(const std::u16string& text)
    {
        // The count is in bytes and includes the two-byte terminator: u"a" gives 2 * 1 + 2 = 4. An
        // empty text ends at a count of 0 and has no terminator.
        U8(0xE0).U16(1);
        if (text.empty())
            return U32(0);
        U32(static_cast<std::uint32_t>(2 * text.size() + 2));
        for (char16_t unit : text)
            U16(unit);
        return U16(0);
    }
    CSeed& Fixed(const std::string& text, std::size_t width)
    {
        std::string field = text;
        // Pads with zero bytes, and would cut a text longer than the width, so the field always
        // takes exactly its width.
        field.resize(width, '\0');
        m_bytes += field;
        return *this;
    }
    const std::string& Str() const { return m_bytes; }

private:
    std::string m_bytes;
};

}  // namespace

int FuzzSampleIdControl(const std::uint8_t* data, std::size_t size)
{
    NewSampleIDControl control;
    // Taken before the read, as it is what a failed read is compared with.
    const std::string defaults = Image(control);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
    if (control.Read(in) != 0) {
        const std::string image = Image(control);
        Check(image.size() == control.GetStoredSize(), "the written image has the stated size");
        NewSampleIDControl again;
        std::istringstream back(image, std::ios::binary);
        Check(again.Read(back) != 0, "the written image reads");
        Check(Image(again) == image, "the written image reads back to itself");
    } else {
        Check(Image(control) == defaults, "a record that does not read leaves the defaults");
    }
    control.NextId();
    control.MakeFileName(false, control.m_directory);
    control.TakeNextIdentifier(control.m_idTemplate);
    // A wrap shows a message, which the message log would keep queued for every run.
    if (control.m_idTemplate.Find(u'~') >= 0) {
        // Starting from 0 makes the expected number 1, whatever number was read or taken above.
        control.m_runningNumber = 0;
        control.Advance();
        Check(control.m_runningNumber == 1, "the number moves on");
    }
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeSampleIdControlSeeds()
{
    // The huge count announces 0xFFFFFFF0 bytes and brings none. The short version 1 record has 20
    // bytes where the full one has 9 + 51 + 41 + 41 = 142.
    return {
        {"v4", CSeed().U8(4).U32(12).Text(u"~~~-~~~").Text(u"Run $").U16(1).U16(1).Text(u"/data/").Str()},
        {"v3", CSeed().U8(3).U32(999999).Text(u"AB-~~~").Str()},
        {"v2", CSeed().U8(2).U32(7).Text(u"~~~").Text(u"a").Text(u"").Text(u"c").Str()},
        {"v1", CSeed().U8(1).U32(5).Fixed("~~-~~", 9).Fixed("x", 51).Fixed("y", 41).Fixed("z", 41).Str()},
        {"v4-huge-text-count", CSeed().U8(4).U32(1).U8(0xE0).U16(1).U32(0xFFFFFFF0u).Str()},
        {"v4-cut", CSeed().U8(4).U32(12).Text(u"~~~-~~~").Text(u"$").U16(1).Str()},
        {"v5-newer", CSeed().U8(5).U32(12).Text(u"~~~").Str()},
        {"v0", CSeed().U8(0).U32(12).Str()},
        {"v1-short", CSeed().U8(1).U32(5).Fixed("~~", 20).Str()},
        {"v4-long-template",
         CSeed().U8(4).U32(0xFFFFFFFFu).Text(std::u16string(300, u'~')).Text(u"$$$$").U16(0).U16(0).Text(u"").Str()},
    };
}
