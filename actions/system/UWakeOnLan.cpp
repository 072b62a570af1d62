#include "UWakeOnLan.h"

#include <winsock2.h>
#include <windows.h>

#include <stdexcept>
#include <string>

#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

const char* WakeOnLanDestination = kLimitedBroadcast;

bool ParseMacText(std::string_view Text, TMacAddress& Mac) {
  const std::string_view Mac17 = TrimBlanks(Text);
  if (Mac17.size() != 17) return false;
  for (size_t Pair = 0; Pair < Mac.size(); ++Pair) {
    const int High = HexDigitValue(Mac17[Pair * 3]);
    const int Low = HexDigitValue(Mac17[Pair * 3 + 1]);
    Mac[Pair] = High < 0 || Low < 0 ? 0 : static_cast<uint8_t>(High * 16 + Low);
  }
  return true;
}

TMagicPacket BuildMagicPacket(const TMacAddress& Mac) {
  TMagicPacket Packet;
  for (size_t I = 0; I < 6; ++I) Packet[I] = 0xFF;
  for (size_t I = 6; I < Packet.size(); ++I) Packet[I] = Mac[(I - 6) % 6];
  return Packet;
}

namespace {

[[noreturn]] void RaiseSocketError() {
  const int Code = WSAGetLastError();
  throw std::runtime_error("Socket error " + std::to_string(Code) + ": " +
                           SystemErrorText(static_cast<uint32_t>(Code)));
}

}  // namespace

void TWakeOnLan::Wake(std::string_view MacText, uint16_t Port,
                      const char* Destination) {
  TMacAddress Mac;
  if (!ParseMacText(MacText, Mac))
    throw std::runtime_error("The MAC address appear invalid.");
  const TMagicPacket Packet = BuildMagicPacket(Mac);

  const TWinsock Winsock;
  if (!Winsock.Started()) throw std::runtime_error("WinSock startup error");
  const TSocket Socket(socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP));
  if (!Socket) RaiseSocketError();
  const BOOL On = TRUE, Off = FALSE;
  if (setsockopt(Socket.Get(), SOL_SOCKET, SO_BROADCAST,
                 reinterpret_cast<const char*>(&On), sizeof On) != 0)
    RaiseSocketError();
  sockaddr_in To{};
  To.sin_family = AF_INET;
  To.sin_port = htons(Port);
  To.sin_addr.s_addr = inet_addr(Destination);
  if (sendto(Socket.Get(), reinterpret_cast<const char*>(Packet.data()),
             static_cast<int>(Packet.size()), 0, reinterpret_cast<const sockaddr*>(&To),
             sizeof To) != static_cast<int>(Packet.size()))
    RaiseSocketError();
  setsockopt(Socket.Get(), SOL_SOCKET, SO_BROADCAST,
             reinterpret_cast<const char*>(&Off), sizeof Off);
}

}  // namespace xt
