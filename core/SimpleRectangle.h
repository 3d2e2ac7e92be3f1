#pragma once
// Shows the picture of a raw image element as the node's own sprite, whole and centred, each
// time the node is switched on.

#include "engine/behaviour.h"
#include "engine/lifetime.h"
#include "engine/parts.h"
#include "engine/type_builder.h"

namespace corvina {

class SimpleRectangle : public Behaviour {
  CORVINA_BEHAVIOUR(SimpleRectangle);

 public:
  /// The node whose raw image supplies the texture.
  NodeRef m_Texture;

  void on_enable() override;

 private:
  Sprite* sr = nullptr;
};

}  // namespace corvina
