// The session record: every judged attempt of the session as a row of a CSV
// file (or of the browser's storage), saved as it happens, and a summary
// per activity for the record page. It knows attempts and files, nothing of
// the screen.
//
// The program's top makes one per run and sets it as the attempt observer:
//
//   SessionRecord record(setup, time_seconds());   // setup: pupil, store
//   set_attempt_observer(&record);
//   ...                                            // the pupil practises
//   record.finish();
//
// A store that fails is said once on standard error and on the record page;
// the program goes on and the rows stay in memory.
#pragma once

#include "csv.h"
#include "file_store.h"
#include "record_failure.h"
#include "record_store.h"
#include "session_record.h"
#include "text_utf8.h"
