#include "core/io/FileReadBuffer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <istream>
#include <string>

#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr std::size_t kPiece = CFileReadBuffer::kPieceBytes;

// Bytes whose value tells their offset (modulo 251, a prime: no piece repeats another).
std::string Pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i % 251);
    return bytes;
}

class FileReadBufferTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& bytes)
    {
        const auto path = m_folder / "data.bin";
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    TempFolder m_folder;
};

}  // namespace

TEST_F(FileReadBufferTest, ReadsTheWholeFileAcrossItsPiecesAndTellsWhereItIs)
{
    const std::string bytes = Pattern(2 * kPiece + 123);
    CFileReadBuffer buffer(Write(bytes));
    ASSERT_TRUE(buffer.IsOpen());
    std::istream in(&buffer);
    std::string read(kPiece - 3, '\0');
    ASSERT_TRUE(in.read(read.data(), static_cast<std::streamsize>(read.size())));
    EXPECT_EQ(in.tellg(), std::istream::pos_type(kPiece - 3));
    std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(read + rest, bytes);
}

TEST_F(FileReadBufferTest, SeeksBackAcrossAPieceBoundaryAndToTheEnd)
{
    const std::string bytes = Pattern(3 * kPiece);
    CFileReadBuffer buffer(Write(bytes));
    std::istream in(&buffer);
    // A look four bytes ahead that crosses into the next piece, then back.
    in.seekg(static_cast<std::streamoff>(kPiece - 2));
    char ahead[4];
    ASSERT_TRUE(in.read(ahead, 4));
    EXPECT_EQ(std::string(ahead, 4), bytes.substr(kPiece - 2, 4));
    in.seekg(static_cast<std::streamoff>(kPiece - 2));
    EXPECT_EQ(in.tellg(), std::istream::pos_type(kPiece - 2));
    EXPECT_EQ(in.get(), static_cast<unsigned char>(bytes[kPiece - 2]));

    in.seekg(0, std::ios::end);
    EXPECT_EQ(in.tellg(), std::istream::pos_type(3 * kPiece));
    EXPECT_EQ(in.peek(), std::char_traits<char>::eof());
    in.clear();
    in.seekg(-5, std::ios::end);
    EXPECT_EQ(in.get(), static_cast<unsigned char>(bytes[3 * kPiece - 5]));
    in.seekg(10, std::ios::beg);
    EXPECT_EQ(in.get(), static_cast<unsigned char>(bytes[10]));
}

TEST_F(FileReadBufferTest, AFileThatCannotBeOpenedReadsNothing)
{
    CFileReadBuffer buffer(m_folder / "missing.bin");
    EXPECT_FALSE(buffer.IsOpen());
    std::istream in(&buffer);
    EXPECT_EQ(in.get(), std::char_traits<char>::eof());
    EXPECT_EQ(in.tellg(), std::istream::pos_type(-1));
}

}  // namespace VESTRA_TEST_FILE
