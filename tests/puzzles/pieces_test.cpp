// Puzzle pieces on hand-built trees: what the piece record takes from its node, how each class's
// start-up gives pieces their record and collider, and how the reset puts them back.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/node.h"
#include "engine/scene.h"
#include "engine/text_concat.h"
#include "platform/headless/headless_platform.h"
#include "puzzle_world.h"
#include "puzzles/Property.h"
#include "puzzles/panel_steps.h"

namespace corvina::puzzle_test {
namespace {

using puzzle_test::PrintTo;

using panel_steps::PieceParts;

class Pieces : public ::testing::Test {
 protected:
  HeadlessPlatform platform{PlatformKind::desktop, std::filesystem::temp_directory_path(), 1};
  Scene scene{platform};
  Node& root = scene.create_node("root", nullptr);
  Node& puzzle = scene.create_node("puzzle", &root);

  /// b1 brings a record and a small collider, b2 a collider only, b3 neither; all have sprites
  /// of 40 x 40 except b2.
  void build() {
    Node& b1 = scene.create_node("b1", &puzzle);
    b1.add_sprite().size = {40, 40};
    b1.add_collider().size = {30, 30};
    b1.add_behaviour<Property>().pos = 4;
    Node& b2 = scene.create_node("b2", &puzzle);
    b2.add_collider().size = {20, 20};
    scene.create_node("b3", &puzzle).add_sprite().size = {40, 40};
  }
  Node& piece(int i) { return *puzzle.find_numbered("b", i); }
  int records(int i) {
    int n = 0;
    for (const auto& b : piece(i).behaviours()) n += dynamic_cast<Property*>(b.get()) ? 1 : 0;
    return n;
  }
};

TEST_F(Pieces, ARecordTakesScalePositionAndDrawingOrderWhenItFirstBecomesActive) {
  puzzle.set_active(false);
  Node& a = scene.create_node("b1", &puzzle);
  a.set_local_position({12, -7, 3});
  a.set_local_scale({2, 0.5f, 1});
  a.add_sprite().sorting_order = 33;
  Property& with_sprite = a.add_behaviour<Property>();
  with_sprite.sort_order = 5;
  Node& b = scene.create_node("b2", &puzzle);
  Property& without_sprite = b.add_behaviour<Property>();
  without_sprite.sort_order = 8;
  scene.begin();
  EXPECT_EQ(with_sprite.sort_order, 5) << "nothing is recorded before the piece is active";
  a.set_local_position({1, 1, 0});
  puzzle.set_active(true);
  EXPECT_EQ(with_sprite.position, (Vec2{1, 1}));
  EXPECT_EQ(with_sprite.scale, (Vec2{2, 0.5f}));
  EXPECT_EQ(with_sprite.sort_order, 33);
  EXPECT_EQ(without_sprite.sort_order, 8);
}

struct PartsCase {
  std::string name;
  PieceParts parts;
  int records[3];
  Vec2 collider[3];
  bool b1_keeps_its_key;
};

class PieceSetup : public Pieces, public ::testing::WithParamInterface<PartsCase> {};

TEST_P(PieceSetup, RecordsCollidersAndNumbers) {
  const PartsCase& c = GetParam();
  build();
  scene.begin();
  panel_steps::prepare_pieces(puzzle, 3, c.parts);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(concat("b", std::to_string(i)));
    EXPECT_EQ(records(i), c.records[i - 1]);
    Property* record = panel_steps::record_of(&piece(i));
    if (c.records[i - 1] == 0) {
      EXPECT_EQ(record, nullptr);
      continue;
    }
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->val, i);
    ASSERT_NE(piece(i).collider(), nullptr);
    EXPECT_EQ(piece(i).collider()->size, c.collider[i - 1]);
  }
  EXPECT_EQ(panel_steps::record_of(&piece(1))->pos == 4, c.b1_keeps_its_key);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PieceSetup,
    ::testing::Values(
        // The fresh record comes after the scene's, which the puzzle goes on reading.
        PartsCase{"add_always_adds_a_second_record_and_fits_fresh_colliders",
                  PieceParts::add_always,
                  {2, 1, 1},
                  {{40, 40}, {1, 1}, {40, 40}},
                  true},
        PartsCase{"add_missing_keeps_what_the_scene_gave",
                  PieceParts::add_missing,
                  {1, 1, 1},
                  {{30, 30}, {20, 20}, {40, 40}},
                  true},
        PartsCase{"add_both_without_record_leaves_pieces_that_have_one",
                  PieceParts::add_both_without_record,
                  {1, 1, 1},
                  {{30, 30}, {1, 1}, {40, 40}},
                  true}),
    CaseName());

TEST_F(Pieces, AMissingPieceIsLoggedByName) {
  build();
  scene.begin();
  panel_steps::prepare_pieces(puzzle, 4, PieceParts::add_missing);
  ASSERT_FALSE(platform.log_lines().empty());
  EXPECT_EQ(platform.log_lines().back(), "Warning: puzzle 'root/puzzle' has no piece 'b4'");
}

TEST_F(Pieces, TheResetPutsPiecesBackAndOnlyMovesThemForClassesThatMovePieces) {
  build();
  scene.begin();
  panel_steps::prepare_pieces(puzzle, 3, PieceParts::add_missing);
  Property& r = *panel_steps::record_of(&piece(1));
  piece(1).set_local_position({50, 60, 0});
  piece(1).set_local_scale({3, 3, 3});
  r.val = 3;
  panel_steps::put_pieces_back(puzzle, 3, false);
  EXPECT_EQ(piece(1).local_position(), (Vec3{50, 60, 0}));
  EXPECT_EQ(piece(1).local_scale(), (Vec3{1, 1, 0}));
  EXPECT_EQ(r.val, 1);
  panel_steps::put_pieces_back(puzzle, 3, true);
  EXPECT_EQ(piece(1).local_position(), (Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace corvina::puzzle_test
