#include "puzzles/puzzles_behaviours.h"

#include "engine/behaviour_registry.h"
#include "puzzles/BellCounts.h"
#include "puzzles/FindSame.h"
#include "puzzles/NumberLock.h"
#include "puzzles/Property.h"
#include "puzzles/SelectionMark.h"
#include "puzzles/Swap_Puzzle.h"
#include "puzzles/count_puzzle.h"
#include "puzzles/empty1.h"
#include "puzzles/rot_puzzle.h"
#include "puzzles/swap_empty.h"

namespace corvina {

void register_puzzles_behaviours(BehaviourRegistry& registry) {
  registry.add<Property>();
  registry.add<NumberLock>();
  registry.add<BellCounts>();
  // The sum grid and the six-place sliding puzzle.
  registry.add<count_puzzle>();
  registry.add<empty1>();
  // The find-the-pairs puzzle and the four swap puzzles.
  registry.add<FindSame>();
  registry.add<Swap_Puzzle1>();
  registry.add<Swap_Puzzle2>();
  registry.add<Swap_Puzzle3>();
  registry.add<Swap_Puzzle4>();
  // The token puzzle with three gaps and the combination dial.
  registry.add<swap_empty>();
  registry.add<rot_puzzle>();
  registry.add<SelectionMark>();
}

void reset_puzzle_class_state() {
  NumberLock::reset_class_state();
  count_puzzle::reset_class_state();
  empty1::reset_class_state();
  FindSame::reset_class_state();
  Swap_Puzzle1::reset_class_state();
  Swap_Puzzle2::reset_class_state();
  Swap_Puzzle3::reset_class_state();
  Swap_Puzzle4::reset_class_state();
  swap_empty::reset_class_state();
  rot_puzzle::reset_class_state();
}

}  // namespace corvina
