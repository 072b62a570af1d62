// The coders piece by piece, host resolution and the echo's messages, and
// wake-on-LAN: the MAC-text rule, the packet, and the action sending to a
// loopback listener. Nothing here sends anywhere but 127.0.0.1: the action's
// destination is pointed at the listener before any action runs.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "HostTest.h"
#include "ReferenceBase64.h"
#include "UEntryPoints.h"
#include "UIsHostAliveActionExec.h"
#include "UOwned.h"
#include "UUtilities.h"
#include "UWakeOnLan.h"

namespace {

using nettest::RandomBytes;

// ---- Base64 piece by piece ---------------------------------------------------

TEST(Base64Pieces, EncodingInPiecesOfWholeGroupsGivesTheSameText) {
  const std::string Bytes = RandomBytes(1000, 7);
  const std::string Whole = xt::Base64Encode(Bytes);
  EXPECT_EQ(Whole, nettest::ReferenceBase64(Bytes));
  for (const size_t Piece : {3u, 6u, 999u}) {
    std::string Text(Whole.size(), '\0');
    char* Out = Text.data();
    for (size_t At = 0; At < Bytes.size(); At += Piece)
      Out = xt::Base64EncodeTo(Bytes.data() + At, std::min(Piece, Bytes.size() - At), Out);
    EXPECT_EQ(static_cast<size_t>(Out - Text.data()), Whole.size());
    EXPECT_EQ(Text, Whole) << Piece;
  }
}

// Every coder this processor can run agrees with the reference for every
// length 0-300 and every alignment of input and output within 32 bytes,
// and writes nothing past its text.
TEST(Base64Pieces, EveryCoderGivesTheSameText) {
  const std::string Bytes = RandomBytes(300 + 32, 11);
  for (const auto Coder : {xt::TBase64Coder::Plain, xt::TBase64Coder::Ssse3,
                           xt::TBase64Coder::Avx2}) {
    const int Number = static_cast<int>(Coder);
    if (!xt::Base64CanRun(Coder)) {
      std::printf("coder %d cannot run here\n", Number);
      continue;
    }
    for (size_t Size = 0; Size <= 300; ++Size) {
      for (size_t Shift = 0; Shift < 32; ++Shift) {
        const std::string_view In(Bytes.data() + Shift, Size);
        const std::string Want = nettest::ReferenceBase64(In);
        std::string Room(420 + 32, '#');
        char* const Out = Room.data() + (Shift * 7) % 32;
        ASSERT_EQ(xt::Base64EncodeWith(Coder, In.data(), Size, Out), Out + Want.size())
            << Number << ": " << Size << "/" << Shift;
        ASSERT_EQ(std::string_view(Out, Want.size()), Want) << Number << ": " << Size << "/" << Shift;
        ASSERT_EQ(Out[Want.size()], '#') << Number << ": " << Size << "/" << Shift;
      }
    }
  }
}

TEST(Base64Pieces, DecodingInAnyPiecesGivesTheSameBytes) {
  const std::string Bytes = RandomBytes(1000, 8);
  const std::vector<std::string> Texts = {
      xt::Base64Encode(Bytes), xt::Base64Encode(Bytes.substr(0, 998)),
      "Zm9v\r\nYm Fy!YQ==ignored", "Zm9vYmE", "AGE=", "Zm=9Zm9v"};
  for (const std::string& Text : Texts) {
    const std::string Whole = xt::Base64Decode(Text);
    for (const size_t Piece : {1u, 5u, 7u}) {
      xt::TBase64Decoder Decoder;
      std::string Out;
      for (size_t At = 0; At < Text.size(); At += Piece) {
        const std::string_view Part = std::string_view(Text).substr(At, Piece);
        std::string Room(xt::TBase64Decoder::OutputBound(Part.size()), '\0');
        Out.append(Room.data(), Decoder.Decode(Part, Room.data()));
      }
      EXPECT_EQ(Out, Whole) << Text.substr(0, 30) << " in pieces of " << Piece;
    }
  }
  EXPECT_EQ(xt::Base64Decode(xt::Base64Encode(Bytes)), Bytes);
  EXPECT_EQ(xt::Base64Decode("AGE="), std::string("\0a", 2));
  EXPECT_EQ(xt::Base64Decode("Zm9v\r\nYm Fy!YQ==ignored"), "foobara");
}

// A zero-terminated text is read up to its terminator and no further: each
// text ends right before a page that cannot be read, at every alignment.
TEST(Base64Pieces, ZeroEndedTextsAreNotReadPastTheirEnd) {
  const xttest::TGuardedPage Guard;
  ASSERT_NE(Guard.End(), nullptr);
  const std::string Long = xt::Base64Encode(RandomBytes(40, 9));
  for (size_t Size = 0; Size <= Long.size(); ++Size) {
    const std::string Text = Long.substr(0, Size);
    char* const At = Guard.End() - Size - 1;
    std::memcpy(At, Text.c_str(), Size + 1);
    for (const size_t Piece : {1u, 5u, 1000u}) {
      xt::TBase64Decoder Decoder;
      const char* P = At;
      std::string Out;
      char Room[1024];
      while (*P) Out.append(Room, Decoder.DecodeZeroEnded(P, Piece, Room));
      EXPECT_EQ(P, At + Size);
      EXPECT_EQ(Out, xt::Base64Decode(Text)) << Size << " in pieces of " << Piece;
    }
  }
}

// ---- Resolution and echo messages ----------------------------------------------

TEST(Ping, ResolvesDottedAddressesAndNames) {
  const xt::TWinsock Winsock;
  ASSERT_TRUE(Winsock.Started());
  const uint32_t Loopback = htonl(0x7F000001);
  EXPECT_EQ(xt::ResolveHostAddress("127.0.0.1"), Loopback);
  EXPECT_EQ(xt::ResolveHostAddress("localhost"), Loopback);
  // The broadcast address is the value that stands for "no address".
  EXPECT_EQ(xt::ResolveHostAddress("255.255.255.255"), 0xFFFFFFFFu);
  EXPECT_EQ(xt::ResolveHostAddress("nowhere.invalid"), 0xFFFFFFFFu);
}

// Only names that resolve nowhere: the broadcast address is never handed to
// the echo, not even to see it refused (its resolution is checked above).
TEST(Ping, UnknownHostsAreRaisedBeforeAnyEcho) {
  for (const char* Host : {"nowhere.invalid", "a.b.invalid"}) {
    try {
      xt::PingHost(Host, 1000);
      ADD_FAILURE() << Host;
    } catch (const std::runtime_error& Error) {
      EXPECT_EQ(std::string(Error.what()), "Unknow \"" + std::string(Host) + "\" host");
    }
  }
}

TEST(Ping, FailedEchoMessages) {
  EXPECT_EQ(xt::EchoFailureText(0), "A call to an OS function failed");
  EXPECT_EQ(xt::EchoFailureText(11010),
            "System Error.  Code: 11010.\r\n" + xt::SystemErrorText(11010));
  EXPECT_EQ(xt::EchoFailureText(0x80004005u),
            "System Error.  Code: -2147467259.\r\n" + xt::SystemErrorText(0x80004005u));
}

// ---- Wake-on-LAN -----------------------------------------------------------------

using Mac = xt::TMacAddress;

TEST(WakeOnLan, MacTextRule) {
  const Mac Want = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
  const std::vector<std::pair<const char*, Mac>> Good = {
      {"00-1A-2B-3C-4D-5E", Want},
      {"00:1a:2b:3c:4d:5e", Want},
      {"00.1A.2b.3C.4d.5E", Want},
      {" \t00-1A-2B-3C-4D-5E\r\n ", Want},
      {"00x1Ay2Bz3C 4D-5E", Want},
      {"GG-1A-2B-3C-4D-5E", Want},
      {"ff-1A- B-3C-4D-5E", {0xFF, 0x1A, 0x00, 0x3C, 0x4D, 0x5E}},
      {"FF-FF-FF-FF-FF-Fg", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}}};
  for (const auto& [Text, Expected] : Good) {
    Mac Got{};
    EXPECT_TRUE(xt::ParseMacText(Text, Got)) << Text;
    EXPECT_EQ(Got, Expected) << Text;
  }
  for (const char* Bad : {"", "001A2B3C4D5E", "00-1A-2B-3C-4D-5E-", "00-1A-2B-3C-4D-5",
                          "00-1A-2B-3C-4D-5E-6F"}) {
    Mac Got{};
    EXPECT_FALSE(xt::ParseMacText(Bad, Got)) << Bad;
  }
}

std::string PacketFor(const Mac& Address) {
  std::string Packet(6, '\xFF');
  for (int Copy = 0; Copy < 16; ++Copy)
    for (const uint8_t Byte : Address) Packet += static_cast<char>(Byte);
  return Packet;
}

TEST(WakeOnLan, PacketIsSixFFThenTheAddressSixteenTimes) {
  const Mac Address = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB};
  const xt::TMagicPacket Packet = xt::BuildMagicPacket(Address);
  EXPECT_EQ(std::string(Packet.begin(), Packet.end()), PacketFor(Address));
  EXPECT_EQ(PacketFor(Address).size(), 102u);
}

// A UDP socket on 127.0.0.1 and a port of the system's choosing.
class Listener {
 public:
  Listener() {
    Socket.Reset(socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP));
    sockaddr_in At{};
    At.sin_family = AF_INET;
    At.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(Socket.Get(), reinterpret_cast<sockaddr*>(&At), sizeof At);
    int Size = sizeof At;
    getsockname(Socket.Get(), reinterpret_cast<sockaddr*>(&At), &Size);
    Port = ntohs(At.sin_port);
    // A lost datagram fails the test instead of hanging it.
    const DWORD Wait = 10000;
    setsockopt(Socket.Get(), SOL_SOCKET, SO_RCVTIMEO,
               reinterpret_cast<const char*>(&Wait), sizeof Wait);
  }
  // The next datagram, whole ("" when none came).
  std::string Next() {
    char Buffer[512];
    const int Got = recv(Socket.Get(), Buffer, sizeof Buffer, 0);
    return Got > 0 ? std::string(Buffer, Got) : std::string();
  }
  uint16_t Port = 0;

 private:
  xt::TWinsock Winsock;
  xt::TSocket Socket;
};

TEST(WakeOnLan, WakeSendsOneDatagramOfTheMagicPacket) {
  Listener L;
  ASSERT_NE(L.Port, 0);
  xt::TWakeOnLan::Wake("  00:1a:2b:3c:4d:5e ", L.Port, "127.0.0.1");
  const std::string Got = L.Next();
  EXPECT_EQ(Got.size(), 102u);
  EXPECT_EQ(Got, PacketFor({0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}));
}

// The action through the plug-in's own dispatcher, this program playing the
// host behind the callback table.
std::vector<std::pair<std::string, std::string>> Sets;
void XT_HOSTCALL RecordSet(xt::PChar Name, xt::PChar Value) { Sets.emplace_back(Name, Value); }

class WakeOnLanAction : public testing::Test {
 protected:
  void SetUp() override {
    // First of all: the action sends nowhere but to the listener.
    EXPECT_STREQ(xt::WakeOnLanDestination, xt::kLimitedBroadcast);
    xt::WakeOnLanDestination = "127.0.0.1";
    xt::SetVarProc = &RecordSet;
  }
  void TearDown() override {
    xt::SetVarProc = nullptr;
    xt::WakeOnLanDestination = xt::kLimitedBroadcast;
  }
  bool Run(const std::string& MacText, const std::string& Port) {
    Sets.clear();
    xt::PChar Params[] = {MacText.c_str(), Port.c_str(), "Woken"};
    return tlExecAction(70, Params) != 0;
  }
  using Written = std::vector<std::pair<std::string, std::string>>;
};

TEST_F(WakeOnLanAction, SendsToTheLow16BitsOfThePort) {
  Listener L;
  ASSERT_NE(L.Port, 0);
  char Hex[16];
  std::snprintf(Hex, sizeof Hex, "$%X", L.Port);
  const std::vector<std::pair<std::string, std::string>> Cases = {
      {"00-1A-2B-3C-4D-5E", std::to_string(L.Port)},
      {"00-1A-2B-3C-4D-5E", std::to_string(L.Port + 65536)},
      {"00-1A-2B-3C-4D-5E", std::to_string(L.Port - 65536)},
      {"00-1A-2B-3C-4D-5E", Hex},
      {"GG-1A-2B-3C-4D-5E", std::to_string(L.Port)}};
  for (const auto& [MacText, Port] : Cases) {
    EXPECT_TRUE(Run(MacText, Port)) << Port;
    EXPECT_EQ(Sets, (Written{{"Woken", "True"}})) << Port;
    EXPECT_EQ(L.Next(), PacketFor({0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E})) << Port;
  }
}

TEST_F(WakeOnLanAction, BadArgumentsAndFailedSends) {
  Listener L;
  const std::string Port = std::to_string(L.Port);
  for (const char* BadPort : {"", "q9", "9 ", "65536.0", "$"}) {
    EXPECT_FALSE(Run("00-1A-2B-3C-4D-5E", BadPort)) << BadPort;
    EXPECT_EQ(Sets, (Written{{"LastError", "Invalid \"xtWakeOnLan\" action arguments"},
                             {"Woken", "False"}}));
  }
  for (const char* BadMac : {"001A2B3C4D5E", "00-1A-2B-3C-4D-5E-", ""}) {
    EXPECT_FALSE(Run(BadMac, Port)) << BadMac;
    EXPECT_EQ(Sets, (Written{{"LastError", "The MAC address appear invalid."},
                             {"Woken", "False"}}));
  }
  // Port 0 (65536 too) cannot be sent to: the socket layer's error.
  EXPECT_FALSE(Run("00-1A-2B-3C-4D-5E", "65536"));
  ASSERT_EQ(Sets.size(), 2u);
  EXPECT_EQ(Sets[0].first, "LastError");
  EXPECT_EQ(Sets[0].second, "Socket error 10022: " + xt::SystemErrorText(WSAEINVAL));
  EXPECT_EQ(Sets[1], (std::pair<std::string, std::string>{"Woken", "False"}));
  // None of the failures sent anything: the first datagram is the next good one.
  EXPECT_TRUE(Run("01-01-01-01-01-01", Port));
  EXPECT_EQ(L.Next(), PacketFor({1, 1, 1, 1, 1, 1}));
}

}  // namespace
