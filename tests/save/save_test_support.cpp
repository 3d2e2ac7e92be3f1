#include "tests/save/save_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "core/save/nrbf_format.h"
#include "engine/text_concat.h"

namespace corvina::save_test {

namespace fs = std::filesystem;

std::string describe(const SaveData& data) {
  std::string text;
  for (const auto& member : nrbf::kFlagMembers) {
    const FlagArray& flags = data.*member.field;
    text += std::string(member.name) + " length=" + std::to_string(flags.size()) + " set=";
    const char* separator = "";
    for (int i = 0; i < flags.size(); ++i) {
      if (!flags[i]) continue;
      text += concat(separator, std::to_string(i));
      separator = ",";
    }
    text += "\n";
  }
  const InventoryList& list = data.inv_arr;
  text += concat("inv_arr size=", std::to_string(list.size()),
                 " capacity=", std::to_string(list.capacity()),
                 " version=", std::to_string(list.version()), " items=");
  const char* separator = "";
  for (int32_t item : list) {
    text += concat(separator, std::to_string(item));
    separator = ",";
  }
  return text + "\n";
}

namespace {

FlagArray& flag_member(SaveData& data, const std::string& name) {
  for (const auto& member : nrbf::kFlagMembers) {
    if (member.name == name) return data.*member.field;
  }
  throw std::invalid_argument("no flag array named " + name);
}

}  // namespace

SaveData apply_spec(std::string_view spec) {
  SaveData data;
  std::istringstream lines{std::string(spec)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string command;
    if (!(words >> command)) continue;
    if (command == "length") {
      std::string name;
      int length = -1;
      words >> name >> length;
      if (length < 0) throw std::invalid_argument("bad length in: " + line);
      flag_member(data, name) = FlagArray(std::vector<bool>(static_cast<size_t>(length)));
    } else if (command == "set") {
      std::string name;
      words >> name;
      FlagArray& flags = flag_member(data, name);
      for (int i; words >> i;) {
        if (i < 0 || i >= flags.size()) throw std::invalid_argument("index outside: " + line);
        flags.set(i);
      }
    } else if (command == "list") {
      std::string what;
      words >> what;
      if (what != "new") throw std::invalid_argument("bad list command: " + line);
      data.inv_arr = InventoryList();
    } else if (command == "add") {
      for (int32_t item; words >> item;) data.inv_arr.add(item);
    } else if (command == "remove") {
      for (int32_t item; words >> item;) data.inv_arr.remove_first(item);
    } else if (command == "removeat") {
      int index = -1;
      words >> index;
      data.inv_arr.remove_at(index);
    } else if (command == "clear") {
      data.inv_arr.clear();
    } else {
      throw std::invalid_argument("unknown spec command: " + line);
    }
  }
  return data;
}

size_t offset_of(const std::vector<uint8_t>& bytes, const std::vector<uint8_t>& needle) {
  const auto found = std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end());
  EXPECT_NE(found, bytes.end()) << "byte pattern not found";
  return static_cast<size_t>(found - bytes.begin());
}

size_t offset_of(const std::vector<uint8_t>& bytes, std::string_view needle) {
  return offset_of(bytes, std::vector<uint8_t>(needle.begin(), needle.end()));
}

std::vector<uint8_t> read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

NrbfBuilder& NrbfBuilder::byte(uint8_t value) {
  bytes_.push_back(value);
  return *this;
}

NrbfBuilder& NrbfBuilder::i32(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) byte(static_cast<uint8_t>(bits >> shift));
  return *this;
}

NrbfBuilder& NrbfBuilder::string(std::string_view text) {
  auto length = static_cast<uint32_t>(text.size());
  do {
    const auto group = static_cast<uint8_t>(length & 0x7F);
    length >>= 7;
    byte(length != 0 ? static_cast<uint8_t>(group | 0x80) : group);
  } while (length != 0);
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  return *this;
}

NrbfBuilder& NrbfBuilder::header(int32_t root_id) {
  return byte(0).i32(root_id).i32(-1).i32(1).i32(0);
}

NrbfBuilder& NrbfBuilder::library(int32_t id, std::string_view name) {
  return byte(12).i32(id).string(name);
}

NrbfBuilder& NrbfBuilder::save_data_class(int32_t id, int32_t library_id) {
  byte(5).i32(id).string("Global+SaveData").i32(7);
  for (const auto& member : nrbf::kFlagMembers) string(member.name);
  string("inv_arr");
  for (int i = 0; i < 6; ++i) byte(7);
  byte(3);
  for (int i = 0; i < 6; ++i) byte(1);
  return string("System.Collections.ArrayList").i32(library_id);
}

NrbfBuilder& NrbfBuilder::array_list_class(int32_t id) {
  byte(4).i32(id).string("System.Collections.ArrayList").i32(3);
  string("_items").string("_size").string("_version");
  return byte(5).byte(0).byte(0).byte(8).byte(8);
}

NrbfBuilder& NrbfBuilder::list_counts(int32_t size, int32_t version) {
  return i32(size).i32(version);
}

NrbfBuilder& NrbfBuilder::reference(int32_t id) {
  return byte(9).i32(id);
}

NrbfBuilder& NrbfBuilder::bool_array(int32_t id, const std::vector<bool>& values) {
  byte(15).i32(id).i32(static_cast<int32_t>(values.size())).byte(1);
  for (bool value : values) byte(value ? 1 : 0);
  return *this;
}

NrbfBuilder& NrbfBuilder::object_array(int32_t id, int32_t length) {
  return byte(16).i32(id).i32(length);
}

NrbfBuilder& NrbfBuilder::boxed_int(int32_t value) {
  return byte(8).byte(8).i32(value);
}
NrbfBuilder& NrbfBuilder::null() {
  return byte(10);
}
NrbfBuilder& NrbfBuilder::nulls256(uint8_t count) {
  return byte(13).byte(count);
}
NrbfBuilder& NrbfBuilder::nulls(int32_t count) {
  return byte(14).i32(count);
}
NrbfBuilder& NrbfBuilder::end() {
  return byte(11);
}

}  // namespace corvina::save_test
