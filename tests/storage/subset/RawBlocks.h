#pragma once
// Blocks of a subset file as bytes, for tests that build damaged, older or large files
// and read back exactly what a file stores.

#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>

#include "storage/subset/FileVXI.h"

namespace test_support {

// One block of given bytes, as a damaged or older file holds it.
class CRawBlock : public CFileVXI {
public:
    CRawBlock(std::uint16_t blockId, std::string bytes) : CFileVXI(nullptr), m_id(blockId), m_bytes(std::move(bytes)) {}
    std::uint16_t GetBlockId() const override { return m_id; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return m_bytes.size(); }
    std::uint16_t Write(std::ostream& out) const override
    {
        out.write(m_bytes.data(), static_cast<std::streamsize>(m_bytes.size()));
        return StreamOk(out);
    }
    std::uint16_t ReadBody(std::istream&) override { return 0; }
    std::uint16_t WriteBody(std::ostream&) const override { return 0; }

private:
    std::uint16_t m_id;
    std::string m_bytes;
};

// Takes every byte of a block as it is stored.
class CCapturedBlock : public CFileVXI {
public:
    explicit CCapturedBlock(std::uint16_t blockId) : CFileVXI(nullptr), m_id(blockId) {}
    std::uint16_t GetBlockId() const override { return m_id; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return bytes.size(); }
    std::uint16_t Read(std::istream& in) override
    {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return 1;
    }
    std::uint16_t ReadBody(std::istream&) override { return 0; }
    std::uint16_t WriteBody(std::ostream&) const override { return 0; }
    std::string bytes;

private:
    std::uint16_t m_id;
};

}  // namespace test_support
