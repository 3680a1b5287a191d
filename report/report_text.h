// Figures as the class view and the report write them.
#pragma once

#include <string>

#include "record_reader.h"

// Seconds as minutes and seconds: 135 -> "2:15".
std::string minutes_seconds(double seconds);
// A share in whole per cent: "67%"; "-" of nothing.
std::string percent_text(int part, int whole);
// The day of a time: "2026-12-22".
std::string day_text(RecordTime time);
// The time to the minute: "2026-12-22 08:05".
std::string minute_text(RecordTime time);
