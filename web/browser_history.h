// The web page's past records: the rows earlier sessions in this browser
// kept in its storage (every tab's, record.js), read as one record. The
// page has no records folder and no class list.
#pragma once

#include "history.h"

PastRecords browser_past_records();
