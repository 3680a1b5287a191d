// The page has no class list: its sessions start at the main menu, and the
// class list's page is not linked in.
#include "class_list_start.h"

std::optional<NameChoice> choose_at_start(const std::string&) { return std::nullopt; }
