#pragma once
// The fields of a recording's data on a step dialog: the name and the channel check
// boxes, each bound to the data's members.

class CScrAnlRecordData;
class CVXBaseView;
class CVXCheckField;

// A check box on the control bound to the channel's flag; null when the dialog has the
// control id already.
CVXCheckField* AddChannelCheckField(CVXBaseView& dialog, CScrAnlRecordData& data, int controlId, int channel);
// The name's text field (printable characters), then a check box first + i for every
// channel i below count (0: all) that the step can record.
void AddRecordDataFields(CVXBaseView& dialog, CScrAnlRecordData& data, int nameId, int firstCheckId, int count);
