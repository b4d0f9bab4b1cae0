#pragma once
// IReportTypeList: what the file layer does with a list of report types (CReportListBase,
// the report model's list): the report-options editor offers its entries, and the file
// subsystem keeps the prototype lists that document types register and, when the program
// ends, empties them as their owner and deletes them.

class IReportTypeEditing;

class IReportTypeList {
public:
    virtual ~IReportTypeList() = default;

    virtual int GetCount() const = 0;
    // The entry at the index; null outside the list.
    virtual IReportTypeEditing* GetAt(int index) const = 0;
    // Whether emptying the list deletes its entries.
    virtual void SetOwning(bool owns) = 0;
    // Empties the list, deleting the entries when it owns them.
    virtual void Clear() = 0;
};
