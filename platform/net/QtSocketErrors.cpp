/*
 * Maps Qt's socket errors to the program's own numbers, so that callers need not know Qt's
 * enumeration.
 */
#include "platform/net/QtSocketErrors.h"

#include "platform/net/SocketErrors.h"

namespace platform::net {

int ToSocketError(QAbstractSocket::SocketError error) {
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return kErrConnectionRefused;
    // Here an orderly close by the peer counts as a reset too; a caller that wants to tell it
    // apart must look at the Qt error first.
    case QAbstractSocket::RemoteHostClosedError: return kErrConnectionReset;
    case QAbstractSocket::HostNotFoundError: return kErrHostNotFound;
    case QAbstractSocket::SocketAccessError: return kErrAccess;
    case QAbstractSocket::SocketResourceError: return kErrNoBuffers;
    case QAbstractSocket::SocketTimeoutError: return kErrTimedOut;
    case QAbstractSocket::DatagramTooLargeError: return kErrMessageSize;
    case QAbstractSocket::NetworkError: return kErrNetworkUnreachable;
    case QAbstractSocket::AddressInUseError: return kErrAddressInUse;
    case QAbstractSocket::SocketAddressNotAvailableError: return kErrAddressNotAvailable;
    case QAbstractSocket::TemporaryError: return kErrWouldBlock;
    // Errors without a case above, such as UnknownSocketError, end up here.
    default: return kErrInvalidArgument;
    }
}

} // namespace platform::net
