/*
 * Measures the round trip of one ICMP echo to an IPv4 address. Start runs the blocking Run on a
 * detached thread and the caller polls the shared state for the result. Run opens a socket, sends
 * a checksummed request and reads packets until its own reply arrives or the deadline passes;
 * every failure gives -1.
 */
#include "services/IcmpEcho.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <thread>

namespace korv::services {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint16_t ECHO_SEQUENCE = 1;

// Adds the bytes up as big-endian 16-bit words, an odd last byte being the high half of a word,
// and returns the complement in network order. For type 8, identifier 0x1234, sequence 1 and zero
// data the sum is 0x1A35 and the checksum 0xE5CA.
std::uint16_t Checksum(const unsigned char* bytes, std::size_t length) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < length; i += 2)
        sum += static_cast<std::uint32_t>(bytes[i] << 8 | bytes[i + 1]);
    if (length % 2)
        sum += static_cast<std::uint32_t>(bytes[length - 1] << 8);
    // Carries are folded back until none is left; one pass may not do: 0x1FFFF becomes 0x10000,
    // then 1.
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return htons(static_cast<std::uint16_t>(~sum));
}

/// A socket that closes itself.
struct Socket {
    int fd = -1;
    bool raw = false;
    ~Socket() {
        if (fd >= 0)
            ::close(fd);
    }
};

/// The unprivileged datagram socket where the system grants it, else a raw one where the
/// process may open it; neither leaves fd at -1.
void Open(Socket& socket) {
    socket.fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (socket.fd >= 0)
        return;
    socket.fd = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
    socket.raw = socket.fd >= 0;
}

/// True when the bytes are the answer to our echo. A datagram socket hands over the ICMP message
/// alone and matches the identifier itself; a raw one sees every ICMP packet behind its IP header.
bool IsOurReply(const unsigned char* bytes, ssize_t length, const Socket& socket, std::uint16_t identifier) {
    if (socket.raw) {
        if (length < static_cast<ssize_t>(sizeof(ip)))
            return false;
        // The low four bits of the first byte give the IP header length in 32-bit words: 0x45
        // means 5 * 4 = 20 bytes, with the ICMP message right behind.
        const std::size_t header = static_cast<std::size_t>(bytes[0] & 0x0F) * 4;
        bytes += header;
        length -= static_cast<ssize_t>(header);
    }
    if (length < static_cast<ssize_t>(sizeof(icmphdr)))
        return false;
    icmphdr reply{};
    std::memcpy(&reply, bytes, sizeof reply);
    if (reply.type != ICMP_ECHOREPLY || ntohs(reply.un.echo.sequence) != ECHO_SEQUENCE)
        return false;
    // The identifier is compared only on a raw socket, since a datagram socket may send with an
    // identifier of the system's choosing.
    return !socket.raw || ntohs(reply.un.echo.id) == identifier;
}

}  // namespace

std::shared_ptr<IcmpEcho> IcmpEcho::Start(const std::string& address, int waitMilliseconds) {
    auto echo = std::make_shared<IcmpEcho>();
    // The thread captures the state and a copy of the address, not the echo, so both outlive a
    // dropped echo.
    std::thread([state = echo->state_, address, waitMilliseconds] {
        state->time = Run(address, waitMilliseconds);
        // Set after the time, so whoever sees done also sees the final time.
        state->done = true;
    }).detach();
    return echo;
}

int IcmpEcho::Run(const std::string& address, int waitMilliseconds) {
    sockaddr_in target{};
    target.sin_family = AF_INET;
    if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1)
        return -1;
    Socket socket;
    Open(socket);
    if (socket.fd < 0)
        return -1;

    const auto identifier = static_cast<std::uint16_t>(::getpid() & 0xFFFF);
    std::array<unsigned char, sizeof(icmphdr) + 8> packet{};
    icmphdr request{};
    request.type = ICMP_ECHO;
    request.un.echo.id = htons(identifier);
    request.un.echo.sequence = htons(ECHO_SEQUENCE);
    std::memcpy(packet.data(), &request, sizeof request);
    // Computed while the checksum field is still zero, as the protocol requires; the header is
    // then copied again with the result in it.
    request.checksum = Checksum(packet.data(), packet.size());
    std::memcpy(packet.data(), &request, sizeof request);

    const auto sent = Clock::now();
    if (::sendto(socket.fd, packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&target),
                 sizeof target) < 0)
        return -1;
    const auto deadline = sent + std::chrono::milliseconds(waitMilliseconds);
    std::array<unsigned char, 1500> answer{};
    for (auto now = Clock::now(); now < deadline; now = Clock::now()) {
        pollfd waiting{.fd = socket.fd, .events = POLLIN, .revents = 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        // The remaining time is cut to whole milliseconds, so one is added: with 0.4 left, poll
        // would otherwise get 0 and spin. A timeout or error returns to the deadline check.
        if (::poll(&waiting, 1, static_cast<int>(left) + 1) <= 0)
            continue;
        const ssize_t length = ::recv(socket.fd, answer.data(), answer.size(), 0);
        // Other packets are ignored and the wait goes on with what is left of the same deadline.
        if (length > 0 && IsOurReply(answer.data(), length, socket, identifier))
            return static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count());
    }
    return -1;
}

}  // namespace korv::services
