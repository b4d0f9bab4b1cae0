/*
 * Reads the input as a sample section through the common container interface and checks what the
 * section then holds. A record that reads is written, read into a second, fresh section and
 * written again, and the two images must match. The sections differ in what they promise after a
 * refused read, so each entry point checks that part itself.
 */
#include "tests/fuzz/SampleSectionFuzzTargets.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "sample/info/GasAdsSmpInfo.h"
#include "sample/info/SampleMass.h"
#include "sample/log/SampleLog.h"
#include "sample/log/SampleLogSubset.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

std::string Image(const CDataContainer& record)
{
    std::ostringstream out(std::ios::binary);
    record.Write(out);
    return out.str();
}

// Reads the bytes as a record of the section; whether it read.
bool ReadRecord(CDataContainer& record, const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
    return record.Read(in) != 0;
}

// A record that read writes an image of its stated size that reads back to itself.
template <class Section>
void CheckRoundTrip(const Section& section, Section& again)
{
    // The second image is compared with the first one, not with the input, because an older layout
    // need not be written back in its own form.
    const std::string image = Image(section);
    Check(image.size() == section.GetStoredSize(), "the written image has the stated size");
    std::istringstream in(image, std::ios::binary);
    Check(again.Read(in) != 0, "the written image reads");
    Check(Image(again) == image, "the written image reads back to itself");
}

}  // namespace

int FuzzSampleInformation(const std::uint8_t* data, std::size_t size)
{
    CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
    const bool read = ReadRecord(info, data, size);
    // Checked before the outcome is looked at, so a refused record must keep the three parameters
    // too.
    Check(info.GetUserParameters().GetCount() == CUserParameterList::kCount, "three user parameters");
    if (read) {
        CGasAdsSmpInfo again(static_cast<Hub*>(nullptr));
        CheckRoundTrip(info, again);
    } else if (size > 0 && data[0] > CSampleInformationBase::kVersion) {
        // Only a newer version byte promises untouched defaults; a refusal further into the record
        // is not compared. The size test comes first because an empty input has no byte 0.
        const CGasAdsSmpInfo fresh(static_cast<Hub*>(nullptr));
        Check(Image(info) == Image(fresh), "a newer record leaves the defaults");
    }
    return 0;
}

int FuzzSampleMass(const std::uint8_t* data, std::size_t size)
{
    CSampleMass mass;
    const bool read = ReadRecord(mass, data, size);
    // Holds after a refused read as well.
    Check(Image(mass).size() == CSampleMass::kStoredSize, "the mass record is 37 bytes");
    if (read) {
        CSampleMass again;
        CheckRoundTrip(mass, again);
    }
    return 0;
}

int FuzzSampleLog(const std::uint8_t* data, std::size_t size)
{
    // An entry is an 18-byte stamp and at least a 2-byte text.
    constexpr std::size_t kLeastEntryBytes = 20;
    CSampleLog log(static_cast<Hub*>(nullptr));
    if (ReadRecord(log, data, size)) {
        // A record that broke off gains one entry that says so.
        const std::size_t said = log.HasUnreadEntries() ? 1 : 0;
        // Must come before the next check, whose unsigned subtraction would wrap if the count were
        // 0 while one entry is expected.
        Check(log.GetCount() >= said, "the entry where the record broke off");
        // The division rounds down: 45 input bytes allow at most 2 entries, whatever count the
        // record states.
        Check(log.GetCount() - said <= size / kLeastEntryBytes, "every entry was in the input");
        CSampleLog again(static_cast<Hub*>(nullptr));
        CheckRoundTrip(log, again);
        Check(again.GetCount() == log.GetCount(), "the entries read back");
    }

    // The same bytes are read again from the start, now as a block body into a log of its own, so
    // its entries are not mixed with those above.
    CSampleLog blocks(static_cast<Hub*>(nullptr));
    CSampleLogSubset block(blocks, 0);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
    const bool blockRead = block.ReadBody(in) != 0;
    Check(blocks.GetCount() <= size / kLeastEntryBytes, "every block entry was in the input");
    Check(blockRead || blocks.GetCount() == 0, "a refused block adds nothing");
    return 0;
}
