#pragma once

#include <string_view>

/// Why a connection ended or never began. The relay sends the number as it hangs up.
enum class DisconnectCause {
    Closed = 0, ///< The other side hung up.
    Timeout = 1,
    UnknownHost = 2,
    NoNetwork = 3,
    WrongVersion = 4, ///< The relay speaks another version of the wire format.
    TooManyFromAddress = 5,
    MessageTooLarge = 6,
    TooManyMessages = 7,
    ServerFull = 32757,
};

constexpr std::string_view ToString(DisconnectCause cause) {
    switch (cause) {
    case DisconnectCause::Closed:
        return "Closed";
    case DisconnectCause::Timeout:
        return "Timeout";
    case DisconnectCause::UnknownHost:
        return "UnknownHost";
    case DisconnectCause::NoNetwork:
        return "NoNetwork";
    case DisconnectCause::WrongVersion:
        return "WrongVersion";
    case DisconnectCause::TooManyFromAddress:
        return "TooManyFromAddress";
    case DisconnectCause::MessageTooLarge:
        return "MessageTooLarge";
    case DisconnectCause::TooManyMessages:
        return "TooManyMessages";
    case DisconnectCause::ServerFull:
        return "ServerFull";
    }
    return "Unknown";
}
