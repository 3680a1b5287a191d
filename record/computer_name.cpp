/*
 * Filters the system's host name character by character: "PC_12.school" becomes "PC12".
 */
#include "computer_name.h"

#include "system.h"

namespace {

constexpr std::size_t most_characters = 63;  // a host name's label at most

bool kept(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'; }

}  // namespace

std::string computer_name_of(std::string_view host) {
  std::string name;
  // Without a dot, find gives npos and substr then takes the whole host.
  for (const char c : host.substr(0, host.find('.')))
    if (kept(c) && name.size() < most_characters) name += c;
  return name;
}

std::string computer_name() { return computer_name_of(host_name()); }
