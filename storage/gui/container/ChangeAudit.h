#pragma once
// The change record that the audit rule asks for when a sample is saved: the document's
// description as it was opened is compared with its description now, and every changed,
// removed and added value becomes one line, under the headings (labels) of the groups it
// lies in, each heading written once and indented by two blanks per level.

#include "core/text/Str.h"

struct SDescriptionNode;

// The lines, each ending with CR LF; empty when nothing changed.
CStr DescribeChanges(const SDescriptionNode& oldTree, const SDescriptionNode& newTree);
