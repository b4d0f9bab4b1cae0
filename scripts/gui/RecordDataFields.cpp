/*
 * Puts a recording's name and channel flags on a dialog. The fields point into the data, so it has
 * to outlive them.
 */
#include "scripts/gui/RecordDataFields.h"

#include <memory>

#include "scripts/editing/RecordData.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/views/VXBaseView.h"

namespace {
// The character filter of printable characters.
constexpr std::uint32_t kPrintableFilter = 32;
// The longest name: older bodies held it in 64 ANSI bytes.
constexpr int kNameLength = 64;
}  // namespace

CVXCheckField* AddChannelCheckField(CVXBaseView& dialog, CScrAnlRecordData& data, int controlId, int channel)
{
    // Keeps the field from pointing outside the flags; such a channel gets no box and null comes
    // back.
    if (channel < 0 || channel >= static_cast<int>(data.flags.size()))
        return nullptr;
    return dialog.AddField(std::make_unique<CVXCheckField>(controlId, &data.flags[static_cast<std::size_t>(channel)]));
}

void AddRecordDataFields(CVXBaseView& dialog, CScrAnlRecordData& data, int nameId, int firstCheckId, int count)
{
    dialog.AddField(std::make_unique<CVXTextEditField>(nameId, &data.name, kNameLength, kPrintableFilter, 0, 0));
    const int channels = count == 0 ? data.GetChannelCount() : count;
    for (int i = 0; i < channels; ++i) {
        // A skipped channel leaves a gap and does not move the later ids up: from 15005, channel 3
        // is on 15008 even if channel 2 has no box.
        if (data.GetChannelNumber(i) != -1)
            AddChannelCheckField(dialog, data, firstCheckId + i, i);
    }
}
