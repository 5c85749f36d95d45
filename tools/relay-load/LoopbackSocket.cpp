#include "LoopbackSocket.h"

#include <netinet/in.h>

#include <stdexcept>

int BoundSocket(std::uint32_t host) {
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(host)}};
    if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot bind a socket to a loopback address");
    return socket;
}

void SendTo(int socket, Wire::Address to, Wire::ByteView datagram) {
    const sockaddr_in native{
        .sin_family = AF_INET, .sin_port = htons(std::uint16_t(to.Port)), .sin_addr = {htonl(to.Host)}};
    sendto(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&native), sizeof native);
}
