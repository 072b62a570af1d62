#include "UActionsMenu.h"

#include <array>

#include "UActions.h"
#include "UGlobals.h"

namespace xt {

namespace {
constexpr uint8_t T = pkText, N = pkNumber, R = pkResult;
}

// Registration order. The rows say each action's number, name, kinds and
// hint once; both RegisterActions and tlExecAction read them from here.
constexpr TActionRow ActionRows[] = {
    Header("Strings"),
    Action<1, StartsStrActionExec, T, T, R>("xtStartsStr",
        "Find if a text begin with another text."),
    Action<2, EndsStrActionExec, T, T, R>("xtEndsStr",
        "Find if a text end with another text."),
    Action<3, QuotedStrActionExec, T, T, R>("xtQuotedStr",
        "Returns the given string as a quoted string."),
    Action<4, DequotedStrActionExec, T, T, R>("xtDequotedStr",
        "Returns the given string as a dequoted string."),
    Action<5, DupeStrActionExec, T, N, R>("xtDupeStr",
        "Return N copies of the given string."),
    Action<6, ReverseStrActionExec, T, R>("xtReverseStr",
        "Simply reverses the given string."),
    Action<7, LeftStrActionExec, T, N, R>("xtLeftStr",
        "Return certain chars begining from the left of a string."),
    Action<8, RightStrActionExec, T, N, R>("xtRightStr",
        "Return certain chars begining from the right of a string."),
    Action<9, MidStrActionExec, T, N, N, R>("xtMidStr",
        "Return certain chars begining from some start to some count of a string."),
    Action<10, TrimStrActionExec, T, R>("xtTrimStr",
        "Trims leading and trailing spaces and control characters from the given string."),
    Action<11, TrimLeftStrActionExec, T, R>("xtTrimLeftStr",
        "Trims leading and trailing spaces and control characters from left of the given string."),
    Action<12, TrimRightStrActionExec, T, R>("xtTrimRightStr",
        "Trims leading and trailing spaces and control characters from right of the given string."),
    Action<13, GUIDStrActionExec, R>("xtGUIDStr",
        "Get a new Global Unique Identifier string."),
    Action<14, RandomFromStrActionExec, T, R>("xtRandomFromStr",
        "Get a random string from various values separated by the \"|\" char."),
    Action<15, IfThenStrActionExec, T, T, T, R>("xtIfThenStr",
        "Check a value and set the result variable to one string when its true or another string when its false."),
    Action<16, IfAppendStrActionExec, T, T, R>("xtIfAppendStr",
        "Append a string to another if this last not contain yet the append string at the end."),
    Action<17, IfPrependStrActionExec, T, T, R>("xtIfPrependStr",
        "Prepend a string to another if this last not contain yet the prepend string at the begin."),
    Action<18, ExtractCharsActionExec, T, T, R>("xtExtractChars",
        "Extract only the allowed characters from a string."),
    Action<19, ExtractAlphasActionExec, T, R>("xtExtractAlphas",
        "Extract only the alphas characters from a string."),
    Action<20, ExtractNumberActionExec, T, R>("xtExtractNumber",
        "Extract only the numeric characters from a string."),
    Action<21, ExtractAlphaNumActionExec, T, R>("xtExtractAlphaNum",
        "Extract only the alphanumeric characters from a string."),
    Action<22, LineNumberActionExec, T, T, T, R>("xtLineNumber",
        "Search a string from a source string or file and return the line number of the search string is found."),
    Action<23, LineNumberExActionExec, T, T, T, R, R>("xtLineNumberEx",
        "Search a string from a source string or file and return the lines numbers of the search string is found."),
    Header("Publication"),
    Action<24, SetVarActionExec, T, T, T>("xtSetVar",
        "Enhance the native SetVar Tomelight action."),
    Action<25, HideCursorActionExec>("xtHideCursor",
        "Just hide the mouse cursor."),
    Action<26, ShowCursorActionExec>("xtShowCursor",
        "Just show the mouse cursor (when previously has been hidden)."),
    Action<27, ExecActionActionExec, T>("xtExecAction",
        "Execute one Tomelight action from a string prototype."),
    Action<28, ExecActionsActionExec, T>("xtExecActions",
        "Execute one Tomelight actions from a file containin string prototypes (one per line)."),
    Action<29, ClearVariablesActionExec, T>("xtClearVariables",
        "Clear one or more than one (even all) Tomelight publication variables, also previously defined variables."),
    Action<30, SaveVariablesActionExec, T, T>("xtSaveVariables",
        "Save one or more than one (even all) Tomelight publication variables to a file."),
    Action<31, HidePublicationActionExec>("xtHidePublication",
        "Hide the publication main window itself and from the Windows Taskbar."),
    Action<32, ShowPublicationActionExec>("xtShowPublication",
        "Show the publication main window itself and in the Windows Taskbar."),
    Action<33, HideFromTaskbarActionExec>("xtHideFromTaskbar",
        "Hide the publication button from the Windows Taskbar."),
    Action<34, ShowOnTaskbarActionExec>("xtShowOnTaskbar",
        "Show the publication button from the Windows Taskbar."),
    Action<35, SubroutineListActionExec, R, R>("xtSubroutineList",
        "Retrieve the list of all publication subroutines."),
    Action<36, SubroutineExistsActionExec, T, R>("xtSubroutineExists",
        "Find if the specified publication subroutine exists or not."),
    Action<37, PublicationParentActionExec, R, R, R>("xtPublicationParent",
        "Retrieve the full path of the program who launch the publication when possible."),
    Header("Publication Help"),
    Pending<38, T, R>("xtOpenHelpToc",
        "Open a CHM help file within the help TOC."),
    Pending<39, T, T, R>("xtOpenHelpIndex",
        "Open a CHM help file within the help index."),
    Pending<40, T, R>("xtOpenHelpSearch",
        "Open a CHM help file within the help search."),
    Pending<41, T, T, R>("xtOpenHelpTheme",
        "Open a CHM help file within the a specific theme."),
    Pending<42, T, R>("xtCloseHelpFile",
        "Close a previously openned CHM help file."),
    Header("Dialogs"),
    Pending<43, T, R>("xtFontDialog",
        "Show the standard Windows dialog to choose a font and store in the result variable the choosed font in a Tomelight reusable format."),
    Pending<44, T, T, R, R>("xtColorDialog",
        "Show the standard Windows dialog to choose a color and store in the result variable the choosed color in a Tomelight reusable format (RGB)."),
    Pending<45, T, T, T, R>("xtFolderDialog",
        "Show the standard Windows dialog to choose a folder and store in the result variable the choosed folder path."),
    Pending<46, T, T, T, N, T, T, T, R>("xtOpenFileDialog",
        "Show the standard Windows dialog to allow the user to select one or more files."),
    Pending<47, T, T, T, N, T, T, T, R>("xtSaveFileDialog",
        "Show the standard Windows dialog to allow the user to select a file place."),
    Pending<48, T, T, T, N, T, T, T, R>("xtOpenImageDialog",
        "Show the standard Windows dialog to allow the user to select one or more image files."),
    Pending<49, T, T, T, N, T, T, T, R>("xtSaveImageDialog",
        "Show the standard Windows dialog to allow the user to select a image file place."),
    Header("System"),
    Pending<50, T, T, T, R>("xtShellAbout",
        "Show the default Windows shell about dialog."),
    Pending<51, T, R>("xtLogOff",
        "Shuts down all processes running in the logon session. Then it logs the user off."),
    Pending<52, T, R>("xtPowerOff",
        "Shuts down the system and turns off the power. The system must support the power-off feature."),
    Pending<53, T, R>("xtReboot",
        "Shuts down the system and then restarts the system."),
    Pending<54, T, R>("xtRestart",
        "Shuts down the system and then restarts it, as well as any applications that have been registered for restart."),
    Pending<55, T, R>("xtShutdown",
        "Shuts down the system to a point at which it is safe to turn off the power. All file buffers have been flushed to disk, and all running processes have stopped."),
    Pending<56, R>("xtSuspend",
        "Suspends the system by shutting power down. The system enters in a suspend (sleep) state."),
    Pending<57, R>("xtHibernate",
        "Suspends the system by shutting power down. The system enters in a hibernate state."),
    Pending<58, R>("xtCanSuspend",
        "Find if the system can be suspend or not."),
    Pending<59, R>("xtCanPowerOff",
        "Find if the system can be power off or not."),
    Pending<60, R>("xtCanHibernate",
        "Find if the system can be hibernate or not."),
    Pending<61, N, R>("xtErrorMessage",
        "Retrieve a system error message from their code number."),
    Pending<62, R>("xtDisableSleep",
        "Disable Windows to enter on sleep mode."),
    Pending<63, R>("xtEnableSleep",
        "Enable Windows to enter on sleep mode."),
    Pending<64, R>("xtMemoryStatus",
        "Get information about the status of the system memory."),
    Pending<65, T, T, T, T, T, R>("xtAddShortcut",
        "Add a Windows shell link or shorcut to any folder or file."),
    Pending<66, T, R>("xtGetShortcut",
        "Get a Windows shell link or shorcut information."),
    Pending<67, T, R>("xtKillProgram",
        "Kill a program task based on the program executable name."),
    Pending<68>("xtRefreshDesktop",
        "Try to refresh the Windows Desktop, like when a new file association is made or the F5 key is pressed."),
    Pending<69, R, R, R, R>("xtKeyboardState",
        "Get the state of the CTRL, SHIFT and ALT keys, saving in the appropiate variable True if the key is hold down, or False when not."),
    Pending<70, T, N, R>("xtWakeOnLan",
        "Send a Wake On Lan signal to the specified MAC address in order to wake up the computer."),
    Header("Graphics"),
    Pending<71, T, R>("xtActiveShot",
        "Take a bitmap shot of the currently active window."),
    Pending<72, T, N, R>("xtHandleShot",
        "Take a bitmap shot of a window by the specified window handle."),
    Pending<73, T, R>("xtScreenShot",
        "Take a bitmap shot of the entirely screen."),
    Pending<74, T, T, T, R>("xtScreenAreaShot",
        "Take a bitmap shot of a selected screen area."),
    Header("Monitor"),
    Pending<75, R>("xtMonitorOff",
        "Sets the state of the display to low power."),
    Pending<76, R>("xtMonitorOn",
        "Sets the state of the display to powering on."),
    Header("Files"),
    Pending<77, T, N, R>("xtWipeFile",
        "Wipe a file writing random data the times you want and then deleting it from the file system."),
    Pending<78, T, R>("xtFileSize",
        "Retrieve the size (in bytes) of an existing file."),
    Pending<79, T, R>("xtDriveType",
        "Determine the type of a system drive unit."),
    Pending<80, T, R>("xtDriveProductId",
        "Retrieve the Product ID of a drive, usually a USB drive."),
    Pending<81, T, R>("xtDriveVendorId",
        "Retrieve the Vendor ID of a drive, usually a USB drive."),
    Pending<82, T, R>("xtDriveSerialNumber",
        "Retrieve the serial number of a drive, usually a USB drive."),
    Pending<83, T, T, T, T, T, R>("xtFileOperation",
        "Perform a file operation on the system. Copy, move, rename or delete one or more files or directories."),
    Pending<84, T, R>("xtTempFilePath",
        "Get a unique temporal file path with or without some specific extension."),
    Pending<85, T, R, R>("xtSystemDrives",
        "Get certain types or all availables system drives units."),
    Pending<86, T, R>("xtFileLongPath",
        "Converts the specified path to its long form."),
    Pending<87, T, R>("xtFileShortPath",
        "Retrieves the short path form of the specified path."),
    Pending<88, T, R>("xtFileTypeName",
        "Get the Windows localized type name of a file, folder or drive."),
    Pending<89, T, R>("xtFileSystem",
        "Find the file system type used for a file, folder or drive."),
    Pending<90, T, T, R>("xtFileDate",
        "Get the created, modified and last accessed formated date of a file."),
    Pending<91, T, T, R>("xtGetFileIcon",
        "Get the associated icon of a file, that is, the icon itself if is an executable file, or the icon associated in other cases."),
    Pending<92, T, T, R>("xtIcoFileToBmp",
        "Convert an ICO file to a BMP image file."),
    Pending<93, T, R>("xtFilesToClipboard",
        "Copy one or more files to the Windows clipboard."),
    Pending<94, R, R>("xtFilesFromClipboard",
        "Get the files copied to the Windows clipboard."),
    Header("Directories"),
    Pending<95, T, R>("xtParentDir",
        "Get the parent directory of a file or another directory."),
    Pending<96, T, R>("xtDirIsEmpty",
        "Find if a directory is empty (contain something) or not."),
    Header("Internet"),
    Pending<97, T, N, R>("xtIsHostAlive",
        "Find if a host is alive and the milliseconds of their ping response."),
    Pending<98, T, R>("xtUrlEncode",
        "Encode a string to be use safely on an URL."),
    Pending<99, T, R>("xtUrlDecode",
        "Decode a previously encoded URL string."),
    Pending<100, T, R>("xtBase64EncodeStr",
        "Retrieve the Base 64 encode of a string."),
    Pending<101, T, R>("xtBase64DecodeStr",
        "Decode a Base 64 string into another."),
    Pending<102, T, R>("xtBase64EncodeFile",
        "Retrieve the Base 64 encode of a file."),
    Pending<103, T, T, R>("xtBase64DecodeFile",
        "Decode a Base 64 string into a file."),
    Header("Windows"),
    Pending<104, N, R>("xtHideAppCaption",
        "Hide the caption of an application based on their main window handle."),
    Pending<105, N, R>("xtShowAppCaption",
        "Show the caption of an application based on their main window handle."),
    Pending<106, N, R, R, R>("xtGetWindowPos",
        "Get the position from an application based on their main window handle."),
    Pending<107, N, N, N, R>("xtSetWindowPos",
        "Set the position of an application based on their main window handle."),
    Pending<108, N, R, R, R>("xtGetWindowSize",
        "Get the size from an application based on their main window handle."),
    Pending<109, N, N, N, R>("xtSetWindowSize",
        "Set the size of an application based on their main window handle."),
    Pending<110, N, T, T, T, R>("xtWindowButtons",
        "Set the buttons state of an application based on ther main window handle."),
    Header("Date and time"),
    Action<111, EncodeDateActionExec, N, N, N, R>("xtEncodeDate",
        "Conform a Date value in order to be use with other date time plugin actions."),
    Action<112, DecodeDateActionExec, T, R, R, R, R>("xtDecodeDate",
        "Extract the year, month and day from a previous encoded date value."),
    Action<113, IsValidDateActionExec, N, N, N, R>("xtIsValidDate",
        "Find if the specified encoded Date is a valid date."),
    Action<114, IsValidTimeActionExec, N, N, N, R>("xtIsValidTime",
        "Find if the specified encoded Time is a valid time."),
    Action<115, IncrementDateActionExec, T, T, N, R>("xtIncrementDate",
        "Returns a date time vlaue shifted by a specified number of hours, days, weeks, months or years."),
    Action<116, DaysBetweenActionExec, T, T, R>("xtDaysBetween",
        "Retrieve the number of days between the two specified encoded Dates."),
    Action<117, DaysBetweenExActionExec, T, T, R>("xtDaysBetweenEx",
        "Retrieve the number of every weekend days between the two specified encoded Dates."),
    Action<118, WeeksInAYearActionExec, N, R>("xtWeeksInAYear",
        "Get the number of weeks of the specified year."),
    Action<119, WeekOfTheYearActionExec, T, R>("xtWeekOfTheYear",
        "Get the number of week of the specified datetime year."),
    Action<120, WeeksBetweenActionExec, T, T, R>("xtWeeksBetween",
        "Get the number of week between the two specified datetimes."),
    Action<121, DayOfTheWeekActionExec, T, R>("xtDayOfTheWeek",
        "Get the day of week index for the specified encoded Date."),
    Header("Mouse"),
    Pending<122, N, T, R>("xtClickMouse",
        "Click N times the left, right or middle mouse button at any screen coordinates in wich the mouse cursor is."),
    Pending<123, R, R>("xtGetMousePos",
        "Set the mouse position from any screen coordinates point."),
    Pending<124, N, N, R>("xtSetMousePos",
        "Set the mouse position to any screen coordinates point."),
    Header("TLP Files"),
    Pending<125, T, R>("xtTlpName",
        "Get the name of a Tomelight plugin from their TLP file."),
    Pending<126, T, R>("xtTlpHint",
        "Get the hint (description) of a Tomelight plugin from their TLP file."),
    Pending<127, T, R>("xtTlpAuthor",
        "Get the author of a Tomelight plugin from their TLP file."),
    Pending<128, T, R, R, R>("xtTlpActions",
        "Get the actions of a Tomelight plugin from their TLP file."),
    Header("Conversions"),
    Action<129, DecimalToBinActionExec, N, R>("xtDecimalToBin",
        "Convert a decimal number into their binary representation."),
    Action<130, BinToDecimalActionExec, T, R>("xtBinToDecimal",
        "Convert a binary number into their decimal representation."),
    Action<131, DecimalToHexActionExec, N, R>("xtDecimalToHex",
        "Convert a decimal number into their hexadecimal representation."),
    Action<132, HexToDecimalActionExec, T, R>("xtHexToDecimal",
        "Convert a hexadecimal value into their decimal representation."),
    Action<133, DecimalToRomanActionExec, N, R>("xtDecimalToRoman",
        "Convert a decimal number into their roman representation."),
    Action<134, RomanToDecimalActionExec, T, R>("xtRomanToDecimal",
        "Convert a roman value into their decimal representation."),
    Header("Colors"),
    Action<135, TomeColorToRgbActionExec, T, R>("xtTomeColorToRgb",
        "Convert a color in Tomelight format into their RGB representation."),
    Action<136, RgbToTomeColorActionExec, T, R>("xtRgbToTomeColor",
        "Convert a color in string RGB format to their Tomelight format representation."),
    Action<137, ColorUnderCursorActionExec, R>("xtColorUnderCursor",
        "Retrieve the color under the mouse cursor in a Tomelight format."),
};

const size_t ActionRowCount = std::size(ActionRows);

namespace {

// The table's shape, checked when the library is compiled.
constexpr bool TableIsWellFormed() {
  int32_t Next = kFirstActionId;
  int Headers = 0;
  for (const TActionRow& Row : ActionRows) {
    if (Row.Id == 0) {
      ++Headers;
      if (Row.Count != 0 || Row.Hint[0] != 0) return false;
      continue;
    }
    if (Row.Id != Next++ || Row.Hint[0] == 0 || Row.Name[0] != 'x' ||
        Row.Name[1] != 't')
      return false;
    // Result variables come after every other kind of parameter.
    bool SeenResult = false;
    for (int I = 0; I < Row.Count; ++I) {
      if (Row.Kinds[I] == pkResult)
        SeenResult = true;
      else if (SeenResult ||
               (Row.Kinds[I] != pkText && Row.Kinds[I] != pkNumber))
        return false;
    }
  }
  return Headers == 16 && Next == kLastActionId + 1;
}
static_assert(std::size(ActionRows) == 153);
static_assert(TableIsWellFormed());

// Row index of every action number, for the one-step dispatch.
constexpr auto kRowOfAction = [] {
  std::array<uint8_t, kLastActionId + 1> Index{};
  for (size_t I = 0; I < std::size(ActionRows); ++I)
    if (ActionRows[I].Id != 0) Index[ActionRows[I].Id] = static_cast<uint8_t>(I);
  return Index;
}();

}  // namespace

const TActionRow* FindActionRow(int32_t Id) {
  if (Id < kFirstActionId || Id > kLastActionId) return nullptr;
  return &ActionRows[kRowOfAction[Id]];
}

void RegisterActions() {
  // The host hands add-action over in the same call that registers, so a
  // missing routine only means there is nobody to tell.
  TAddActionProc Add = AddActionProc;
  if (!Add) return;
  for (const TActionRow& Row : ActionRows) {
    const int32_t High = Row.Count ? Row.Count - 1 : 0;
    Add(Row.Id, Row.Name, Row.Hint, Row.Count, High, Row.Kinds);
  }
}

}  // namespace xt
