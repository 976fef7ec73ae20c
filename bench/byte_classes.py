"""Splits what a program sent to the terminal into kinds of bytes, to see where a step's bytes go."""

import re

# A control sequence (CSI, with private markers), another escape, a control byte, or one
# UTF-8 character.
_TOKEN = re.compile(rb"\x1b\[[\x30-\x3f]*[\x20-\x2f]*[\x40-\x7e]|\x1b[\x20-\x2f]*[\x30-\x7e]|[\x00-\x1f\x7f]|[\x80-\xff]+|[\x20-\x7e]")
_MOVES = set(b"HfABCDEFGd")
KINDS = ("glyphs", "blanks", "moves", "colours", "erases", "other")


def kind_of(token):
    if token.startswith(b"\x1b["):
        final = token[-1]
        if final in _MOVES:
            return "moves"
        if final == ord("m"):
            return "colours"
        if final in b"JKX":
            return "erases"
        return "other"
    if token in (b"\r", b"\n", b"\b"):
        return "moves"
    if token == b" ":
        return "blanks"
    if token[0] >= 0x20 and token[0] != 0x7F:
        return "glyphs"
    return "other"


def classify(data):
    """Bytes and counts of each kind: {kind: (bytes, count)}; a run of non-ASCII bytes counts once."""
    out = {k: [0, 0] for k in KINDS}
    for token in _TOKEN.findall(data):
        entry = out[kind_of(token)]
        entry[0] += len(token)
        entry[1] += 1
    return {k: tuple(v) for k, v in out.items()}
