#!/usr/bin/env bash
# vidorazo.exe is one file: of DLLs it imports only Windows' own, the C++ runtime, libgcc and
# winpthread being linked in.
# Usage: test_dlls.sh PATH/TO/vidorazo.exe [...]
set -euo pipefail
objdump=x86_64-w64-mingw32-objdump
command -v "$objdump" >/dev/null || { echo "SKIP: $objdump is not installed (tools/setup.sh windows)"; exit 77; }
mapfile -t dlls < <("$objdump" -p "$1" | awk '/DLL Name:/ { print $3 }')
[ ${#dlls[@]} -gt 0 ] || { echo "FAIL: $1 imports no DLL at all: not the program?"; exit 1; }
for dll in "${dlls[@]}"; do
  case ${dll,,} in
    kernel32.dll | msvcrt.dll | user32.dll | advapi32.dll | shell32.dll | ntdll.dll | api-ms-win-*) ;;
    *) echo "FAIL: $1 needs $dll, which Windows does not have"; exit 1 ;;
  esac
done
echo "PASS: ${dlls[*]}"
