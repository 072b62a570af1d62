#include "UEntryPoints.h"
#include "UPluginRStrings.h"
#include "UUtilities.h"

extern "C" void XT_HOSTCALL tlInitPlugIn(uint32_t HostWindowValue,
                                         char** TitleSlot, char** AuthorSlot,
                                         char** HintSlot) {
  xt::HostWindow = HostWindowValue;
  if (HintSlot) xt::AssignHostText(*HintSlot, xt::SPluginHint);
  if (TitleSlot) xt::AssignHostText(*TitleSlot, xt::SPluginTitle);
  if (AuthorSlot) xt::AssignHostText(*AuthorSlot, xt::SPluginAuthor);
}
