/*
 * Supplies the defaults for a column without a number type: the stored title and message
 * unchanged, and a null formatter that callers must expect.
 */
#include "ui/fields/grid/VXBaseColumnInfo.h"

CVXBaseColumnInfo::CVXBaseColumnInfo(int column, const CStr& title, const CStr& message)
    : m_column(column), m_title(title), m_message(message) {}

CVXBaseColumnInfo::~CVXBaseColumnInfo() = default;

CStr CVXBaseColumnInfo::GetHeaderText() const { return m_title; }

CStr CVXBaseColumnInfo::GetMessageText() const { return m_message; }

const CBaseFormatter* CVXBaseColumnInfo::GetFormatter() const { return nullptr; }
