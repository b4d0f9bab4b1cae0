#pragma once
// The identity every stored report record part begins with: a 16-bit tag and the
// version this program writes. Readers keep the second word as the version read and
// never compare the tag, so records of other versions load as well.

#include <cstdint>

class CReportVersionCtrl {
public:
    CReportVersionCtrl(std::uint16_t tag, std::uint16_t version) : m_tag(tag), m_version(version), m_versionRead(version) {}

    std::uint16_t GetTag() const { return m_tag; }
    std::uint16_t GetVersion() const { return m_version; }
    std::uint16_t GetVersionRead() const { return m_versionRead; }
    void SetVersionRead(std::uint16_t version) { m_versionRead = version; }

private:
    std::uint16_t m_tag;
    std::uint16_t m_version;
    std::uint16_t m_versionRead;
};
