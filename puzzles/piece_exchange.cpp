#include "puzzles/piece_exchange.h"

#include "engine/node.h"
#include "engine/tween/tweens.h"
#include "puzzles/panel_steps.h"

namespace corvina {

void PieceExchange::start(Node& first, Node& second, const Property& first_record, Vec2& first_spot,
                          Vec2& second_spot) {
  first_spot = first.local_position().xy();
  second_spot = second.local_position().xy();
  first_move_ = tween::local_move(first, {second_spot.x, second_spot.y, 0}, kSeconds);
  second_move_ = tween::local_move(second, {first_spot.x, first_spot.y, 0}, kSeconds);
  panel_steps::raise_above(second, first_record);
}

void PieceExchange::stop() {
  first_move_.kill();
  second_move_.kill();
}

}  // namespace corvina
