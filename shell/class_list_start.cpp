/*
 * Offers the names of the class list, or returns nothing when it is absent or empty.
 */
#include "class_list_start.h"

#include "history.h"

std::optional<NameChoice> choose_at_start(const std::string& class_list) {
  const std::optional<ClassList> list = session_class_list(class_list);
  if (!list || list->names.empty()) return std::nullopt;
  return choose_from_class_list(list->names, name_used_last());
}
