// The class list's page at the start of a session. Each back end has its
// own definition, chosen at link time: the desktop's (class_list_start.cpp)
// shows the class list found beside the records; the web page, which has no
// class list, links its own, which shows none (web/no_class_list.cpp).
#pragma once

#include <optional>
#include <string>

#include "name_page.h"

// What the pupil chose on the class list's page (the file given, else the
// one beside the records); nothing when there is no list or it is empty.
std::optional<NameChoice> choose_at_start(const std::string& class_list);
