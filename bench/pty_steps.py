"""Where the pty driver's steps end, decided from timed events alone.

The driver sees three kinds of event, each stamped on one monotonic clock in nanoseconds: bytes
from the terminal, the terminal closing (no end of its slave left open) and the program's end.
A step begins when a key is pressed (the first at the spawn) and is over once the program is
gone, or once its output has been quiet for the quiet time. Nothing here reads a clock, so any
clock can drive it.
"""

from dataclasses import dataclass

OUTPUT, CLOSED, EXITED = "output", "closed", "exited"


class RunFailed(Exception):
    pass


@dataclass(frozen=True)
class Event:
    kind: str  # OUTPUT, CLOSED or EXITED
    ns: int
    data: bytes = b""


@dataclass(frozen=True)
class StepOutput:
    data: bytes
    last_ns: int | None  # the time of the step's last byte
    exit_ns: int | None  # the time the program's end was seen, if it was by the step's end


def _first(events, kind):
    return next((e.ns for e in events if e.kind == kind), None)


def next_wait(events, start_ns, now_ns, quiet_ns, timeout_ns):
    """How long to wait for more events in the step that began at start_ns, in nanoseconds, or None
    when the step is over. `events` holds what the step has seen, in order.

    A step with no byte yet waits up to timeout_ns from its start; a terminal that closed waits up
    to timeout_ns from the close for the program's end. Past either, RunFailed."""
    closed_ns, exit_ns = _first(events, CLOSED), _first(events, EXITED)
    if closed_ns is not None:
        if exit_ns is not None:
            return None
        left = closed_ns + timeout_ns - now_ns
        if left <= 0:
            raise RunFailed("the terminal closed but the program did not end")
        return left
    output = [e.ns for e in events if e.kind == OUTPUT]
    if output:
        left = output[-1] + quiet_ns - now_ns
        return left if left > 0 else None
    left = start_ns + timeout_ns - now_ns
    if left <= 0:
        raise RunFailed("no output within %.1f s" % (timeout_ns / 1e9))
    return left


def step_output(events):
    """The bytes of a step's events, with the times of its last byte and of the program's end."""
    output = [e for e in events if e.kind == OUTPUT]
    return StepOutput(b"".join(e.data for e in output), output[-1].ns if output else None, _first(events, EXITED))
