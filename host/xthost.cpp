// xthost: runs a Tomelight plug-in outside Tomelight.
//   xthost list [PLUGIN]
//   xthost run [--plugin PLUGIN] [--set NAME=VALUE]... [--subroutines A,B,...]
//              [--raise CALLBACK [--raise-code HEX] [--raise-parameters A,B]
//               [--raise-on N] [--raise-after-work]] ACTION [ARG...]
#include <objbase.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "TomeHost.h"

namespace {

const char* const kUsage =
    "usage:\n"
    "  xthost list [PLUGIN]\n"
    "      Loads the plug-in as Tomelight does and prints its title, author,\n"
    "      hint, and every category with its actions (number, name, kinds).\n"
    "  xthost run [--plugin PLUGIN] [--set NAME=VALUE]... [--subroutines A,B]\n"
    "             [--raise CALLBACK [--raise-code HEX] [--raise-parameters A,B]\n"
    "              [--raise-on N] [--raise-after-work]] ACTION [ARG...]\n"
    "      Runs one action, named (\"xtTrimStr\" or \"TrimStr\") or numbered,\n"
    "      with the ARGs as its parameter texts. Prints the answer, every\n"
    "      variable the action wrote and every script line it sent, in order.\n"
    "      --set gives a publication variable a value first; --subroutines\n"
    "      gives the publication's subroutine names.\n"
    "      --raise CALLBACK makes one host callback raise a structured\n"
    "      exception, as a native host reports an error, and the host catches\n"
    "      it around its call of the plug-in (registration included).\n"
    "      CALLBACK is add-action, get-variable, set-variable, script-line or\n"
    "      interface-access. --raise-code gives the exception code (hex,\n"
    "      default E0484F53), --raise-parameters its parameters (hex, up to\n"
    "      15), --raise-on N raises at the Nth call of that callback within\n"
    "      one call of the plug-in (default 1), --raise-after-work raises\n"
    "      after the callback did its work (filled the slot, wrote the\n"
    "      variable, ran the line). What the host caught is printed as\n"
    "      \"caught: code C flags F parameters P...\".\n"
    "      Exit status: 0 when the action answers true, 1 when false, 3 when\n"
    "      the host caught an exception.\n"
    "PLUGIN defaults to xtUtilR.tlp beside this program. Exit status 2 means\n"
    "a usage or load error.\n";

int UsageError(const std::string& Message) {
  std::fprintf(stderr, "xthost: %s\n%s", Message.c_str(), kUsage);
  return 2;
}

const char* KindName(uint8_t Kind) {
  switch (Kind) {
    case 1: return "text";
    case 3: return "number";
    case 6: return "result";
    default: return "?";
  }
}

std::string Quoted(const std::string& Text) {
  std::string Out = "\"";
  for (char C : Text) {
    if (C == '\r') Out += "\\r";
    else if (C == '\n') Out += "\\n";
    else if (C == '"' || C == '\\') Out += std::string("\\") + C;
    else Out += C;
  }
  return Out + "\"";
}

int List(const std::string& Plugin) {
  xthost::TomeHost Host;
  std::string Error;
  if (!Host.Start(Plugin, &Error)) {
    std::fprintf(stderr, "xthost: %s\n", Error.c_str());
    return 2;
  }
  std::printf("Title:  %s\nAuthor: %s\nHint:   %s\n", Host.Title().c_str(),
              Host.Author().c_str(), Host.Hint().c_str());
  int Categories = 0, Actions = 0;
  for (const xthost::AddedAction& Row : Host.Added) {
    if (Row.Id == 0) {
      ++Categories;
      std::printf("\n[%s]\n", Row.Name.c_str());
      continue;
    }
    ++Actions;
    std::string Kinds;
    for (uint32_t I = 0; I < Row.Count && I < Row.Kinds.size(); ++I)
      Kinds += std::string(I ? ", " : "") + KindName(Row.Kinds[I]);
    std::printf("%5d  %s(%s)\n", Row.Id, Row.Name.c_str(), Kinds.c_str());
  }
  std::printf("\n%d categories, %d actions\n", Categories, Actions);
  return 0;
}

bool ParseHex(const std::string& Text, uint32_t& Value) {
  char* End = nullptr;
  const unsigned long long Got = std::strtoull(Text.c_str(), &End, 16);
  if (Text.empty() || *End != 0 || Got > 0xFFFFFFFFull) return false;
  Value = static_cast<uint32_t>(Got);
  return true;
}

void PrintCaught(const xthost::TomeHost& Host) {
  if (!Host.Caught) return;
  const xt::TSehRecord& R = *Host.Caught;
  std::printf("caught: code %08X flags %X parameters", R.Code, R.Flags);
  for (uint32_t I = 0; I < R.ParameterCount; ++I)
    std::printf(" %X", static_cast<unsigned>(R.Parameters[I]));
  std::printf("\n");
}

int Run(std::vector<std::string> Args) {
  std::string Plugin = xthost::BesideProgram("xtUtilR.tlp");
  xthost::CallbackRaise Raise;
  std::vector<std::pair<std::string, std::string>> Presets;
  std::vector<std::string> Subroutines;
  bool HaveSubroutines = false;
  size_t I = 0;
  for (; I < Args.size(); ++I) {
    const std::string& Arg = Args[I];
    if (Arg == "--raise-after-work") {
      Raise.AfterWork = true;
    } else if (Arg == "--plugin" || Arg == "--set" || Arg == "--subroutines" ||
               Arg.rfind("--raise", 0) == 0) {
      if (I + 1 >= Args.size()) return UsageError(Arg + " needs a value");
      const std::string& Value = Args[++I];
      if (Arg == "--raise") {
        Raise.Callback = xthost::HostCallbackNamed(Value);
        if (Raise.Callback == xthost::HostCallback::None)
          return UsageError("no host callback named \"" + Value + "\"");
      } else if (Arg == "--raise-code") {
        if (!ParseHex(Value, Raise.Code)) return UsageError("--raise-code takes a hex number");
      } else if (Arg == "--raise-on") {
        char* End = nullptr;
        const long N = std::strtol(Value.c_str(), &End, 10);
        if (Value.empty() || *End != 0 || N < 1) return UsageError("--raise-on takes a count from 1");
        Raise.OnCall = static_cast<uint32_t>(N);
      } else if (Arg == "--raise-parameters") {
        Raise.ParameterCount = 0;
        size_t Start = 0;
        while (Start <= Value.size()) {
          const size_t Comma = Value.find(',', Start);
          uint32_t P = 0;
          if (Raise.ParameterCount == Raise.Parameters.size() ||
              !ParseHex(Value.substr(Start, Comma - Start), P))
            return UsageError("--raise-parameters takes up to 15 hex numbers");
          Raise.Parameters[Raise.ParameterCount++] = P;
          if (Comma == std::string::npos) break;
          Start = Comma + 1;
        }
      } else if (Arg.rfind("--raise", 0) == 0) {
        return UsageError("unknown option " + Arg);
      } else if (Arg == "--plugin") {
        Plugin = Value;
      } else if (Arg == "--set") {
        const size_t Eq = Value.find('=');
        if (Eq == std::string::npos) return UsageError("--set takes NAME=VALUE");
        Presets.emplace_back(Value.substr(0, Eq), Value.substr(Eq + 1));
      } else {
        HaveSubroutines = true;
        size_t Start = 0;
        while (Start <= Value.size()) {
          const size_t Comma = Value.find(',', Start);
          Subroutines.push_back(Value.substr(Start, Comma - Start));
          if (Comma == std::string::npos) break;
          Start = Comma + 1;
        }
      }
    } else if (Arg == "--") {
      ++I;
      break;
    } else {
      break;
    }
  }
  if (I >= Args.size()) return UsageError("run needs an action");
  const std::string ActionArg = Args[I++];
  const std::vector<std::string> Params(Args.begin() + static_cast<long>(I), Args.end());

  xthost::TomeHost Host;
  Host.Raise = Raise;
  std::string Error;
  if (!Host.Start(Plugin, &Error)) {
    std::fprintf(stderr, "xthost: %s\n", Error.c_str());
    return 2;
  }
  if (Host.Caught) {
    std::printf("registration:\n");
    PrintCaught(Host);
    return 3;
  }
  for (const auto& [Name, Value] : Presets) Host.SetVariable(Name, Value);
  if (HaveSubroutines) Host.SetSubroutines(Subroutines);

  char* End = nullptr;
  long Number = std::strtol(ActionArg.c_str(), &End, 10);
  if (ActionArg.empty() || *End != 0) {
    Number = Host.ActionNumber(ActionArg);
    if (Number == 0) return UsageError("no action named \"" + ActionArg + "\"");
  }
  for (const xthost::AddedAction& Row : Host.Added) {
    if (Row.Id == Number && Row.Count != Params.size()) {
      std::fprintf(stderr, "xthost: %s takes %u parameters, %u given\n",
                   Row.Name.c_str(), Row.Count, static_cast<unsigned>(Params.size()));
      return 2;
    }
  }
  Host.ClearRecords();
  // The host always passes as many texts as the action declared; for an
  // unknown number there is nothing to check.
  const uint32_t Answer = Host.Exec(static_cast<int32_t>(Number), Params);
  if (!Host.Caught) std::printf("answer: %s\n", Answer ? "true" : "false");
  for (const xthost::VariableWrite& Write : Host.Writes)
    std::printf("set %s = %s\n", Write.Name.c_str(), Quoted(Write.Value).c_str());
  for (const std::string& Line : Host.ScriptLines)
    std::printf("script: %s\n", Line.c_str());
  PrintCaught(Host);
  if (Host.Caught) return 3;
  return Answer ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // As Tomelight does, the host's thread has COM initialised before any
  // plug-in runs (shell links and automation objects rely on it).
  CoInitialize(nullptr);
  std::vector<std::string> Args(argv + 1, argv + argc);
  if (Args.empty()) return UsageError("no command");
  const std::string Command = Args[0];
  Args.erase(Args.begin());
  if (Command == "--help" || Command == "-h" || Command == "help") {
    std::printf("%s", kUsage);
    return 0;
  }
  if (Command == "list") {
    if (Args.size() > 1) return UsageError("list takes at most one plug-in");
    return List(Args.empty() ? xthost::BesideProgram("xtUtilR.tlp") : Args[0]);
  }
  if (Command == "run") return Run(Args);
  return UsageError("unknown command \"" + Command + "\"");
}
