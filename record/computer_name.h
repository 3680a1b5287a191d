// This computer's name as a session's file name carries it, so that the
// computers of a room writing into one shared records folder never pick
// the same name: its host name up to the first dot, letters (a-z, A-Z),
// digits and - only, at most 63 characters ("PC12"); empty when it has none.
#pragma once

#include <string>
#include <string_view>

std::string computer_name();
// The same made from a host name as the system gives it.
std::string computer_name_of(std::string_view host);
