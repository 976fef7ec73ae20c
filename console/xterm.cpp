/*
 * Builds a Capabilities from fixed escape sequences, with Csi forming those that take a single
 * number.
 */
#include "console/xterm.h"

#include <string>

namespace console {
namespace {

std::string Csi(int n, char final) { return "\x1b[" + std::to_string(n) + final; }

}  // namespace

Capabilities XtermCapabilities() {
  Capabilities caps;
  caps.colors = 16;
  caps.clear = "\x1b[H\x1b[2J";
  caps.sgr0 = "\x1b[0m";
  caps.bold = "\x1b[1m";
  caps.cup = [](int row, int column) {
    // The sequence counts from 1, so cup(0, 0) sends row 1, column 1.
    return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
  };
  caps.cuf = [](int n) { return Csi(n, 'C'); };
  for (int c = 0; c < 8; ++c) {
    caps.setaf[c] = Csi(30 + c, 'm');
    // The upper eight colours have their own code range: 9 gives 91.
    caps.setaf[c + 8] = Csi(90 + c, 'm');
    caps.setab[c] = Csi(40 + c, 'm');
  }
  caps.bce = true;
  caps.el = "\x1b[K";
  caps.ech = [](int n) { return Csi(n, 'X'); };
  return caps;
}

}  // namespace console
