// Runs a program in this console with keys already waiting in its input, each as the Windows
// console gives it, and ends with the program's status. Wine's console in tmux makes every key
// typed there a key press carrying its character, so keys it never makes are written here.
//   typed_ahead.exe PROGRAM KEY...
// A KEY is text, typed a character at a time; "@enter"; or "@DIGITS=C": Alt held, DIGITS typed on
// the numeric keypad with Num Lock on, and the character C carried by the Alt key's release.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr WORD kAlt = VK_MENU, kAltScan = 56;

INPUT_RECORD Record(bool down, WORD virtual_key, WORD scan, wchar_t ch, DWORD control) {
  INPUT_RECORD record{};
  record.EventType = KEY_EVENT;
  KEY_EVENT_RECORD& key = record.Event.KeyEvent;
  key.bKeyDown = down ? TRUE : FALSE;
  key.wRepeatCount = 1;
  key.wVirtualKeyCode = virtual_key;
  key.wVirtualScanCode = scan;
  key.uChar.UnicodeChar = ch;
  key.dwControlKeyState = control;
  return record;
}

void Press(std::vector<INPUT_RECORD>& out, WORD virtual_key, WORD scan, wchar_t ch, DWORD control) {
  out.push_back(Record(true, virtual_key, scan, ch, control));
  out.push_back(Record(false, virtual_key, scan, ch, control));
}

// The keypad's scan codes for 0 to 9.
WORD KeypadScan(wchar_t digit) {
  constexpr WORD kScans[] = {82, 79, 80, 81, 75, 76, 77, 71, 72, 73};
  return kScans[digit - L'0'];
}

void AltCode(std::vector<INPUT_RECORD>& out, std::wstring_view digits, wchar_t ch) {
  constexpr DWORD kHeld = LEFT_ALT_PRESSED | NUMLOCK_ON;
  out.push_back(Record(true, kAlt, kAltScan, 0, kHeld));
  for (const wchar_t digit : digits) {
    Press(out, static_cast<WORD>(VK_NUMPAD0 + (digit - L'0')), KeypadScan(digit), 0, kHeld);
  }
  out.push_back(Record(false, kAlt, kAltScan, ch, NUMLOCK_ON));
}

void Key(std::vector<INPUT_RECORD>& out, std::wstring_view key) {
  if (key == L"@enter") {
    Press(out, VK_RETURN, 28, L'\r', 0);
  } else if (key.size() > 2 && key[0] == L'@' && key[key.size() - 2] == L'=') {
    AltCode(out, key.substr(1, key.size() - 3), key.back());
  } else {
    for (const wchar_t ch : key) Press(out, 0, 0, ch, 0);
  }
}

}  // namespace

extern "C" int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  std::vector<INPUT_RECORD> records;
  for (int i = 2; i < argc; ++i) Key(records, argv[i]);
  DWORD written = 0;
  if (!WriteConsoleInputW(GetStdHandle(STD_INPUT_HANDLE), records.data(), static_cast<DWORD>(records.size()),
                          &written) ||
      written != records.size()) {
    return 3;
  }
  std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return 4;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 1;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(status);
}
