#pragma once
// The machine as a headless script or a test drives it, beside what the game asks of it
// (platform.h): the log so far, what the sound players and the hosting page were asked, the
// simulated services whose other side it plays, and the transport the game's requests take.
// The script runner steps the clock and moves the pointer through the scene; the game's script
// commands check and drive the rest through this, whichever backend stands behind it.

#include <string>
#include <vector>

namespace corvina {

class Platform;
class HttpTransport;
struct SimulatedServices;

class DrivenMachine {
 public:
  virtual ~DrivenMachine() = default;

  /// The platform the game runs on.
  virtual Platform& platform() = 0;
  /// Every log line so far; warnings start with "Warning: ".
  virtual const std::vector<std::string>& log_lines() const = 0;
  /// How often sound player `player` was started, and the volume it is set to. Throws
  /// std::out_of_range for a player the game never made.
  virtual int plays(int player) const = 0;
  virtual float volume(int player) const = 0;
  virtual float master_volume() const = 0;
  /// The hosting page's calls in order; a new-tab request reads "new tab: ADDRESS".
  virtual const std::vector<std::string>& page_calls() const = 0;
  /// The phone's and the page's services as simulated in this run.
  virtual SimulatedServices& simulated() = 0;
  /// The transport the game's requests take from now on; null puts the platform's default
  /// back. The caller keeps it alive while it is set.
  virtual void set_http_transport(HttpTransport* transport) = 0;
};

}  // namespace corvina
