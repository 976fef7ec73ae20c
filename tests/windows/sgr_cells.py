"""Reads `tmux capture-pane -p -e` on standard input and checks that every cell of rows FROM
to TO (1-based) shows in COLOURS, SGR foreground;background codes such as 93;44. A row's
trailing blanks tmux leaves out count as the colours in force at its end. Prints the first
cell that differs and exits 1, else prints nothing."""
import re
import sys

COLUMNS = 80


def main(first, last, colours):
    want = tuple(colours.split(";"))
    fg, bg = "39", "49"
    for number, line in enumerate(sys.stdin.read().split("\n")[:last], start=1):
        column = 0
        for sgr, ch in re.findall(r"\x1b\[([0-9;]*)m|(.)", line):
            if ch:
                column += 1
                if number >= first and (fg, bg) != want and not (ch == " " and bg == want[1]):
                    print(f"row {number}, column {column}: {ch!r} in {fg};{bg}")
                    return 1
                continue
            for code in (sgr or "0").split(";"):
                n = int(code or 0)
                if n == 0:
                    fg, bg = "39", "49"
                elif 30 <= n <= 39 or 90 <= n <= 97:
                    fg = code
                elif 40 <= n <= 49 or 100 <= n <= 107:
                    bg = code
        if number >= first and column < COLUMNS and bg != want[1]:
            print(f"row {number}, columns {column + 1} to {COLUMNS}: blank in background {bg}")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]))
