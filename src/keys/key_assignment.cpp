#include "keys/key_assignment.h"
