#pragma once
// A port's sample file as the status views write it in a place of a given width.

#include <QFontMetrics>

#include "core/text/Str.h"

// The whole path when it fits the width, else the path shortened in its middle (the
// file's name kept) to the longest that fits: never a path cut off at the place's edge.
CStr FittedSamplePath(const QFontMetrics& metrics, int width, const CStr& path);
