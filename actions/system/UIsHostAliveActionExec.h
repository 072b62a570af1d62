// Host address resolution and the ICMP echo behind xtIsHostAlive.
#pragma once

#include <cstdint>
#include <string>

namespace xt {

// The IPv4 address of a dotted address or a host name, in network byte
// order; all bits set when the host has no address. Winsock must be started.
uint32_t ResolveHostAddress(const std::string& Host);

// Sends one ICMP echo request and answers the round-trip time in
// milliseconds of the reply, or -1 when no ICMP handle opens or the reply is
// no success. Raises std::runtime_error when Winsock does not start, when
// the host has no address, and when the echo call fails (no reply in time
// among others).
int32_t PingHost(const std::string& Host, uint32_t TimeoutMs);

// The message of a failed echo call with that last-error code.
std::string EchoFailureText(uint32_t Code);

}  // namespace xt
