// The bar's layout rules after random sequences of collecting, using up and scrolling, each
// sequence from a fixed seed. A small model of the bar (the list and the scroll steps) says
// what each step must do; the layout check (interaction/bar_layout.h) says whether the nodes
// agree with the list.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "bar_fixture.h"
#include "interaction/bar_layout.h"
#include "interaction/box_add.h"

namespace corvina::testing {
namespace {

constexpr int kFirstObject = 20, kLastObject = 39;

struct BarModel {
  std::vector<int32_t> items{0, 0, 0, 0};
  int steps = 0;  // scroll steps above the rest height

  int slots() const { return static_cast<int>(items.size()); }
  // The highest permanent empty slot lies below -2.5: an item is hidden below the window.
  bool can_scroll_down() const {
    return box_add::kRestHeight + box_add::kSlotStep * static_cast<float>(steps - (slots() - 4)) <=
           -2.5f;
  }
  bool can_scroll_up() const { return steps >= 1; }
  void use(int item) { items.erase(std::find(items.begin(), items.end(), item)); }
};

class BarRun {
 public:
  explicit BarRun(uint32_t seed) : random_(seed) { bar_.enter_room(); }

  BarScene& bar() { return bar_; }
  int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }

  // An object still in the room, or 0 when all are taken.
  int uncollected_object() {
    std::vector<int> left;
    for (int n = kFirstObject; n <= kLastObject; ++n)
      if (!Global::obj_arr[n]) left.push_back(n);
    return left.empty() ? 0 : left[static_cast<size_t>(pick(0, static_cast<int>(left.size()) - 1))];
  }
  // A collected item of the model's list, or 0 when the bar holds only empty slots.
  int held_item(const BarModel& model) {
    std::vector<int> held;
    for (int n : model.items)
      if (n != 0) held.push_back(n);
    return held.empty() ? 0 : held[static_cast<size_t>(pick(0, static_cast<int>(held.size()) - 1))];
  }
  // Taps the object as a player would; whether the tap took it.
  bool collect(int n) {
    bar_.tap(bar_.node("Bg1/obj" + std::to_string(n)));
    return Global::obj_arr[n];
  }
  // A scroll button's press and release: the button closes input for 0.2 s as click buttons do.
  bool click_scroll(bool down) {
    if (!Global::mouse_enabled) return false;
    Global::mouse_enabled = false;
    if (down)
      bar_.global().down_arw_fun();
    else
      bar_.global().up_arw_fun();
    bar_.global().invoke("mouse_enab_fun", 0.2f);
    return true;
  }

  // The bar at rest: layout rules, the list, the scroll steps and the gates all open.
  void expect_at_rest(const BarModel& model, bool exact_steps, const std::string& step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(bar_.layout_faults(), "");
    EXPECT_EQ(Global::inv_arr.items(), model.items);
    if (exact_steps)
      EXPECT_EQ(bar_scroll_steps(bar_.global()), model.steps);
    else
      EXPECT_GE(bar_scroll_steps(bar_.global()), 0);
    EXPECT_FALSE(bar_.node("Box").active_self());
    for (const auto& carried : bar_.node("tween_mc").children())
      EXPECT_FALSE(carried->active_self()) << "carrier child " << carried->name() << " is on";
    EXPECT_EQ(Global::tween_val, 0);
    EXPECT_TRUE(Global::mouse_enabled);
    EXPECT_TRUE(Global::i_box_move);
  }

 private:
  BarScene bar_;
  std::mt19937 random_;
};

class BarLayoutProperty : public ::testing::TestWithParam<uint32_t> {};

// Every step runs to rest before the next, so the model knows the exact scroll position.
TEST_P(BarLayoutProperty, StepsRunToRestKeepTheLayoutAndScrollLimits) {
  BarRun run(GetParam());
  BarModel model;
  for (int step = 0; step < 50; ++step) {
    const int choice = run.pick(0, 99);
    std::string what;
    if (choice < 40) {
      const int n = run.uncollected_object();
      if (n == 0) continue;
      what = "collect " + std::to_string(n);
      ASSERT_TRUE(run.collect(n)) << what;
      model.items.push_back(n);
      model.steps = 0;  // a scrolled bar comes back to rest for the new slot
    } else if (choice < 65) {
      const int n = run.held_item(model);
      if (n == 0) continue;
      what = "use " + std::to_string(n);
      run.bar().global().iobj_remove_fun(n);
      model.use(n);
    } else if (choice < 70) {
      what = "use 99, which is not held";
      run.bar().remove_save();
      run.bar().global().iobj_remove_fun(99);
      EXPECT_FALSE(run.bar().save_exists()) << "a use that changes nothing saved";
    } else {
      const bool down = choice < 85;
      what = down ? "scroll down" : "scroll up";
      const bool moves = down ? model.can_scroll_down() : model.can_scroll_up();
      ASSERT_TRUE(run.click_scroll(down));
      EXPECT_EQ(Global::i_box_move, !moves) << what;
      if (moves) model.steps += down ? 1 : -1;
    }
    run.bar().wait(1.2f);
    run.expect_at_rest(model, true, "step " + std::to_string(step) + ": " + what);
    if (::testing::Test::HasFailure()) return;
  }
}

// Steps follow each other at random short intervals, as fast as the game's own gates let a
// player act: slots arrive, close gaps and the bar scrolls while other steps begin.
// The overlapping run, optionally with screen shakes thrown in among the steps.
void run_overlapping_steps(uint32_t seed, bool with_shakes) {
  BarRun run(seed);
  BarModel model;
  for (int step = 0; step < 80; ++step) {
    if (with_shakes && run.pick(0, 3) == 0) run.bar().global().shake_effect();
    const int choice = run.pick(0, 99);
    if (choice < 40) {
      const int n = run.uncollected_object();
      if (n == 0) continue;
      if (run.collect(n)) model.items.push_back(n);
    } else if (choice < 60) {
      // Doors and drops use items up without waiting for input, even an item still flying in.
      if (const int n = run.held_item(model); n != 0) {
        run.bar().global().iobj_remove_fun(n);
        model.use(n);
      }
    } else if (choice < 90) {
      run.click_scroll(choice < 78);
    } else {
      run.bar().wait(1.5f);
      run.expect_at_rest(model, false, "settled at step " + std::to_string(step));
    }
    run.bar().frames(run.pick(0, 30));
    if (::testing::Test::HasFailure()) return;
  }
  run.bar().wait(1.5f);
  run.expect_at_rest(model, false, "at the end");
}

TEST_P(BarLayoutProperty, OverlappingStepsSettleIntoTheLayout) {
  run_overlapping_steps(GetParam(), false);
}

TEST_P(BarLayoutProperty, OverlappingStepsAndShakesSettleIntoTheLayout) {
  run_overlapping_steps(GetParam(), true);
}

// Puzzles shake the whole screen on a wrong move, at any moment of the bar's own moves. Each
// step may start a shake, acts a random moment into it, and is checked at rest, sometimes in
// the middle of a further shake: the bar keeps to its grid in its own frame throughout, and
// the screen is back at its home whenever no shake runs.
TEST_P(BarLayoutProperty, ShakesAtAnyMomentKeepTheBarOnItsGrid) {
  BarRun run(GetParam());
  BarModel model;
  Node& screen = run.bar().global().node();
  const Vec3 home = screen.local_position();
  for (int step = 0; step < 50; ++step) {
    std::string what;
    if (run.pick(0, 1) == 1) {
      run.bar().global().shake_effect();
      what = "shake, ";
    }
    run.bar().frames(run.pick(0, 27));
    const int choice = run.pick(0, 99);
    if (choice < 40) {
      const int n = run.uncollected_object();
      if (n == 0) continue;
      what += "collect " + std::to_string(n);
      ASSERT_TRUE(run.collect(n)) << what;
      model.items.push_back(n);
      model.steps = 0;
    } else if (choice < 60) {
      const int n = run.held_item(model);
      if (n == 0) continue;
      what += "use " + std::to_string(n);
      run.bar().global().iobj_remove_fun(n);
      model.use(n);
    } else {
      const bool down = choice < 80;
      what += down ? "scroll down" : "scroll up";
      const bool moves = down ? model.can_scroll_down() : model.can_scroll_up();
      ASSERT_TRUE(run.click_scroll(down));
      EXPECT_EQ(Global::i_box_move, !moves) << what;
      if (moves) model.steps += down ? 1 : -1;
    }
    run.bar().wait(1.2f);
    const Vec3 now = screen.local_position();
    EXPECT_NEAR(now.y, home.y, 1e-6f) << "step " << step << ": " << what;
    EXPECT_NEAR(now.x, home.x, 1e-6f) << "step " << step << ": " << what;
    if (run.pick(0, 2) == 0) {
      run.bar().global().shake_effect();
      run.bar().frames(run.pick(1, 25));
      what += ", checked during a shake";
    }
    run.expect_at_rest(model, true, "step " + std::to_string(step) + ": " + what);
    if (::testing::Test::HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BarLayoutProperty, ::testing::Range<uint32_t>(1, 13),
                         [](const ::testing::TestParamInfo<uint32_t>& seed) {
                           return "seed_" + std::to_string(seed.param);
                         });

}  // namespace
}  // namespace corvina::testing
