#include "UActionsMenu.h"

#include <array>

#include "UActions.h"
#include "UGlobals.h"
#include "USehBoundary.h"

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
    Action<38, OpenHelpTocActionExec, T, R>("xtOpenHelpToc",
        "Open a CHM help file within the help TOC."),
    Action<39, OpenHelpIndexActionExec, T, T, R>("xtOpenHelpIndex",
        "Open a CHM help file within the help index."),
    Action<40, OpenHelpSearchActionExec, T, R>("xtOpenHelpSearch",
        "Open a CHM help file within the help search."),
    Action<41, OpenHelpThemeActionExec, T, T, R>("xtOpenHelpTheme",
        "Open a CHM help file within the a specific theme."),
    Action<42, CloseHelpFileActionExec, T, R>("xtCloseHelpFile",
        "Close a previously openned CHM help file."),
    Header("Dialogs"),
    Action<43, FontDialogActionExec, T, R>("xtFontDialog",
        "Show the standard Windows dialog to choose a font and store in the result variable the choosed font in a Tomelight reusable format."),
    Action<44, ColorDialogActionExec, T, T, R, R>("xtColorDialog",
        "Show the standard Windows dialog to choose a color and store in the result variable the choosed color in a Tomelight reusable format (RGB)."),
    Action<45, FolderDialogActionExec, T, T, T, R>("xtFolderDialog",
        "Show the standard Windows dialog to choose a folder and store in the result variable the choosed folder path."),
    Action<46, OpenFileDialogActionExec, T, T, T, N, T, T, T, R>("xtOpenFileDialog",
        "Show the standard Windows dialog to allow the user to select one or more files."),
    Action<47, SaveFileDialogActionExec, T, T, T, N, T, T, T, R>("xtSaveFileDialog",
        "Show the standard Windows dialog to allow the user to select a file place."),
    Action<48, OpenImageDialogActionExec, T, T, T, N, T, T, T, R>("xtOpenImageDialog",
        "Show the standard Windows dialog to allow the user to select one or more image files."),
    Action<49, SaveImageDialogActionExec, T, T, T, N, T, T, T, R>("xtSaveImageDialog",
        "Show the standard Windows dialog to allow the user to select a image file place."),
    Header("System"),
    Action<50, ShellAboutActionExec, T, T, T, R>("xtShellAbout",
        "Show the default Windows shell about dialog."),
    Action<51, LogOffActionExec, T, R>("xtLogOff",
        "Shuts down all processes running in the logon session. Then it logs the user off."),
    Action<52, PowerOffActionExec, T, R>("xtPowerOff",
        "Shuts down the system and turns off the power. The system must support the power-off feature."),
    Action<53, RebootActionExec, T, R>("xtReboot",
        "Shuts down the system and then restarts the system."),
    Action<54, RestartActionExec, T, R>("xtRestart",
        "Shuts down the system and then restarts it, as well as any applications that have been registered for restart."),
    Action<55, ShutdownActionExec, T, R>("xtShutdown",
        "Shuts down the system to a point at which it is safe to turn off the power. All file buffers have been flushed to disk, and all running processes have stopped."),
    Action<56, SuspendActionExec, R>("xtSuspend",
        "Suspends the system by shutting power down. The system enters in a suspend (sleep) state."),
    Action<57, HibernateActionExec, R>("xtHibernate",
        "Suspends the system by shutting power down. The system enters in a hibernate state."),
    Action<58, CanSuspendActionExec, R>("xtCanSuspend",
        "Find if the system can be suspend or not."),
    Action<59, CanPowerOffActionExec, R>("xtCanPowerOff",
        "Find if the system can be power off or not."),
    Action<60, CanHibernateActionExec, R>("xtCanHibernate",
        "Find if the system can be hibernate or not."),
    Action<61, ErrorMessageActionExec, N, R>("xtErrorMessage",
        "Retrieve a system error message from their code number."),
    Action<62, DisableSleepActionExec, R>("xtDisableSleep",
        "Disable Windows to enter on sleep mode."),
    Action<63, EnableSleepActionExec, R>("xtEnableSleep",
        "Enable Windows to enter on sleep mode."),
    Action<64, MemoryStatusActionExec, R>("xtMemoryStatus",
        "Get information about the status of the system memory."),
    Action<65, AddShortcutActionExec, T, T, T, T, T, R>("xtAddShortcut",
        "Add a Windows shell link or shorcut to any folder or file."),
    Action<66, GetShortcutActionExec, T, R>("xtGetShortcut",
        "Get a Windows shell link or shorcut information."),
    Action<67, KillProgramActionExec, T, R>("xtKillProgram",
        "Kill a program task based on the program executable name."),
    Action<68, RefreshDesktopActionExec>("xtRefreshDesktop",
        "Try to refresh the Windows Desktop, like when a new file association is made or the F5 key is pressed."),
    Action<69, KeyboardStateActionExec, R, R, R, R>("xtKeyboardState",
        "Get the state of the CTRL, SHIFT and ALT keys, saving in the appropiate variable True if the key is hold down, or False when not."),
    Action<70, WakeOnLanActionExec, T, N, R>("xtWakeOnLan",
        "Send a Wake On Lan signal to the specified MAC address in order to wake up the computer."),
    Header("Graphics"),
    Action<71, ActiveShotActionExec, T, R>("xtActiveShot",
        "Take a bitmap shot of the currently active window."),
    Action<72, HandleShotActionExec, T, N, R>("xtHandleShot",
        "Take a bitmap shot of a window by the specified window handle."),
    Action<73, ScreenShotActionExec, T, R>("xtScreenShot",
        "Take a bitmap shot of the entirely screen."),
    Action<74, ScreenAreaShotActionExec, T, T, T, R>("xtScreenAreaShot",
        "Take a bitmap shot of a selected screen area."),
    Header("Monitor"),
    Action<75, MonitorOffActionExec, R>("xtMonitorOff",
        "Sets the state of the display to low power."),
    Action<76, MonitorOnActionExec, R>("xtMonitorOn",
        "Sets the state of the display to powering on."),
    Header("Files"),
    Action<77, WipeFileActionExec, T, N, R>("xtWipeFile",
        "Wipe a file writing random data the times you want and then deleting it from the file system."),
    Action<78, FileSizeActionExec, T, R>("xtFileSize",
        "Retrieve the size (in bytes) of an existing file."),
    Action<79, DriveTypeActionExec, T, R>("xtDriveType",
        "Determine the type of a system drive unit."),
    Action<80, DriveProductIdActionExec, T, R>("xtDriveProductId",
        "Retrieve the Product ID of a drive, usually a USB drive."),
    Action<81, DriveVendorIdActionExec, T, R>("xtDriveVendorId",
        "Retrieve the Vendor ID of a drive, usually a USB drive."),
    Action<82, DriveSerialNumberActionExec, T, R>("xtDriveSerialNumber",
        "Retrieve the serial number of a drive, usually a USB drive."),
    Action<83, FileOperationActionExec, T, T, T, T, T, R>("xtFileOperation",
        "Perform a file operation on the system. Copy, move, rename or delete one or more files or directories."),
    Action<84, TempFilePathActionExec, T, R>("xtTempFilePath",
        "Get a unique temporal file path with or without some specific extension."),
    Action<85, SystemDrivesActionExec, T, R, R>("xtSystemDrives",
        "Get certain types or all availables system drives units."),
    Action<86, FileLongPathActionExec, T, R>("xtFileLongPath",
        "Converts the specified path to its long form."),
    Action<87, FileShortPathActionExec, T, R>("xtFileShortPath",
        "Retrieves the short path form of the specified path."),
    Action<88, FileTypeNameActionExec, T, R>("xtFileTypeName",
        "Get the Windows localized type name of a file, folder or drive."),
    Action<89, FileSystemActionExec, T, R>("xtFileSystem",
        "Find the file system type used for a file, folder or drive."),
    Action<90, FileDateActionExec, T, T, R>("xtFileDate",
        "Get the created, modified and last accessed formated date of a file."),
    Action<91, GetFileIconActionExec, T, T, R>("xtGetFileIcon",
        "Get the associated icon of a file, that is, the icon itself if is an executable file, or the icon associated in other cases."),
    Action<92, IcoFileToBmpActionExec, T, T, R>("xtIcoFileToBmp",
        "Convert an ICO file to a BMP image file."),
    Action<93, FilesToClipboardActionExec, T, R>("xtFilesToClipboard",
        "Copy one or more files to the Windows clipboard."),
    Action<94, FilesFromClipboardActionExec, R, R>("xtFilesFromClipboard",
        "Get the files copied to the Windows clipboard."),
    Header("Directories"),
    Action<95, ParentDirActionExec, T, R>("xtParentDir",
        "Get the parent directory of a file or another directory."),
    Action<96, DirIsEmptyActionExec, T, R>("xtDirIsEmpty",
        "Find if a directory is empty (contain something) or not."),
    Header("Internet"),
    Action<97, IsHostAliveActionExec, T, N, R>("xtIsHostAlive",
        "Find if a host is alive and the milliseconds of their ping response."),
    Action<98, UrlEncodeActionExec, T, R>("xtUrlEncode",
        "Encode a string to be use safely on an URL."),
    Action<99, UrlDecodeActionExec, T, R>("xtUrlDecode",
        "Decode a previously encoded URL string."),
    Action<100, Base64EncodeStrActionExec, T, R>("xtBase64EncodeStr",
        "Retrieve the Base 64 encode of a string."),
    Action<101, Base64DecodeStrActionExec, T, R>("xtBase64DecodeStr",
        "Decode a Base 64 string into another."),
    Action<102, Base64EncodeFileActionExec, T, R>("xtBase64EncodeFile",
        "Retrieve the Base 64 encode of a file."),
    Action<103, Base64DecodeFileActionExec, T, T, R>("xtBase64DecodeFile",
        "Decode a Base 64 string into a file."),
    Header("Windows"),
    Action<104, HideAppCaptionActionExec, N, R>("xtHideAppCaption",
        "Hide the caption of an application based on their main window handle."),
    Action<105, ShowAppCaptionActionExec, N, R>("xtShowAppCaption",
        "Show the caption of an application based on their main window handle."),
    Action<106, GetWindowPosActionExec, N, R, R, R>("xtGetWindowPos",
        "Get the position from an application based on their main window handle."),
    Action<107, SetWindowPosActionExec, N, N, N, R>("xtSetWindowPos",
        "Set the position of an application based on their main window handle."),
    Action<108, GetWindowSizeActionExec, N, R, R, R>("xtGetWindowSize",
        "Get the size from an application based on their main window handle."),
    Action<109, SetWindowSizeActionExec, N, N, N, R>("xtSetWindowSize",
        "Set the size of an application based on their main window handle."),
    Action<110, WindowButtonsActionExec, N, T, T, T, R>("xtWindowButtons",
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
    Action<122, ClickMouseActionExec, N, T, R>("xtClickMouse",
        "Click N times the left, right or middle mouse button at any screen coordinates in wich the mouse cursor is."),
    Action<123, GetMousePosActionExec, R, R>("xtGetMousePos",
        "Set the mouse position from any screen coordinates point."),
    Action<124, SetMousePosActionExec, N, N, R>("xtSetMousePos",
        "Set the mouse position to any screen coordinates point."),
    Header("TLP Files"),
    Action<125, TlpNameActionExec, T, R>("xtTlpName",
        "Get the name of a Tomelight plugin from their TLP file."),
    Action<126, TlpHintActionExec, T, R>("xtTlpHint",
        "Get the hint (description) of a Tomelight plugin from their TLP file."),
    Action<127, TlpAuthorActionExec, T, R>("xtTlpAuthor",
        "Get the author of a Tomelight plugin from their TLP file."),
    Action<128, TlpActionsActionExec, T, R, R, R>("xtTlpActions",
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
    CallHost([&] { Add(Row.Id, Row.Name, Row.Hint, Row.Count, High, Row.Kinds); });
  }
}

}  // namespace xt
