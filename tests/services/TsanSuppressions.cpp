#include "support/TsanSuppressions.h"
