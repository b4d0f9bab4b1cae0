#pragma once
// AssignmentTable: the interface through which one report's exclusions are read
// and set row by row. The table assigns its rows to the report at the current
// index; each row answers through its AssignmentData part.

#include <cstdint>

class AssignmentData;

class AssignmentTable {
public:
    virtual ~AssignmentTable();

    // The row's assignment part, or the default row's for an index past the end.
    virtual AssignmentData& GetAssignment(std::uint16_t index) = 0;
    virtual void SetCurrentIndex(std::uint16_t index) { m_currentIndex = index; }
    virtual std::uint16_t GetAssignmentCount() const = 0;

    std::uint16_t GetCurrentIndex() const { return m_currentIndex; }
    std::uint8_t GetTableAssignmentFlag() const { return m_assignmentFlag; }

protected:
    std::uint16_t m_currentIndex = 0;
    std::uint8_t m_assignmentFlag = 1;
};
