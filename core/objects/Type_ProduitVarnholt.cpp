#include "core/objects/Type_ProduitVarnholt.h"
