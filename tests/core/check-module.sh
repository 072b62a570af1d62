#!/bin/sh
# The plug-in file is one PE32 DLL that exports exactly the six host entry
# points and imports nothing but Windows' own libraries.
set -u
objdump=$1 tlp=$2
fail=0
dump=$("$objdump" -p "$tlp") || { echo "cannot read $tlp"; exit 1; }
"$objdump" -f "$tlp" | grep -q 'file format pei-i386' || { echo "not a PE32 i386 file"; fail=1; }
echo "$dump" | grep -q 'DLL' || { echo "not a DLL"; fail=1; }

exports=$(echo "$dump" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
  sed -n 's/^[[:space:]]*\[ *[0-9]*\] //p' | sort | tr '\n' ' ')
want="tlExecAction tlInitPlugIn tlMessage tlRegisterInterfaceAccess tlRegisterPlugIn tlRegisterScriptProcessor "
if [ "$exports" != "$want" ]; then echo "exports: $exports"; echo "wanted:  $want"; fail=1; fi

system="kernel32 user32 gdi32 advapi32 shell32 ole32 oleaut32 comdlg32 comctl32 \
ws2_32 wsock32 iphlpapi powrprof psapi msvcrt version shlwapi winmm"
for dll in $(echo "$dump" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
  name=$(echo "$dll" | tr 'A-Z' 'a-z' | sed 's/\.dll$//')
  case " $(echo $system) " in
    *" $name "*) echo "imports $dll" ;;
    *) echo "imports a non-system library: $dll"; fail=1 ;;
  esac
done
[ $fail -eq 0 ] && echo "module ok"
exit $fail
