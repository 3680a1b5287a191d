// The program in a web page: the whole of it on the web back end, with its
// font compiled in (web_font.h), its record and its pupils' history in the
// browser's storage. When it has ended the page shows its end line and a
// button that starts it again from its first screen.
#include "backend.h"
#include "browser_history.h"
#include "browser_store.h"
#include "platform.h"
#include "program.h"
#include "web_backend.h"

int main() {
  set_backend(make_web_backend());
  set_past_records(browser_past_records());
  while (true) {
    clear_input_queue();  // input ahead of the end is not for the next run
    tell_page_program_ended(run_program(browser_record_setup()));
    wait_for_page_restart();
  }
}
