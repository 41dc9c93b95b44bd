// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace brevolt {

// A window that opens the Advanced dialog. The dialog's OK tells it that the interleave setting
// changed, so that it shows its result and its Interleaving indicator anew.
class InterleaveOwner {
  public:
    virtual void InterleaveChanged() = 0;

  protected:
    ~InterleaveOwner() = default;
};

}  // namespace brevolt
