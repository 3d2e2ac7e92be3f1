// Linked only into sanitizer builds (CORVINA_SANITIZE), into the game and the test binary.
//
// The graphics and sound drivers that SDL opens allocate once and keep it until the process
// ends; SDL closes their libraries before exit, so LeakSanitizer then reports those blocks with
// "<unknown module>" frames that no suppression can name. Keeping every opened library loaded
// lets the leak report name the driver, and lsan.supp suppresses that library only.
#include <dlfcn.h>

extern "C" int dlclose(void*) {
  return 0;
}
