/*
 * Builds a template into a temporary dialog that is not shown, grabs it as an image and, on
 * request, writes that image as a PNG file.
 */
#include "platform/gui/DialogSnapshot.h"

#include <QDialog>
#include <QPixmap>

#include "platform/gui/DialogTemplateBuilder.h"

namespace platform {

QImage RenderDialogTemplate(const res::DialogTemplate& dialogTemplate, QString* error) {
    QDialog dialog;
    // Declared after the dialog, the instance is destroyed before it, while its host still exists.
    const auto instance = BuildDialogTemplate(dialogTemplate, &dialog, error);
    if (!instance) return QImage();
    dialog.ensurePolished();
    return dialog.grab().toImage();
}

bool SaveDialogTemplatePng(const res::DialogTemplate& dialogTemplate, const QString& path, QString* error) {
    const QImage image = RenderDialogTemplate(dialogTemplate, error);
    if (image.isNull()) return false;
    if (image.save(path, "PNG")) return true;
    if (error) *error = QStringLiteral("The picture could not be written to %1").arg(path);
    return false;
}

}  // namespace platform
