// The web page's record: the rows kept in the browser's storage by the
// page's record script (record.js), the pupil's name from the page's name
// field. The same store interface as the desktop's file.
#pragma once

#include "record.h"

// The record setup of a run of the program in the page.
RecordSetup browser_record_setup();
