// xtFileSystem: the file system of a path's drive, through the script
// runtime's file-system object, reached by late binding.
#include "UFileSystemActionExec.h"

#include <windows.h>
#include <oleauto.h>

#include "UActions.h"
#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

namespace {

// The text of a failed automation call: the object's own description of
// its error, else the text of the error's code (of the call's answer when
// the object gives no code).
std::string AutomationErrorText(HRESULT Result, EXCEPINFO& Exception) {
  if (Result == DISP_E_EXCEPTION && Exception.pfnDeferredFillIn)
    Exception.pfnDeferredFillIn(&Exception);
  const TBstr Source(Exception.bstrSource), Description(Exception.bstrDescription),
      HelpFile(Exception.bstrHelpFile);
  if (Result != DISP_E_EXCEPTION) return ErrorCodeText(static_cast<uint32_t>(Result));
  if (Description && SysStringLen(Description.Get()) > 0)
    return FromWide(std::wstring_view(Description.Get(), SysStringLen(Description.Get())));
  return ErrorCodeText(static_cast<uint32_t>(Exception.scode ? Exception.scode : Result));
}

// Calls the member Name of Object (as a method or a property read) with the
// given arguments, last argument first as automation wants them.
bool CallMember(IDispatch* Object, const wchar_t* Name, VARIANT* Arguments, UINT Count,
                TVariantValue& Result, std::string& Error) {
  DISPID Id = 0;
  LPOLESTR Names[] = {const_cast<LPOLESTR>(Name)};
  HRESULT Answer = Object->GetIDsOfNames(IID_NULL, Names, 1, LOCALE_USER_DEFAULT, &Id);
  if (FAILED(Answer)) {
    Error = ErrorCodeText(static_cast<uint32_t>(Answer));
    return false;
  }
  DISPPARAMS Parameters{Arguments, nullptr, Count, 0};
  EXCEPINFO Exception{};
  UINT ArgumentError = 0;
  Answer = Object->Invoke(Id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                          &Parameters, Result.Receive(), &Exception, &ArgumentError);
  if (FAILED(Answer)) {
    Error = AutomationErrorText(Answer, Exception);
    return false;
  }
  return true;
}

}  // namespace

bool GetFileSystemName(const std::string& Path, std::string& Name, std::string& Error) {
  CLSID Class{};
  HRESULT Answer = CLSIDFromProgID(L"Scripting.FileSystemObject", &Class);
  TComPtr<IDispatch> FileSystem;
  if (SUCCEEDED(Answer))
    Answer = CoCreateInstance(Class, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                              IID_IDispatch, FileSystem.ReceiveVoid());
  if (FAILED(Answer)) {
    Error = ErrorCodeText(static_cast<uint32_t>(Answer));
    return false;
  }

  // GetDriveName takes the path by reference. The callee may replace the
  // text in the slot; the slot lives in a variant of this routine's own,
  // which releases whatever it holds at the end.
  const std::wstring WidePath = ToWide(Path);
  TVariantValue PathText;
  V_VT(PathText.Get()) = VT_BSTR;
  V_BSTR(PathText.Get()) = SysAllocStringLen(WidePath.data(), static_cast<UINT>(WidePath.size()));
  if (!V_BSTR(PathText.Get())) {
    Error = ErrorCodeText(static_cast<uint32_t>(E_OUTOFMEMORY));
    return false;
  }
  VARIANT PathArgument;
  VariantInit(&PathArgument);
  V_VT(&PathArgument) = VT_BSTR | VT_BYREF;
  V_BSTRREF(&PathArgument) = &V_BSTR(PathText.Get());
  TVariantValue DriveName;
  if (!CallMember(FileSystem.Get(), L"GetDriveName", &PathArgument, 1, DriveName, Error))
    return false;

  TVariantValue Drive;
  if (!CallMember(FileSystem.Get(), L"GetDrive", DriveName.Get(), 1, Drive, Error)) return false;
  if (V_VT(Drive.Get()) != VT_DISPATCH || !V_DISPATCH(Drive.Get())) {
    Error = ErrorCodeText(static_cast<uint32_t>(DISP_E_TYPEMISMATCH));
    return false;
  }

  TVariantValue FileSystemName;
  if (!CallMember(V_DISPATCH(Drive.Get()), L"FileSystem", nullptr, 0, FileSystemName, Error))
    return false;
  const HRESULT Converted = VariantChangeType(FileSystemName.Get(), FileSystemName.Get(), 0, VT_BSTR);
  if (FAILED(Converted)) {
    Error = ErrorCodeText(static_cast<uint32_t>(Converted));
    return false;
  }
  const BSTR Text = V_BSTR(FileSystemName.Get());
  Name = FromWide(std::wstring_view(Text ? Text : L"", SysStringLen(Text)));
  return true;
}

bool FileSystemActionExec(PChar Path, PChar ResultVar) {
  std::string Name, Error;
  if (!GetFileSystemName(Path, Name, Error)) return ReportFailure(ResultVar, Error);
  SetHostVariable(ResultVar, Name);
  return true;
}

}  // namespace xt
