#pragma once
// CVXBaseColumnInfo: what a grid field knows of one of its columns beyond the grid itself: the
// header title and the message shown while a cell of the column has the focus, and, for
// typed columns, the number formatter of its cells. At most one per column; the grid field
// owns them.

#include "core/text/Str.h"

class CBaseFormatter;

class CVXBaseColumnInfo {
public:
    CVXBaseColumnInfo(int column, const CStr& title, const CStr& message);
    virtual ~CVXBaseColumnInfo();
    CVXBaseColumnInfo(const CVXBaseColumnInfo&) = delete;
    CVXBaseColumnInfo& operator=(const CVXBaseColumnInfo&) = delete;

    // The header cell's text; the title in the base.
    virtual CStr GetHeaderText() const;
    // The message of the column's cells; the message text in the base.
    virtual CStr GetMessageText() const;
    // The number formatter of the column's cells; none in the base.
    virtual const CBaseFormatter* GetFormatter() const;

    int GetColumn() const { return m_column; }
    const CStr& GetTitle() const { return m_title; }
    const CStr& GetMessage() const { return m_message; }
    // Typed headers show the pore-dimension unit in place of "%BJHDim" while this is on.
    bool GetPoreDimension() const { return m_poreDimension; }
    void SetPoreDimension(bool on) { m_poreDimension = on; }

private:
    int m_column;
    CStr m_title;
    CStr m_message;
    bool m_poreDimension = false;
};
