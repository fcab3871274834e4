#include "core/persistence/InstanciateurBase.h"
