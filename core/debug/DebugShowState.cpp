/*
 * Collects pointers to live items in one registry and turns their state into a text report. Items
 * enter from their base constructor and leave from their base destructor, so those made before
 * Create stay out of it. OnShowStatus builds the report once, then sends the same text to both
 * outputs.
 */
#include "core/debug/DebugShowState.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string_view>

#include "core/log/LogMessage.h"
#include "core/text/Str.h"
#include "platform/DebugOutput.h"

namespace {

std::unique_ptr<CDebugShowState>& DebugShowStateInstance() {
    static std::unique_ptr<CDebugShowState> registry;
    return registry;
}

}  // namespace

CDebugShowStateItem::CDebugShowStateItem() {
    if (CDebugShowState* registry = CDebugShowState::Get()) registry->Add(this);
}

CDebugShowStateItem::CDebugShowStateItem(const CDebugShowStateItem&) : CDebugShowStateItem() {}

CDebugShowStateItem::~CDebugShowStateItem() {
    if (CDebugShowState* registry = CDebugShowState::Get()) registry->Remove(this);
}

bool CDebugShowState::Create() {
    if (DebugShowStateInstance()) return false;
    DebugShowStateInstance() = std::make_unique<CDebugShowState>();
    return true;
}

void CDebugShowState::Destroy() { DebugShowStateInstance().reset(); }

CDebugShowState* CDebugShowState::Get() { return DebugShowStateInstance().get(); }

void CDebugShowState::Add(CDebugShowStateItem* item) {
    // When the array is full the item is left out without notice; its destructor later finds
    // nothing to remove.
    if (m_count < kMaxItems) m_items[m_count++] = item;
}

void CDebugShowState::Remove(const CDebugShowStateItem* item) {
    auto* end = m_items + m_count;
    auto* found = std::find(m_items, end, item);
    if (found == end) return;
    // Closes the gap so registration order holds: removing B from A, B, C moves C to slot 1, and
    // slot 2 becomes null with a count of 2.
    std::copy(found + 1, end, found);
    m_items[--m_count] = nullptr;
}

const CDebugShowStateItem* CDebugShowState::GetItem(int index) const {
    return index >= 0 && index < m_count ? m_items[index] : nullptr;
}

std::string CDebugShowState::BuildReport() const {
    std::ostringstream report;
    report << "CDebugShowState::OnShowStatus\n";
    for (int i = 0; i < m_count; ++i) {
        report << m_items[i]->GetName().ToUtf8() << '\n';
        m_items[i]->ShowState(report);
    }
    return report.str();
}

int CDebugShowState::OnShowStatus() {
    const std::string report = BuildReport();
    platform::OutputDebugText(report);
    std::string_view rest = report;
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty()) CLogMessage().Log(CStr::FromUtf8(line));
        // Steps past the newline, or takes everything when none is left; "a\n\nb" logs "a" and
        // "b", the empty line being skipped.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return 1;
}
