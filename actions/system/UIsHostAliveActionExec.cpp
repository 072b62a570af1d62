#include "UIsHostAliveActionExec.h"

#include <winsock2.h>
#include <windows.h>

#include <cstring>
#include <stdexcept>

#include "UActions.h"
#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

namespace {

// The echo's payload: "pingpong" four times, no terminator.
constexpr char kPayload[] = "pingpongpingpongpingpongpingpong";
constexpr WORD kPayloadSize = sizeof kPayload - 1;
static_assert(kPayloadSize == 32);

}  // namespace

uint32_t ResolveHostAddress(const std::string& Host) {
  const uint32_t Dotted = inet_addr(Host.c_str());
  if (Dotted != INADDR_NONE) return Dotted;
  const hostent* Entry = gethostbyname(Host.c_str());
  if (Entry && Entry->h_addrtype == AF_INET && Entry->h_length == 4 &&
      Entry->h_addr_list && Entry->h_addr_list[0]) {
    uint32_t Address;
    std::memcpy(&Address, Entry->h_addr_list[0], sizeof Address);
    return Address;
  }
  return INADDR_NONE;
}

std::string EchoFailureText(uint32_t Code) {
  if (Code == 0) return "A call to an OS function failed";
  // The code as a signed number, as the system's own wording gives it.
  return "System Error.  Code: " + std::to_string(static_cast<int32_t>(Code)) + ".\r\n" +
         SystemErrorText(Code);
}

int32_t PingHost(const std::string& Host, uint32_t TimeoutMs) {
  int32_t Result = -1;
  IP_OPTION_INFORMATION Options{};
  Options.Ttl = 255;
  Options.Tos = 1;

  const TWinsock Winsock(MAKEWORD(2, 0));
  if (!Winsock.Started()) throw std::runtime_error("WinSock startup error");
  const uint32_t Address = ResolveHostAddress(Host);
  if (Address == INADDR_NONE)
    throw std::runtime_error(FormatText("Unknow \"%s\" host", {Host}));

  const TIcmpHandle Icmp(IcmpCreateFile());
  if (!Icmp) return Result;
  // One reply record with the echoed payload, and the 8 bytes more the
  // system wants for an ICMP error message.
  alignas(ICMP_ECHO_REPLY) unsigned char Reply[sizeof(ICMP_ECHO_REPLY) + kPayloadSize + 8] = {};
  char Payload[kPayloadSize];
  std::memcpy(Payload, kPayload, kPayloadSize);
  if (IcmpSendEcho(Icmp.Get(), Address, Payload, kPayloadSize, &Options, Reply,
                   sizeof Reply, TimeoutMs) == 0)
    throw std::runtime_error(EchoFailureText(GetLastError()));
  ICMP_ECHO_REPLY First;
  std::memcpy(&First, Reply, sizeof First);
  if (First.Status == IP_SUCCESS) Result = static_cast<int32_t>(First.RoundTripTime);
  return Result;
}

// Pings the host once and writes the round-trip milliseconds, or "-1".
// A time-out that is no integer text, or is negative (the system would
// take it for a wait of weeks), is a bad argument.
bool IsHostAliveActionExec(PChar Host, PChar Timeout, PChar ResultVar) {
  int32_t Milliseconds = 0;
  if (!TryParseIntegerText(Timeout, Milliseconds) || Milliseconds < 0) {
    SetLastErrorText(InvalidArgumentsText("xtIsHostAlive"));
    return false;
  }
  std::string Answer;
  try {
    Answer = std::to_string(PingHost(Host, static_cast<uint32_t>(Milliseconds)));
  } catch (const std::exception& Error) {
    SetLastErrorText(CaughtErrorText(Error));
    Answer = SFalse;
  }
  SetHostVariable(ResultVar, Answer);
  return true;
}

}  // namespace xt
