/*
 * Switches the process's current directory to a scratch folder and back, so the relative font name
 * finds the test's own file.
 */
#include "font_folder.h"

#include <unistd.h>

#include <fstream>

#include "hanzi.h"

namespace fs = std::filesystem;

// The font's path is made absolute before the directory changes; afterwards it would point into
// the scratch folder.
FontFolder::FontFolder(const std::string& name)
    : good_font_(fs::absolute(hanzi_font_file)),
      home_(fs::current_path()),
      dir_(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  fs::current_path(dir_);
  reset_hanzi_warning();
}

FontFolder::~FontFolder() {
  fs::current_path(home_);
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of the destructor.
  fs::remove_all(dir_, ignored);
  reset_hanzi_warning();
}

void FontFolder::write_font_prefix(std::size_t bytes) const {
  std::ifstream in(good_font_, std::ios::binary);
  std::string data(bytes, '\0');
  in.read(data.data(), static_cast<std::streamsize>(bytes));
  // Writes gcount() bytes, so asking for more than the font holds copies it whole, without zero
  // padding.
  std::ofstream(hanzi_font_file, std::ios::binary).write(data.data(), in.gcount());
}
