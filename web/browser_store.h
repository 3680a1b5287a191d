// The web page's record: the rows kept in the browser's storage by the
// page's record script (record.js), the pupil's name from the page's name
// field. The same store interface as the desktop's file.
#pragma once

#include "record.h"

// The record setup of a run of the program in the page: its rows go to
// the browser's storage (this file's default_record_store).
RecordSetup browser_record_setup();
