/*
 * Stores a static's icon as a property beside the pixmap drawn from it, so that the icon itself
 * can be read back from the label.
 */
#include "platform/gui/StaticIcon.h"

#include <QIcon>
#include <QLabel>
#include <QVariant>

#include "platform/gui/ControlInfo.h"
#include "platform/gui/IconSide.h"
#include "resources/StyleFlags.h"

namespace platform {
namespace {

constexpr const char* kIconProperty = "vestraStaticIcon";

void ShowPicture(QLabel* label, const QIcon& icon) {
    if (icon.isNull()) {
        label->clear();
        return;
    }
    // The size is in logical pixels; at a device ratio of 2 the icon is asked for twice as many
    // pixels per side and stays sharp.
    label->setPixmap(icon.pixmap(QSize(kFullIconSide, kFullIconSide), label->devicePixelRatioF()));
}

}  // namespace

void SetStaticIcon(QWidget* control, const QIcon& icon) {
    auto* label = qobject_cast<QLabel*>(control);
    const std::uint32_t type = StyleOf(control) & res::style::SS_TYPEMASK;
    if (!label || ControlClassOf(control) != ControlClass::Static ||
        (type != res::style::SS_ICON && type != res::style::SS_BITMAP))
        return;
    // A null icon is stored too, so GetStaticIcon agrees with the cleared label.
    label->setProperty(kIconProperty, QVariant::fromValue(icon));
    ShowPicture(label, icon);
}

QIcon GetStaticIcon(const QWidget* control) {
    return control ? control->property(kIconProperty).value<QIcon>() : QIcon();
}

}  // namespace platform
