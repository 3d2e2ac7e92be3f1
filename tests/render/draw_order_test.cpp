// Which of two overlapping pictures shows, and that the drawing order is the scene's own
// notion of what lies above.

#include <gtest/gtest.h>

#include <random>

#include "engine/render/draw_list.h"
#include "engine/text_concat.h"
#include "render_fixture.h"

namespace corvina::testing {
namespace {

struct OrderCase {
  const char* name;
  int red_order, blue_order;
  bool blue_first;      // blue is the earlier sibling
  bool blue_under_red;  // blue is red's child instead of its sibling
  Rgba shows;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
  *os << c.name;
}

class DrawOrderTest : public ::testing::TestWithParam<OrderCase>, public RenderTest {};

TEST_P(DrawOrderTest, SortingOrderThenTreeOrderDecidesWhatShows) {
  const OrderCase& c = GetParam();
  const Texture red = solid(kRed), blue = solid(kBlue);
  Node* blue_node = nullptr;
  if (c.blue_first) blue_node = &sprite_node("blue", blue, {0.2f, 0}, c.blue_order);
  Node& red_node = sprite_node("red", red, {0, 0}, c.red_order);
  if (!c.blue_first) {
    Node* parent = c.blue_under_red ? &red_node : &root;
    // A child sits at its parent's place plus its own offset.
    blue_node = &sprite_node("blue", blue, {0.2f, 0}, c.blue_order, parent);
  }
  ASSERT_NE(blue_node, nullptr);
  const Pixels p = draw();
  // The pictures overlap between world x 0 and 0.2 + 0.5; each also shows alone at its side.
  EXPECT_EQ(at_world(p, {0.35f, 0}), c.shows) << c.name;
  EXPECT_EQ(at_world(p, {-0.4f, 0}), kRed) << c.name;
  EXPECT_EQ(at_world(p, {0.65f, 0}), kBlue) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrderTest,
    ::testing::Values(OrderCase{"later_sibling_wins_a_tie", 0, 0, false, false, kBlue},
                      OrderCase{"earlier_sibling_loses_a_tie", 0, 0, true, false, kRed},
                      OrderCase{"higher_order_wins_though_earlier", 0, 1, true, false, kBlue},
                      OrderCase{"higher_order_wins_though_later", 5, 2, false, false, kRed},
                      OrderCase{"negative_orders_compare", -1, -2, false, false, kRed},
                      OrderCase{"child_above_parent_in_a_tie", 3, 3, false, true, kBlue},
                      OrderCase{"child_below_parent_with_lower_order", 3, 2, false, true, kRed}),
    case_name<OrderCase>);

// The renderer and the pointer's point query must agree on what lies above, or a player would
// tap one picture and reach the one under it.
TEST(DrawListTest, OrderAgreesWithTheScenesAboveRule) {
  TempFolder folder("corvina-drawlist");
  HeadlessPlatform platform(PlatformKind::desktop, folder.path(), 1);
  Scene scene(platform);
  Node& root = scene.create_node("root", nullptr);
  std::mt19937 random(12345);
  std::vector<Node*> nodes{&root};
  for (int i = 0; i < 60; ++i) {
    Node* parent = nodes[random() % nodes.size()];
    Node& n = scene.create_node(concat("n", std::to_string(i)), parent);
    switch (random() % 3) {
      case 0:
        n.add_sprite().sorting_order = static_cast<int>(random() % 5) - 2;
        break;
      case 1:
        n.add_image().sorting_order = static_cast<int>(random() % 5) - 2;
        break;
      default:
        n.add_text().sorting_order = static_cast<int>(random() % 5) - 2;
        break;
    }
    nodes.push_back(&n);
  }
  const std::vector<DrawItem> items = collect_draw_items(root);
  ASSERT_EQ(items.size(), 60u);
  for (size_t i = 1; i < items.size(); ++i)
    EXPECT_TRUE(Scene::drawn_above(*items[i].node, *items[i - 1].node))
        << items[i].node->name() << " is drawn after " << items[i - 1].node->name();
}

}  // namespace
}  // namespace corvina::testing
