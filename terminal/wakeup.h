// What woke the key wait: its poll of the keyboard and the signal pipe, read as one decision
// apart from the system call, so that every outcome can be tried.
#pragma once

namespace terminal {

enum class Wakeup {
  kTimeout,   // the decoder's wait passed with no byte
  kKeyboard,  // bytes to read
  kSignal,    // a signal's byte on the pipe, or a poll it interrupted
  kGone,      // the keyboard hung up, or the poll failed: a failed read
};

// `ready` and `error` are poll's result and errno; `keyboard` the keyboard's revents.
Wakeup AfterPoll(int ready, int error, short keyboard);

}  // namespace terminal
