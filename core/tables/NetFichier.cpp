#include "core/tables/NetFichier.h"
