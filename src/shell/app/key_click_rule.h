#pragma once
// A click on a key of the device picture on the key page selects the key
// for assignment, except on a mouse whose clicked key is its only left
// button: that one keeps its function, or nothing could click any more.

#include "keys/key_assignment.h"

namespace zintor::app {

// True when key `key` of `keys` currently clicks the left button and no
// other key does.
bool IsLastLeftButton(const keys::KeyList& keys, int key);

}  // namespace zintor::app
