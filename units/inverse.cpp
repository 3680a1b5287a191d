// The inverse-function unit: an endless series of problems, without a menu.
#include "units.h"

void inverse_unit() {}
