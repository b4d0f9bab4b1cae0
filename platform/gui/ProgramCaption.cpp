#include "platform/gui/ProgramCaption.h"

#include <QGuiApplication>

namespace platform {
namespace {

QString& Caption()
{
    static QString caption;
    return caption;
}

}  // namespace

void SetProgramCaption(const QString& caption)
{
    Caption() = caption;
    // An empty display name (not an unset one) keeps the platform from appending a name.
    QGuiApplication::setApplicationDisplayName(QString(""));
}

QString ProgramCaption()
{
    return Caption().isEmpty() ? QGuiApplication::applicationName() : Caption();
}

}  // namespace platform
