#pragma once
// CFileReadBuffer: a read-only stream buffer over a file that reads it in pieces of a
// fixed size, so that a file of any length is read through a few kilobytes, and that
// tells its read position without asking the system (a reader that notes where each
// record ends pays nothing for it). Seeking inside the piece held stays in memory;
// seeking elsewhere reads from there.

#include <cstdio>
#include <filesystem>
#include <streambuf>
#include <vector>

class CFileReadBuffer : public std::streambuf {
public:
    static constexpr std::size_t kPieceBytes = 64 * 1024;

    explicit CFileReadBuffer(const std::filesystem::path& file);
    ~CFileReadBuffer() override;
    CFileReadBuffer(const CFileReadBuffer&) = delete;
    CFileReadBuffer& operator=(const CFileReadBuffer&) = delete;

    bool IsOpen() const { return m_file != nullptr; }

protected:
    int_type underflow() override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

private:
    std::FILE* m_file = nullptr;
    std::vector<char> m_piece;
    std::uint64_t m_pieceStart = 0;  // the file offset of the piece's first byte
};
