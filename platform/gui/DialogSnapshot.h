#pragma once
// A picture of a dialog template as built, for a person to look over a template's layout.

#include <QImage>
#include <QString>

#include "resources/ResourceModule.h"

namespace platform {

// The template built into a fresh dialog and rendered; a null image when it cannot be built
// (error says why).
QImage RenderDialogTemplate(const res::DialogTemplate& dialogTemplate, QString* error = nullptr);

// The same, written as a PNG file; false (with error) when building or writing fails.
bool SaveDialogTemplatePng(const res::DialogTemplate& dialogTemplate, const QString& path, QString* error = nullptr);

}  // namespace platform
