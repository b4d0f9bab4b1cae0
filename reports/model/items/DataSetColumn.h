#pragma once
// CDataSetColumn: a named column of texts or numbers in a report model, keyed by its
// 32-bit id. Table columns and graph curves show its entries; they bind to the column by
// pointer at run time and by id in the report file.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "core/text/Str.h"
#include "reports/model/items/DataSetTexts.h"
#include "reports/model/items/PackedStrings.h"
#include "reports/model/items/ReportList.h"
#include "reports/model/items/ReportVersionCtrl.h"

enum EDataSetColumnKind : std::uint32_t {
    kColumnEmpty = 0,
    kColumnStrings = 1,
    kColumnNumbers = 2,
};

class CDataSetColumn : public CReportVersionCtrl {
public:
    static constexpr std::uint16_t kTag = 0x1D07;
    static constexpr std::uint16_t kVersion = 16;

    explicit CDataSetColumn(std::uint32_t id = 0);
    virtual ~CDataSetColumn();

    virtual void Clear();  // kind 0, both vectors emptied
    virtual std::uint32_t GetId() const { return m_id; }
    virtual void SetName(const CStr& name) { m_name = name; }
    virtual const CStr& GetName() const { return m_name; }

    // Each sets the kind; switching the kind leaves the other vector as it is, but only
    // the vector of the current kind counts.
    void AppendString(const CStr& text);
    void AppendValues(const double* values, std::size_t count);
    void SetValues(const double* values, std::size_t count);  // clears, then appends
    // A strings column whose texts stay where the source keeps them. A change of a text,
    // or one appended, first copies them all into the column.
    void SetTexts(std::shared_ptr<const IDataSetTexts> texts);

    // The largest and smallest number of a numbers column (the first of equal extremes);
    // 0 for another kind or an empty column.
    double MaxValue() const;
    double MinValue() const;

    // Changes with every change of the entries, and no two columns ever share one: a
    // window that measured the entries knows from it whether to measure again.
    std::uint64_t GetRevision() const { return m_revision; }

    EDataSetColumnKind GetKind() const { return m_kind; }
    std::size_t GetCount() const;  // entries of the current kind
    // The texts (whatever the kind) packed, one buffer for all: a table of many rows reads
    // its cells here.
    std::size_t GetStringCount() const { return m_texts ? m_texts->Count() : m_strings.size(); }
    // Valid until the next call or change.
    std::u16string_view GetStringAt(std::size_t index) const
    {
        return m_texts ? m_texts->At(index) : m_strings[index];
    }
    // Replaces the index-th text; nothing past the texts.
    void SetStringAt(std::size_t index, const CStr& text);
    // The texts as a list of their own, made at the first call after a change and kept
    // until the next (small columns; it takes a text object a row more).
    const std::vector<CStr>& GetStrings() const;
    const std::vector<double>& GetNumbers() const { return m_numbers; }

    // The column record of the report file.
    void Write(std::ostream& out) const;
    // Replaces the column by the record read (its id included); false on a short or
    // failed read or an unknown kind, the stream then failed.
    bool Read(std::istream& in);

private:
    friend class CReportModel;
    void SetId(std::uint32_t id) { m_id = id; }
    void Changed();
    // The source's texts copied into the column, which keeps them from then on.
    void TakeTexts();

    EDataSetColumnKind m_kind = kColumnEmpty;
    std::uint32_t m_id;
    CStr m_name;
    CPackedStrings m_strings;
    std::shared_ptr<const IDataSetTexts> m_texts;  // the texts where the column does not keep them
    mutable std::vector<CStr> m_stringList;  // GetStrings' copy
    mutable std::uint64_t m_stringListRevision = 0;
    std::vector<double> m_numbers;
    std::uint64_t m_revision = 0;
};

using CDataSetColumnList = CPtrDList<CDataSetColumn, std::uint32_t>;
using CDataSetColumnNode = CDLinkListNode<CDataSetColumn, std::uint32_t>;
