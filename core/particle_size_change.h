#pragma once
// Keeps the start size of its node's particles at a value a slider sets. The engine has no
// immediate-mode interface, so the slider is not drawn; the value is the scene's.

#include "engine/behaviour.h"
#include "engine/parts.h"
#include "engine/type_builder.h"

namespace corvina {

class particle_size_change : public Behaviour {
  CORVINA_BEHAVIOUR(particle_size_change);

 public:
  float hSliderValue = 1.0f;

  void start() override;
  void frame_step() override;

 private:
  ParticleEffect* ps = nullptr;
};

}  // namespace corvina
