// The desktop's past records: the session files in the records folder of
// the session's store, and the class list beside them (名单.txt). The
// desktop program, the screenshot tool and the tests set it with
// set_past_records; the web page has none of this.
#pragma once

#include "history.h"

PastRecords folder_past_records();
