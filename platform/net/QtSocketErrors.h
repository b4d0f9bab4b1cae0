#pragma once
// Qt's socket errors in the program's socket error numbers (SocketErrors.h).

#include <QAbstractSocket>

namespace platform::net {

int ToSocketError(QAbstractSocket::SocketError error);

} // namespace platform::net
