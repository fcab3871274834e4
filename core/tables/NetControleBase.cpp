#include "core/tables/NetControleBase.h"
