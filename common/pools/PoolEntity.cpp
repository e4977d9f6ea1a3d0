#include "common/pools/PoolEntity.h"

// The pool types are templates; this unit makes the folder a library and checks that the
// headers stand on their own.
#include "common/pools/BaseEntityController.h"
#include "common/pools/Null.h"
