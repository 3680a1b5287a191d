#include "number_text.h"

#include <cstdio>

std::string number_text(double value, int significant_digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*g", significant_digits, value);
  const std::string written = text;
  return written == "-0" ? "0" : written;
}
