// Encoding layout and encode/decode round trips of the save record.

#include <gtest/gtest.h>

#include <string>

#include "core/save/nrbf_reader.h"
#include "core/save/nrbf_writer.h"
#include "tests/save/save_test_support.h"

namespace corvina {
namespace {

using save_test::apply_spec;
using save_test::describe;
using save_test::NrbfBuilder;

constexpr const char* kFullLibraryName =
    "Corvina, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The layout BinaryFormatter gives a Global+SaveData: the record with references to its
// members, the six arrays, the list, the list's internal array, in that order of ids.
NrbfBuilder expected_prefix(const SaveData& data) {
  NrbfBuilder b;
  b.header(1).library(2, kFullLibraryName).save_data_class(1, 2);
  for (int32_t id = 3; id <= 9; ++id) b.reference(id);
  b.bool_array(3, data.hit_arr.values())
      .bool_array(4, data.obj_eff_arr1.values())
      .bool_array(5, data.obj_arr.values())
      .bool_array(6, data.seen_arr.values())
      .bool_array(7, data.code_arr.values())
      .bool_array(8, data.door_arr.values());
  b.array_list_class(9).reference(10).list_counts(data.inv_arr.size(), data.inv_arr.version());
  b.object_array(10, data.inv_arr.capacity());
  for (int32_t item : data.inv_arr) b.boxed_int(item);
  return b;
}

TEST(SaveEncoding, FreshRecordHasTheSerialiserLayout) {
  const SaveData fresh;
  EXPECT_EQ(encode_save_data(fresh), expected_prefix(fresh).end().bytes());
}

TEST(SaveEncoding, UnusedListPlacesBecomeTheShortestNullRecords) {
  struct Case {
    const char* spec;
    int nulls;
  };
  const Case cases[] = {
      {"add 1 2 3", 1},                 // capacity 8, 7 items
      {"add 1", 3},                     // capacity 8, 5 items
      {"list new\nadd 1 2\nclear", 4},  // capacity 4, empty
      {"list new\nclear", 0},           // capacity 0
  };
  for (const auto& c : cases) {
    const SaveData data = apply_spec(c.spec);
    ASSERT_EQ(data.inv_arr.capacity() - data.inv_arr.size(), c.nulls) << c.spec;
    NrbfBuilder expected = expected_prefix(data);
    if (c.nulls == 1) expected.null();
    if (c.nulls > 1) expected.nulls256(static_cast<uint8_t>(c.nulls));
    EXPECT_EQ(encode_save_data(data), expected.end().bytes()) << c.spec;
  }
}

TEST(SaveEncoding, NullRunsOver255TakeA32BitCount) {
  SaveData data;
  data.inv_arr = InventoryList({}, 512, 600);
  EXPECT_EQ(encode_save_data(data), expected_prefix(data).nulls(512).end().bytes());

  data.inv_arr = InventoryList(std::vector<int32_t>(256, 3), 512, 256);
  EXPECT_EQ(encode_save_data(data), expected_prefix(data).nulls(256).end().bytes());

  data.inv_arr = InventoryList({5}, 256, 1);
  EXPECT_EQ(encode_save_data(data), expected_prefix(data).nulls256(255).end().bytes());
}

TEST(SaveEncoding, LibraryNameIsTheCallers) {
  const std::vector<uint8_t> bytes = encode_save_data(SaveData{}, "Other.Game");
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("Other.Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"),
            std::string::npos);
  EXPECT_EQ(text.find("Corvina"), std::string::npos);
  EXPECT_EQ(decode_save_data(bytes), SaveData{});
}

TEST(SaveRoundTrip, DecodeGivesBackWhatWasEncoded) {
  const char* specs[] = {
      "",
      "set obj_arr 7\nadd 7",
      ("set hit_arr 0 1 50 104\nset door_arr 104\nset seen_arr 3\nset code_arr 3\n"
       "set obj_eff_arr1 9"),
      "add 7 9 12\nremove 9\nremove 99",
      "add 7\nclear",
      "list new",
      "list new\nclear",
      "length hit_arr 0\nlength obj_arr 1\nset obj_arr 0\nlength door_arr 10\nset door_arr 9",
      "length seen_arr 1000\nset seen_arr 999",
      "add -1 2147483647 -2147483648",
  };
  for (const char* spec : specs) {
    const SaveData data = apply_spec(spec);
    const SaveData back = decode_save_data(encode_save_data(data));
    EXPECT_EQ(back, data) << spec;
    EXPECT_EQ(describe(back), describe(data)) << spec;
  }
}

TEST(SaveRoundTrip, ManyItemsAndLongLibraryName) {
  SaveData data;
  for (int32_t item = 1; item <= 300; ++item) data.inv_arr.add(item);
  const std::string library(200, 'L');  // Its length takes two 7-bit groups.
  const SaveData back = decode_save_data(encode_save_data(data, library));
  EXPECT_EQ(back, data);
  EXPECT_EQ(back.inv_arr.capacity(), 512);
  EXPECT_EQ(back.inv_arr.version(), 304);
}

}  // namespace
}  // namespace corvina
