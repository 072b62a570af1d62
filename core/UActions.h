// The execute routines of the 137 actions, one per unit under actions/.
// Each takes exactly the action's declared parameters, in declaration order,
// and answers true or false. The action table (UActionsMenu.cpp) binds them
// to their rows; the binding checks each routine's parameter count against
// the kinds the row declares.
#pragma once

#include "UTypes.h"

namespace xt {

bool StartsStrActionExec(PChar, PChar, PChar);  // 1
bool EndsStrActionExec(PChar, PChar, PChar);  // 2
bool QuotedStrActionExec(PChar, PChar, PChar);  // 3
bool DequotedStrActionExec(PChar, PChar, PChar);  // 4
bool DupeStrActionExec(PChar, PChar, PChar);  // 5
bool ReverseStrActionExec(PChar, PChar);  // 6
bool LeftStrActionExec(PChar, PChar, PChar);  // 7
bool RightStrActionExec(PChar, PChar, PChar);  // 8
bool MidStrActionExec(PChar, PChar, PChar, PChar);  // 9
bool TrimStrActionExec(PChar, PChar);  // 10
bool TrimLeftStrActionExec(PChar, PChar);  // 11
bool TrimRightStrActionExec(PChar, PChar);  // 12
bool GUIDStrActionExec(PChar);  // 13
bool RandomFromStrActionExec(PChar, PChar);  // 14
bool IfThenStrActionExec(PChar, PChar, PChar, PChar);  // 15
bool IfAppendStrActionExec(PChar, PChar, PChar);  // 16
bool IfPrependStrActionExec(PChar, PChar, PChar);  // 17
bool ExtractCharsActionExec(PChar, PChar, PChar);  // 18
bool ExtractAlphasActionExec(PChar, PChar);  // 19
bool ExtractNumberActionExec(PChar, PChar);  // 20
bool ExtractAlphaNumActionExec(PChar, PChar);  // 21
bool LineNumberActionExec(PChar, PChar, PChar, PChar);  // 22
bool LineNumberExActionExec(PChar, PChar, PChar, PChar, PChar);  // 23
bool SetVarActionExec(PChar, PChar, PChar);  // 24
bool HideCursorActionExec();  // 25
bool ShowCursorActionExec();  // 26
bool ExecActionActionExec(PChar);  // 27
bool ExecActionsActionExec(PChar);  // 28
bool ClearVariablesActionExec(PChar);  // 29
bool SaveVariablesActionExec(PChar, PChar);  // 30
bool HidePublicationActionExec();  // 31
bool ShowPublicationActionExec();  // 32
bool HideFromTaskbarActionExec();  // 33
bool ShowOnTaskbarActionExec();  // 34
bool SubroutineListActionExec(PChar, PChar);  // 35
bool SubroutineExistsActionExec(PChar, PChar);  // 36
bool PublicationParentActionExec(PChar, PChar, PChar);  // 37
bool OpenHelpTocActionExec(PChar, PChar);  // 38
bool OpenHelpIndexActionExec(PChar, PChar, PChar);  // 39
bool OpenHelpSearchActionExec(PChar, PChar);  // 40
bool OpenHelpThemeActionExec(PChar, PChar, PChar);  // 41
bool CloseHelpFileActionExec(PChar, PChar);  // 42
bool FontDialogActionExec(PChar, PChar);  // 43
bool ColorDialogActionExec(PChar, PChar, PChar, PChar);  // 44
bool FolderDialogActionExec(PChar, PChar, PChar, PChar);  // 45
bool OpenFileDialogActionExec(PChar, PChar, PChar, PChar, PChar, PChar, PChar, PChar);  // 46
bool SaveFileDialogActionExec(PChar, PChar, PChar, PChar, PChar, PChar, PChar, PChar);  // 47
bool OpenImageDialogActionExec(PChar, PChar, PChar, PChar, PChar, PChar, PChar, PChar);  // 48
bool SaveImageDialogActionExec(PChar, PChar, PChar, PChar, PChar, PChar, PChar, PChar);  // 49
bool ShellAboutActionExec(PChar, PChar, PChar, PChar);  // 50
bool LogOffActionExec(PChar, PChar);  // 51
bool PowerOffActionExec(PChar, PChar);  // 52
bool RebootActionExec(PChar, PChar);  // 53
bool RestartActionExec(PChar, PChar);  // 54
bool ShutdownActionExec(PChar, PChar);  // 55
bool SuspendActionExec(PChar);  // 56
bool HibernateActionExec(PChar);  // 57
bool CanSuspendActionExec(PChar);  // 58
bool CanPowerOffActionExec(PChar);  // 59
bool CanHibernateActionExec(PChar);  // 60
bool ErrorMessageActionExec(PChar, PChar);  // 61
bool DisableSleepActionExec(PChar);  // 62
bool EnableSleepActionExec(PChar);  // 63
bool MemoryStatusActionExec(PChar);  // 64
bool AddShortcutActionExec(PChar, PChar, PChar, PChar, PChar, PChar);  // 65
bool GetShortcutActionExec(PChar, PChar);  // 66
bool KillProgramActionExec(PChar, PChar);  // 67
bool RefreshDesktopActionExec();  // 68
bool KeyboardStateActionExec(PChar, PChar, PChar, PChar);  // 69
bool WakeOnLanActionExec(PChar, PChar, PChar);  // 70
bool ActiveShotActionExec(PChar, PChar);  // 71
bool HandleShotActionExec(PChar, PChar, PChar);  // 72
bool ScreenShotActionExec(PChar, PChar);  // 73
bool ScreenAreaShotActionExec(PChar, PChar, PChar, PChar);  // 74
bool MonitorOffActionExec(PChar);  // 75
bool MonitorOnActionExec(PChar);  // 76
bool WipeFileActionExec(PChar, PChar, PChar);  // 77
bool FileSizeActionExec(PChar, PChar);  // 78
bool DriveTypeActionExec(PChar, PChar);  // 79
bool DriveProductIdActionExec(PChar, PChar);  // 80
bool DriveVendorIdActionExec(PChar, PChar);  // 81
bool DriveSerialNumberActionExec(PChar, PChar);  // 82
bool FileOperationActionExec(PChar, PChar, PChar, PChar, PChar, PChar);  // 83
bool TempFilePathActionExec(PChar, PChar);  // 84
bool SystemDrivesActionExec(PChar, PChar, PChar);  // 85
bool FileLongPathActionExec(PChar, PChar);  // 86
bool FileShortPathActionExec(PChar, PChar);  // 87
bool FileTypeNameActionExec(PChar, PChar);  // 88
bool FileSystemActionExec(PChar, PChar);  // 89
bool FileDateActionExec(PChar, PChar, PChar);  // 90
bool GetFileIconActionExec(PChar, PChar, PChar);  // 91
bool IcoFileToBmpActionExec(PChar, PChar, PChar);  // 92
bool FilesToClipboardActionExec(PChar, PChar);  // 93
bool FilesFromClipboardActionExec(PChar, PChar);  // 94
bool ParentDirActionExec(std::string Path, std::string ResultVar);  // 95
bool DirIsEmptyActionExec(PChar, PChar);  // 96
bool IsHostAliveActionExec(PChar, PChar, PChar);  // 97
bool UrlEncodeActionExec(PChar, PChar);  // 98
bool UrlDecodeActionExec(PChar, PChar);  // 99
bool Base64EncodeStrActionExec(PChar, PChar);  // 100
bool Base64DecodeStrActionExec(PChar, PChar);  // 101
bool Base64EncodeFileActionExec(PChar, PChar);  // 102
bool Base64DecodeFileActionExec(PChar, PChar, PChar);  // 103
bool HideAppCaptionActionExec(PChar, PChar);  // 104
bool ShowAppCaptionActionExec(PChar, PChar);  // 105
bool GetWindowPosActionExec(PChar, PChar, PChar, PChar);  // 106
bool SetWindowPosActionExec(PChar, PChar, PChar, PChar);  // 107
bool GetWindowSizeActionExec(PChar, PChar, PChar, PChar);  // 108
bool SetWindowSizeActionExec(PChar, PChar, PChar, PChar);  // 109
bool WindowButtonsActionExec(PChar, PChar, PChar, PChar, PChar);  // 110
bool EncodeDateActionExec(PChar, PChar, PChar, PChar);  // 111
bool DecodeDateActionExec(PChar, PChar, PChar, PChar, PChar);  // 112
bool IsValidDateActionExec(PChar, PChar, PChar, PChar);  // 113
bool IsValidTimeActionExec(PChar, PChar, PChar, PChar);  // 114
bool IncrementDateActionExec(PChar, PChar, PChar, PChar);  // 115
bool DaysBetweenActionExec(PChar, PChar, PChar);  // 116
bool DaysBetweenExActionExec(PChar, PChar, PChar);  // 117
bool WeeksInAYearActionExec(PChar, PChar);  // 118
bool WeekOfTheYearActionExec(PChar, PChar);  // 119
bool WeeksBetweenActionExec(PChar, PChar, PChar);  // 120
bool DayOfTheWeekActionExec(PChar, PChar);  // 121
bool ClickMouseActionExec(PChar, PChar, PChar);  // 122
bool GetMousePosActionExec(PChar, PChar);  // 123
bool SetMousePosActionExec(PChar, PChar, PChar);  // 124
bool TlpNameActionExec(PChar, PChar);  // 125
bool TlpHintActionExec(PChar, PChar);  // 126
bool TlpAuthorActionExec(PChar, PChar);  // 127
bool TlpActionsActionExec(PChar Path, PChar ListBase, PChar CountVar, PChar ResultVar);  // 128
bool DecimalToBinActionExec(PChar, PChar);  // 129
bool BinToDecimalActionExec(PChar, PChar);  // 130
bool DecimalToHexActionExec(PChar, PChar);  // 131
bool HexToDecimalActionExec(PChar, PChar);  // 132
bool DecimalToRomanActionExec(PChar, PChar);  // 133
bool RomanToDecimalActionExec(PChar, PChar);  // 134
bool TomeColorToRgbActionExec(PChar, PChar);  // 135
bool RgbToTomeColorActionExec(PChar, PChar);  // 136
bool ColorUnderCursorActionExec(PChar);  // 137

}  // namespace xt
