#pragma once
// Where ReadBlock reads a subset file from: the open file of a CSubsetFile, or any
// input stream (ReadDirectoryAndAttributes). A block is found by its place, and its
// record is read from a stream that begins at its body and ends with the file: a
// record reads as far as it needs, never past the end of the file.

#include <cstddef>
#include <cstdint>
#include <iosfwd>

class CBlockSource {
public:
    virtual ~CBlockSource();

    // Bytes in the file.
    virtual std::uint64_t Size() = 0;
    // Reads up to n bytes at offset into buffer; got is the number read (short at the
    // end of the file). 0, or the system error number of a failed read.
    virtual int ReadAt(std::uint64_t offset, void* buffer, std::size_t n, std::size_t& got) = 0;
};

// An input stream as a source. Its size is found by seeking to its end once.
class CIStreamBlockSource : public CBlockSource {
public:
    explicit CIStreamBlockSource(std::istream& in);

    std::uint64_t Size() override;
    int ReadAt(std::uint64_t offset, void* buffer, std::size_t n, std::size_t& got) override;

private:
    std::istream& m_in;
    std::uint64_t m_size = 0;
    bool m_sized = false;
};
