#pragma once
// AssignmentData: the part of a table row through which its owning table assigns
// rows to one report at a time. The two bytes belong to the table the row sits
// in, not to the row's data: a copied row starts with the defaults, and assigning
// another row's data leaves them as they are.

#include <cstdint>

class AssignmentData {
public:
    AssignmentData() = default;
    AssignmentData(const AssignmentData&) {}
    AssignmentData& operator=(const AssignmentData&) { return *this; }
    virtual ~AssignmentData();

    // Whether the row belongs to the report the table currently assigns to.
    virtual bool IsAssigned() const = 0;

    std::uint8_t GetCurrentReportIndex() const { return currentReportIndex; }
    void SetCurrentReportIndex(std::uint8_t index) { currentReportIndex = index; }
    // Set by the owning table in every row; the row only keeps it.
    std::uint8_t GetAssignmentFlag() const { return assignmentFlag; }
    void SetAssignmentFlag(std::uint8_t flag) { assignmentFlag = flag; }

protected:
    std::uint8_t currentReportIndex = 0;
    std::uint8_t assignmentFlag = 1;
};
