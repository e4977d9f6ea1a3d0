// The view utilities have no run-time behaviour in this program; each header stands alone.
#include "core/app/DestroyIfEditorOnLoad.h"
#include "core/app/GizmosUtils.h"
#include "core/app/SciprtableInjectAdapter.h"
