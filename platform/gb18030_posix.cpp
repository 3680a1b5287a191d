// GB18030 through the C library's iconv (glibc on Linux, musl in the web
// page's build).
#include <iconv.h>

#include <cerrno>

#include "gb18030.h"

namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

class Converter {
 public:
  Converter() : cd_(iconv_open("UTF-8", "GB18030")) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

}  // namespace

bool utf8_from_gb18030(std::string_view gb18030, std::string& utf8) {
  const Converter converter;
  if (!converter.ok()) return false;
  // UTF-8 takes at most half as much again as GB18030, and 3 bytes for each
  // byte replaced; the room doubles whenever it runs out.
  std::string out(gb18030.size() * 2 + 16, '\0');
  char* in = const_cast<char*>(gb18030.data());
  std::size_t in_left = gb18030.size();
  std::size_t used = 0;
  while (in_left > 0) {
    char* to = out.data() + used;
    std::size_t to_left = out.size() - used;
    const std::size_t result = iconv(converter.get(), &in, &in_left, &to, &to_left);
    used = out.size() - to_left;
    if (result != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
    } else {  // EILSEQ, or EINVAL for a character cut off at the end
      if (out.size() - used < replacement.size()) out.resize(out.size() * 2);
      out.replace(used, replacement.size(), replacement);
      used += replacement.size();
      ++in;
      --in_left;
    }
  }
  out.resize(used);
  utf8 = std::move(out);
  return true;
}
