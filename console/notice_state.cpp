#include "console/notice_state.h"

#include "console/size_notice.h"

namespace console {

NoticeState::Step NoticeState::Next(WindowSize size) {
  if (FitsScreen(size)) {
    shown_for_.reset();
    return Step::kScreen;
  }
  if (shown_for_ == size) return Step::kNothing;
  shown_for_ = size;
  return Step::kNotice;
}

}  // namespace console
