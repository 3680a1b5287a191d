#include "graphing.h"

FunctionTable function_table{};

// FIXME: the curve functions come with the graphing subsystem.
void fill_function_table() {}
