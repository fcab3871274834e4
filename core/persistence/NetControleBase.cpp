#include "core/persistence/NetControleBase.h"
