/*
 * Tells which kind of report an output item holds and treats several output lists as one numbered
 * sequence. UDROutputCount and UDROutputAt skip null lists alike, so an index below the count
 * reaches an item; UDROutputDisplayName relies on this to compare titles across the lists.
 */
#include "scripting/udr/UDROutput.h"

#include "scripting/controls/UDRControlSet.h"

#include <boost/format.hpp>

int SUDROutputItem::Kind() const {
    if (text)
        return 0;
    if (graph)
        return 1;
    if (table)
        return 2;
    if (summary)
        return 3;
    return 4;
}

CStr SUDROutputItem::Title() const {
    switch (Kind()) {
    case 0: return text->title;
    case 1: return graph->title;
    case 2: return table->title;
    case 3: return summary->title;
    default: return CStr();
    }
}

int UDROutputCount(UDROutputLists lists) {
    int count = 0;
    for (const auto& list : lists)
        if (list)
            count += static_cast<int>(list->Items().size());
    return count;
}

SUDROutputItem UDROutputAt(UDROutputLists lists, int n) {
    if (n < 0)
        return {};
    for (const auto& list : lists) {
        if (!list)
            continue;
        const int size = static_cast<int>(list->Items().size());
        if (n < size)
            return list->Items()[n];
        // Makes n relative to the next list: with lists of 2 and 3 items, n = 3 becomes 1, the
        // second item of the second list.
        n -= size;
    }
    return {};
}

// With a graph, a table and a graph all titled "A", the table gets the title and its kind, while
// the last graph also gets ordinal 2.
CStr UDROutputDisplayName(UDROutputLists lists, int n) {
    const SUDROutputItem wanted = UDROutputAt(lists, n);
    const CStr title = wanted.Title();
    const int kind = wanted.Kind();
    int sameTitle = 0;
    int sameKind = 0;
    int ordinal = 0;
    const int count = UDROutputCount(lists);
    for (int i = 0; i < count; ++i) {
        const SUDROutputItem item = UDROutputAt(lists, i);
        if (item.Title() != title)
            continue;
        ++sameTitle;
        if (item.Kind() == kind)
            ++sameKind;
        // Taken after the increment above, so ordinals start at 1.
        if (i == n)
            ordinal = sameKind;
    }
    if (sameTitle == 1)
        return title;
    CStr kindText;
    if (kind == 1)
        kindText = CStr(3041u);
    else if (kind == 2)
        kindText = CStr(2099u);
    else if (kind == 3)
        kindText = CStr(33500u);  // 2667 holds another text here
    if (sameKind == 1)
        return CStr(boost::wformat(L"%s (%s)") % title.ToWide() % kindText.ToWide());
    return CStr(boost::wformat(L"%s (%s %d)") % title.ToWide() % kindText.ToWide() % ordinal);
}

CUDRSubReport::CUDRSubReport()
    : m_firstControls(std::make_shared<SUDRControlSet>()), m_secondControls(std::make_shared<SUDRControlSet>())
{
}

CUDRSubReport::~CUDRSubReport() = default;
