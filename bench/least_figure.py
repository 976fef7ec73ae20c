"""The least number of bytes a terminal must be sent to turn one screen into the next.

A cell that changes to a visible glyph costs its UTF-8 bytes; each run of such cells in a row
costs two bytes more (the least a cursor placement can take); a cell that turns blank costs
nothing. The first screen of a run also pays for one clear.
"""

CLEAR = b"\x1b[2J"
RUN_COST = 2


def _is_blank(char):
    return char.data in ("", " ")


def least_figure(before, after, columns, lines, first=False):
    """Bytes needed to go from `before` to `after`, two pyte screen buffers of the same size.

    Blank cells compare equal whatever their colour: they cost nothing either way.
    """
    total = len(CLEAR) if first else 0
    for y in range(lines):
        old_row, new_row = before[y], after[y]
        in_run = False
        for x in range(columns):
            new, old = new_row[x], old_row[x]
            changed = not _is_blank(new) and new != old
            if changed:
                total += len(new.data.encode("utf-8"))
                if not in_run:
                    total += RUN_COST
            in_run = changed
    return total


def snapshot(screen):
    """A copy of a pyte screen's cells that later drawing cannot change."""
    return [[screen.buffer[y][x] for x in range(screen.columns)] for y in range(screen.lines)]
