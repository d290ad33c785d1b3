#pragma once
// What a zintorctl command file needs: the context and the registration.
// Each command lives in its own file and registers itself there.

#include <string>
#include <vector>

#include "context.h"
