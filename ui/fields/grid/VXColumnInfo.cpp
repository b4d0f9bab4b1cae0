/*
 * Expands the placeholders of a numeric column's title and message through the column's own
 * formatter. Nothing is cached: each call starts from the stored text again, so a caller that asks
 * after a change of units gets the new labels and limits.
 */
#include "ui/fields/grid/VXColumnInfo.h"

#include "core/text/TrimmedText.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"

template <class T>
CVXColumnInfo<T>::CVXColumnInfo(const TFormatter<T>& formatter, int column, const CStr& title, const CStr& message)
    : CVXBaseColumnInfo(column, title, message), m_formatter(formatter) {}

template <class T>
CVXColumnInfo<T>::~CVXColumnInfo() = default;

template <class T>
CStr CVXColumnInfo<T>::GetHeaderText() const {
    CStr text = GetTitle();
    text.ReplaceAll(CStr(u"%Unit"), m_formatter.GetUnitsText());
    if (GetPoreDimension())
        text.ReplaceAll(CStr(u"%BJHDim"), GetBaseUnits().GetLabel(CUnitsTypeList(BJHPoreDim_T::Instance()), true));
    return text;
}

template <class T>
CStr CVXColumnInfo<T>::GetMessageText() const {
    CStr text = GetMessage();
    text.ReplaceAll(CStr(u"%Unit"), m_formatter.GetUnitsText());
    text.ReplaceAll(CStr(u"%min"), Trimmed(m_formatter.Format(m_formatter.GetMinimum())));
    text.ReplaceAll(CStr(u"%max"), Trimmed(m_formatter.Format(m_formatter.GetMaximum())));
    return text;
}

// The member bodies are visible here alone, so another T needs its own line here and in the
// header's extern list.
template class CVXColumnInfo<double>;
template class CVXColumnInfo<unsigned short>;
