#pragma once
// Headless script commands for the desktop's pause menu, the hints, the settings file and the
// hotspot highlight (docs/scripting.md lists them with the others):
//
//   key confirm                      Enter goes down for one frame
//   key up, key down                 an arrow key goes down for one frame
//   key hold highlight               Space goes down and stays down (runs a frame)
//   key release highlight            Space comes up (runs a frame)
//   expect highlighted LIST          the frames show exactly these nodes (paths, commas; "none")
//   expect hint NAME                 the hint table's due step is NAME ("none": no step is due)
//   expect text PATH TEXT            the text element at PATH shows TEXT
//   expect settings-file TEXT        the settings file holds TEXT ("|" for each line end)
//   write settings-file TEXT         writes TEXT there ("|" for each line end) before a start
//   expect fullscreen on|off         what the window was last told
//   expect master-volume V           the platform's master volume, within 0.001
//   expect sound-volume NAME V       the named sound's player volume, within 0.001
//   expect restart-requested         the run asked for a fresh start (headless: logged only)

namespace corvina {

class ScriptRunner;

void add_pause_script_commands(ScriptRunner& runner);

}  // namespace corvina
