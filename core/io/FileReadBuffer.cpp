/*
 * Serves a stream's reads from one piece of the file held in memory. underflow replaces a used-up
 * piece with the next, while the seeks either move the read pointer inside the piece or reposition
 * the file and empty the piece. Between calls the file's own position is kept at the end of the
 * piece, which is what lets underflow read on without seeking.
 */
#include "core/io/FileReadBuffer.h"

#include <cstdint>

CFileReadBuffer::CFileReadBuffer(const std::filesystem::path& file) : m_piece(kPieceBytes)
{
    m_file = std::fopen(file.c_str(), "rb");
    if (m_file)
        std::setvbuf(m_file, nullptr, _IONBF, 0);  // the piece is the only buffer
    // An empty get area sends the first read to underflow.
    setg(m_piece.data(), m_piece.data(), m_piece.data());
}

CFileReadBuffer::~CFileReadBuffer()
{
    if (m_file)
        std::fclose(m_file);
}

CFileReadBuffer::int_type CFileReadBuffer::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    if (!m_file)
        return traits_type::eof();
    // Must come before setg, while the old piece's length is still known. After a full first piece
    // the start goes from 0 to 65536; an empty piece, as after a seek, adds 0.
    m_pieceStart += static_cast<std::uint64_t>(egptr() - eback());
    const std::size_t read = std::fread(m_piece.data(), 1, m_piece.size(), m_file);
    setg(m_piece.data(), m_piece.data(), m_piece.data() + read);
    return read == 0 ? traits_type::eof() : traits_type::to_int_type(*gptr());
}

CFileReadBuffer::pos_type CFileReadBuffer::seekoff(off_type offset, std::ios_base::seekdir direction,
                                                   std::ios_base::openmode which)
{
    if (!m_file || !(which & std::ios_base::in))
        return pos_type(off_type(-1));
    if (direction == std::ios_base::cur) {
        // A plain position query arrives with offset 0 and is answered from the pointers alone,
        // without touching the file.
        const auto here = static_cast<off_type>(m_pieceStart + static_cast<std::uint64_t>(gptr() - eback()));
        return offset == 0 ? pos_type(here) : seekpos(pos_type(here + offset), which);
    }
    if (direction == std::ios_base::beg)
        return seekpos(pos_type(offset), which);
    if (std::fseek(m_file, 0, SEEK_END) != 0)
        return pos_type(off_type(-1));
    const long end = std::ftell(m_file);
    // The piece held no longer follows the file position: read afresh from the target.
    m_pieceStart = static_cast<std::uint64_t>(end);
    setg(m_piece.data(), m_piece.data(), m_piece.data());
    return seekpos(pos_type(static_cast<off_type>(end) + offset), which);
}

CFileReadBuffer::pos_type CFileReadBuffer::seekpos(pos_type position, std::ios_base::openmode which)
{
    const off_type target = position;
    if (!m_file || !(which & std::ios_base::in) || target < 0)
        return pos_type(off_type(-1));
    const auto start = static_cast<off_type>(m_pieceStart);
    // The piece's end counts as inside: with 100 bytes held from 65536, target 65636 only moves
    // the pointer, and the next read makes underflow fetch what follows.
    if (target >= start && target <= start + (egptr() - eback())) {
        setg(eback(), eback() + (target - start), egptr());
        return position;
    }
    if (std::fseek(m_file, static_cast<long>(target), SEEK_SET) != 0)
        return pos_type(off_type(-1));
    m_pieceStart = static_cast<std::uint64_t>(target);
    setg(m_piece.data(), m_piece.data(), m_piece.data());
    return position;
}
