// A scratch folder made the current directory for a test, where the test
// lays out its own "cclib" (missing, empty, cut, a directory, ...); the good
// font of the build is at hand to copy from. Back in the build folder, with
// the folder removed and the font warning forgotten, when it goes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

class FontFolder {
 public:
  explicit FontFolder(const std::string& name);
  ~FontFolder();
  FontFolder(const FontFolder&) = delete;
  FontFolder& operator=(const FontFolder&) = delete;

  // Writes the first `bytes` bytes of the good font as "cclib".
  void write_font_prefix(std::size_t bytes) const;
  const std::filesystem::path& good_font() const { return good_font_; }

 private:
  std::filesystem::path good_font_, home_, dir_;
};
