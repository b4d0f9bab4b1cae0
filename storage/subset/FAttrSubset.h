#pragma once
// The attribute subset of a subset file (block 100): the file's attribute group
// behind the record's version byte (2 written). A version-1 record holds the group
// in its legacy fixed form.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>

#include "storage/subset/FileVXI.h"

class CFAttrGroup;

// The record's content, read and written by CFAttrSubset and by the stream reader
// of ReadDirectoryAndAttributes.
class CFAttrSubsetData {
public:
    CFAttrSubsetData();
    CFAttrSubsetData(const CFAttrSubsetData& other);
    CFAttrSubsetData& operator=(const CFAttrSubsetData& other);
    ~CFAttrSubsetData();

    void Clear();
    std::uint16_t ReadBody(std::istream& in, std::uint8_t version);
    std::uint16_t WriteBody(std::ostream& out) const;
    // Version byte included.
    std::size_t GetStoredSize() const;

    CFAttrGroup& Group() { return *m_group; }
    const CFAttrGroup& Group() const { return *m_group; }
    std::unique_ptr<CFAttrGroup> TakeGroup();

private:
    std::unique_ptr<CFAttrGroup> m_group;
};

class CFAttrSubset : public CFileVXI {
public:
    static constexpr std::uint16_t kBlockId = 100;

    explicit CFAttrSubset(Hub* hub);
    ~CFAttrSubset() override;

    std::uint16_t GetBlockId() const override { return kBlockId; }

    CFAttrGroup& GetGroup() { return m_data.Group(); }
    const CFAttrGroup& GetGroup() const { return m_data.Group(); }
    bool ReadSucceeded() const { return m_readOk != 0; }
    void SetReadSucceeded(bool ok) { m_readOk = ok ? 1 : 0; }

    // Empties the group and sets the read-succeeded flag.
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return 2; }
    std::size_t GetStoredSize() const override { return m_data.GetStoredSize(); }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    std::uint16_t m_readOk = 1;
    CFAttrSubsetData m_data;
};
