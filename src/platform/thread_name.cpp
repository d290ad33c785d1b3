#include "platform/thread_name.h"

#include <pthread.h>

#include <algorithm>

#include <string>

namespace zintor::platform {

void NameThisThread(std::string_view role) {
  constexpr size_t kMaxNameLength = 15;  // without the final NUL
  std::string name(kThreadNamePrefix);
  name += role;
  name.resize(std::min(name.size(), kMaxNameLength));
  pthread_setname_np(pthread_self(), name.c_str());
}

}  // namespace zintor::platform
