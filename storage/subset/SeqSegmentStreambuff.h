#pragma once
// A standard stream buffer over a sequential segment, so that a record can write
// its versioned form into a segment (a writer) or read it back (a reader). Users
// size the buffer to the whole record, so that one fill or one flush carries it.
//
// Seeking moves nothing: a relative seek reports the current position (a writer:
// bytes flushed plus bytes waiting; a reader: bytes taken from the current buffer),
// an absolute seek reports 0.

#include <cstddef>
#include <memory>
#include <streambuf>
#include <vector>

class CReadSegment;
class CWriteSegment;

class CSeqSegmentStreambuff : public std::streambuf {
public:
    static constexpr std::size_t kMinimumBuffer = 1024;

    CSeqSegmentStreambuff(std::shared_ptr<CWriteSegment> writer, std::size_t bufferSize);
    // Fills the buffer at once.
    CSeqSegmentStreambuff(std::shared_ptr<CReadSegment> reader, std::size_t bufferSize);
    // A writer flushes what is waiting.
    ~CSeqSegmentStreambuff() override;

    CSeqSegmentStreambuff(const CSeqSegmentStreambuff&) = delete;
    CSeqSegmentStreambuff& operator=(const CSeqSegmentStreambuff&) = delete;

    std::size_t GetFlushedCount() const { return m_flushed; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;
    int_type underflow() override;
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;

private:
    bool Flush();
    bool Fill();

    std::shared_ptr<CWriteSegment> m_writer;
    std::shared_ptr<CReadSegment> m_reader;
    std::vector<char> m_buffer;
    std::size_t m_flushed = 0;
};
