// The program in a web page: the whole of it on the web back end. The page
// (index.html) loads it and shows its end line once it has ended.
#include "program.h"
#include "web_backend.h"

int main() {
  set_backend(make_web_backend());
  const int status = run_program();
  tell_page_program_ended(status);
  return status;
}
