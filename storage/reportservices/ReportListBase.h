#pragma once
// CReportListBase: a list of report types, as the file layer holds it (the prototype
// report lists that document types register with the file subsystem). The report
// subsystem derives the real list; the owning flag decides whether emptying the list
// deletes its entries.

#include <cstdint>

class CReportType;

class CReportListBase {
public:
    CReportListBase() = default;
    virtual ~CReportListBase();
    CReportListBase(const CReportListBase&) = delete;
    CReportListBase& operator=(const CReportListBase&) = delete;

    // 1: Clear deletes the entries.
    void SetOwnsEntries(std::uint16_t owns) { m_ownsEntries = owns; }
    std::uint16_t GetOwnsEntries() const { return m_ownsEntries; }

    virtual int GetCount() const = 0;
    // The entry at the index; null outside the list.
    virtual CReportType* GetItem(int index) const = 0;
    // Empties the list, deleting the entries when it owns them.
    virtual void Clear() = 0;

private:
    std::uint16_t m_ownsEntries = 0;
};
