// The pupil's name at a shared computer: the class list's page (请选择你的
// 名字) at the start, and the name page (N at the main menu, 其他 on the
// list) with a field for any name and the names used before.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

inline constexpr std::size_t max_typed_name = 40;  // characters

// What the class list's page chose.
struct NameChoice {
  enum class Kind { name, other, no_name, end };
  Kind kind = Kind::no_name;
  std::string name = {};  // for name: UTF-8
};

// The class list's names in order, then 其他 (type a name) and 不记名 (no
// name); the highlight starts on the name last used, else the first.
// Up and Down move it (round the list; a long list scrolls), Enter or a
// click or tap chooses; Esc ends the program (Kind::end).
NameChoice choose_from_class_list(std::span<const std::string> names, const std::string& last_used);

// The name page: the field (up to max_typed_name characters: letters,
// digits, and Chinese as the desktop's input method composes it), the
// names used before below it. Enter takes the field's name (blank: no
// name) or the highlighted name used before (Down and Up move there); Esc
// returns none, the name unchanged.
std::optional<std::string> type_a_name(std::span<const std::string> used_before);

// The name in a text for the Chinese font (GB2312, ASCII full-width), at
// most cells characters, one cut to fit ending in …, a character the font
// lacks as □.
std::string shown_name(const std::string& utf8, std::size_t cells);
