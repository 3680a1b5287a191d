// The process around the program, as its top starts it: system_posix.cpp
// (Linux) and system_windows.cpp. Console writes (write_now, platform.h)
// are in system_windows.cpp too, on Linux in write_now_posix.cpp, on a web
// page in web_backend.cpp.
#pragma once

#include <string>
#include <vector>

// Before anything is opened: on Linux each closed standard stream is opened
// on /dev/null (a launcher may start the program with one closed, and the
// next file opened would take its number) and a write to a pipe whose
// reader has gone is dropped, not the end of the program.
void prepare_process();

// The arguments after the program's name, in UTF-8: argv on Linux; on
// Windows the command line as the system keeps it, in UTF-16 (argv has the
// old code page's question marks for what that cannot spell).
std::vector<std::string> program_arguments(int argc, char** argv);

// A hang-up (the session ends) ends the program's wait as SIGTERM does; a
// hang-up the program was started with ignored (nohup) stays ignored. On
// Windows the end of the session comes to the window itself.
void end_on_hangup();

// Whether there is something to play a sound on: a driver named for SDL, a
// sound server's socket, or a sound card (Linux); always on Windows. Without
// one, SDL's last resort on Linux (ALSA) writes its failures on standard
// error at the first bell.
bool sound_output_present();

// The computer's name on the network as the system gives it ("pc12" or
// "pc12.school.lan"); empty when it gives none.
std::string host_name();
