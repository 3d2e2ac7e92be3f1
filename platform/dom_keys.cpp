#include "platform/dom_keys.h"

namespace corvina {

DomKeyAction dom_key(const std::string& key, bool shift, bool down, Key& out) {
  if (key == " " || key == "Spacebar") {
    out = Key::highlight;
    return down ? DomKeyAction::hold : DomKeyAction::release;
  }
  if (!down) return DomKeyAction::none;
  if (key == "Escape" || key == "GoBack")
    out = Key::back;
  else if (key == "Enter")
    out = Key::confirm;
  else if (key == "Tab")
    out = shift ? Key::previous : Key::next;
  else if (key == "ArrowUp")
    out = Key::up;
  else if (key == "ArrowDown")
    out = Key::down;
  else if (key == "ArrowLeft")
    out = Key::left;
  else if (key == "ArrowRight")
    out = Key::right;
  else if (key.size() == 1 && key[0] >= '1' && key[0] <= '9')
    out = item_key(key[0] - '0');
  else
    return DomKeyAction::none;
  return DomKeyAction::press;
}

bool push_dom_key(Input& input, const std::string& key, bool shift, bool down) {
  Key k = Key::back;
  switch (dom_key(key, shift, down, k)) {
    case DomKeyAction::press:
      input.push_key(k);
      return true;
    case DomKeyAction::hold:
      input.set_key_held(k, true);
      return true;
    case DomKeyAction::release:
      input.set_key_held(k, false);
      return true;
    case DomKeyAction::none:
      break;
  }
  return false;
}

}  // namespace corvina
