#pragma once
// Click handlers with a fixed argument on a scene button: the more-games slots call
// GameComplete::ItemClicked with their own entry's index.

#include <functional>
#include <utility>

#include "engine/parts.h"

namespace corvina {

struct ButtonExtension {
  /// Adds a listener to the button's click event that calls OnClick(param). Each call adds one
  /// more listener; none is ever removed.
  template <class T>
  static void AddEventListener(Button& button, T param, std::function<void(T)> OnClick) {
    button.on_click.push_back(
        [param = std::move(param), OnClick = std::move(OnClick)] { OnClick(param); });
  }
};

}  // namespace corvina
