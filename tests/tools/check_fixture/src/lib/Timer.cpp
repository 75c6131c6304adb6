// "base/Clock.h" resolves beside this file (lib/base/Clock.h) before under src/; a quoted include that
// names nothing in the tree is left to the compiler.
#include "lib/Timer.h"

#include "base/Clock.h"
#include "missing/NotInTree.h"
