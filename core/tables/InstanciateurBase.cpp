#include "core/tables/InstanciateurBase.h"
