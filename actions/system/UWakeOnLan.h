// Wake-on-LAN: the magic packet for a network adapter's MAC address, sent as
// one UDP datagram to the limited broadcast address.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace xt {

using TMacAddress = std::array<uint8_t, 6>;
// Six bytes 0xFF, then the MAC address sixteen times.
using TMagicPacket = std::array<uint8_t, 102>;

constexpr const char* kLimitedBroadcast = "255.255.255.255";

// Reads a MAC text: without the characters of code 32 or less at its ends it
// must be 17 characters, six pairs of hexadecimal digits at 1-2, 4-5, ...,
// 16-17 with any one character between pairs. A pair that is not two
// hexadecimal digits gives the byte 0. False when the length is wrong.
bool ParseMacText(std::string_view Text, TMacAddress& Mac);

TMagicPacket BuildMagicPacket(const TMacAddress& Mac);

class TWakeOnLan {
 public:
  TWakeOnLan() = delete;
  // Sends the magic packet for MacText to Destination (a dotted IPv4
  // address) on Port, with broadcasting allowed on the socket. Raises
  // std::runtime_error when the MAC text is malformed or the send fails.
  static void Wake(std::string_view MacText, uint16_t Port,
                   const char* Destination = kLimitedBroadcast);
};

// Where xtWakeOnLan sends: the limited broadcast address. Only tests that
// link the plug-in's own code point it elsewhere (a loopback listener).
extern const char* WakeOnLanDestination;

}  // namespace xt
