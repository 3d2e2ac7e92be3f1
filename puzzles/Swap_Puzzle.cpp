#include "puzzles/Swap_Puzzle.h"

#include "engine/node.h"
#include "engine/type_builder.h"

namespace corvina {

namespace {

template <class Member>
void describe_swap_puzzle(TypeBuilder<Member>& type) {
  type.method("check_fun", &Member::check_fun);
  Member::describe_panel(type);
}

}  // namespace

// Places as drawn on each panel: Swap_Puzzle1 is a lattice of eight places with fourteen links,
// Swap_Puzzle2 a chain 1-2-3-4-5, Swap_Puzzle3 two rows of three (1 2 3 over 4 5 6), and
// Swap_Puzzle4 the ring 1-2-3-7-6-5-4-8-1 with a chord 7-8.

const SwapPuzzleLayout& Swap_Puzzle1::layout() {
  static const SwapPuzzleLayout layout{.pieces = 8,
                                       .main_arr = {{},
                                                    {2, 3, 4},
                                                    {1, 4, 5},
                                                    {1, 4, 6},
                                                    {1, 2, 3, 5, 6, 7},
                                                    {2, 4, 7},
                                                    {3, 4, 7, 8},
                                                    {4, 5, 6, 8},
                                                    {6, 7}},
                                       .ans_arr = {7, 1, 4, 5, 3, 6, 8, 2},
                                       .seen_val = 6,
                                       .saw_another_hint = 0,
                                       .iobj_remove = 15};
  return layout;
}

const SwapPuzzleLayout& Swap_Puzzle2::layout() {
  static const SwapPuzzleLayout layout{.pieces = 5,
                                       .main_arr = {{}, {2}, {3, 1}, {2, 4}, {3, 5}, {4}},
                                       .ans_arr = {3, 1, 4, 5, 2},
                                       .seen_val = 7,
                                       .saw_another_hint = 8,
                                       .iobj_remove = 18};
  return layout;
}

const SwapPuzzleLayout& Swap_Puzzle3::layout() {
  static const SwapPuzzleLayout layout{
      .pieces = 6,
      .main_arr = {{}, {2, 4}, {1, 3, 5}, {2, 6}, {1, 5}, {2, 4, 6}, {5, 3}},
      .ans_arr = {6, 4, 5, 3, 1, 2},
      .seen_val = 12,
      .saw_another_hint = 0,
      .iobj_remove = 4};
  return layout;
}

const SwapPuzzleLayout& Swap_Puzzle4::layout() {
  static const SwapPuzzleLayout layout{
      .pieces = 8,
      .main_arr = {{}, {2, 8}, {3, 1}, {2, 7}, {8, 5}, {4, 6}, {7, 5}, {3, 6, 8}, {1, 4, 7}},
      .ans_arr = {7, 6, 4, 2, 3, 8, 5, 1, 0, 0, 0, 0, 0, 0},
      .seen_val = 11,
      .saw_another_hint = 12,
      .iobj_remove = 31};
  return layout;
}

void Swap_Puzzle1::describe(TypeBuilder<Swap_Puzzle1>& type) {
  describe_swap_puzzle(type);
}
void Swap_Puzzle2::describe(TypeBuilder<Swap_Puzzle2>& type) {
  describe_swap_puzzle(type);
}
void Swap_Puzzle3::describe(TypeBuilder<Swap_Puzzle3>& type) {
  describe_swap_puzzle(type);
}
void Swap_Puzzle4::describe(TypeBuilder<Swap_Puzzle4>& type) {
  describe_swap_puzzle(type);
}
CORVINA_DEFINE_BEHAVIOUR(Swap_Puzzle1)
CORVINA_DEFINE_BEHAVIOUR(Swap_Puzzle2)
CORVINA_DEFINE_BEHAVIOUR(Swap_Puzzle3)
CORVINA_DEFINE_BEHAVIOUR(Swap_Puzzle4)

}  // namespace corvina
