#include "core/save/nrbf_writer.h"

#include <cstring>
#include <string>

#include "core/save/nrbf_format.h"
#include "core/save/save_limits.h"
#include "engine/text_concat.h"

namespace corvina {

namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// BinaryFormatter numbers objects in the order it first meets them: the root, then the library,
// then the root's members in field order, then what those refer to.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kFirstFlagArrayId = 3;
constexpr int32_t kListId = kFirstFlagArrayId + static_cast<int32_t>(nrbf::kFlagMembers.size());
constexpr int32_t kItemsId = kListId + 1;

// Null runs in an object array: one null alone, a run counted in a byte, or in 32 bits.
constexpr int32_t kLongestByteCountedNullRun = 255;

// Where the encoder puts its bytes. The record is first run through a counter, so that its size
// is known exactly before anything is allocated (a save the reader would refuse is refused
// without ever being built), then written into a buffer of that size through a plain cursor: a
// save point encodes about a kilobyte and should take well under a microsecond.
class ByteCounter {
 public:
  void byte(uint8_t) { ++size_; }
  void bytes(const void*, size_t size) { size_ += size; }
  size_t size() const { return size_; }

 private:
  size_t size_ = 0;
};

class ByteBuffer {
 public:
  explicit ByteBuffer(size_t size) : bytes_(size), cursor_(bytes_.data()) {}

  void byte(uint8_t value) { *cursor_++ = value; }
  void bytes(const void* data, size_t size) {
    // An empty array or name may have no storage at all, which memcpy must not be given.
    if (size == 0) return;
    std::memcpy(cursor_, data, size);
    cursor_ += size;
  }
  std::vector<uint8_t> take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
  uint8_t* cursor_;
};

// The record-level writes, over either sink.
template <class Sink>
class ByteWriter {
 public:
  explicit ByteWriter(Sink& sink) : sink_(sink) {}

  void byte(uint8_t value) { sink_.byte(value); }
  void bytes(const void* data, size_t size) { sink_.bytes(data, size); }
  void bytes(std::span<const uint8_t> values) { bytes(values.data(), values.size()); }
  void record(RecordType type) { byte(static_cast<uint8_t>(type)); }
  void type(BinaryType type) { byte(static_cast<uint8_t>(type)); }
  void primitive(PrimitiveType type) { byte(static_cast<uint8_t>(type)); }

  void i32(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) byte(static_cast<uint8_t>(bits >> shift));
  }

  // LengthPrefixedString: the byte length in 7-bit groups, low group first, then UTF-8 bytes.
  void string(std::string_view first, std::string_view second = {}) {
    auto length = static_cast<uint32_t>(first.size() + second.size());
    do {
      const auto group = static_cast<uint8_t>(length & 0x7F);
      length >>= 7;
      byte(length != 0 ? static_cast<uint8_t>(group | 0x80) : group);
    } while (length != 0);
    bytes(first.data(), first.size());
    bytes(second.data(), second.size());
  }

  void reference(int32_t id) {
    record(RecordType::kMemberReference);
    i32(id);
  }

 private:
  Sink& sink_;
};

template <class Out>
void write_class_header(Out& out, std::string_view library_name) {
  out.record(RecordType::kHeader);
  out.i32(kRootId);
  out.i32(-1);  // No header object: BinaryFormatter's marker for a plain object graph.
  out.i32(nrbf::kMajorVersion);
  out.i32(nrbf::kMinorVersion);

  out.record(RecordType::kBinaryLibrary);
  out.i32(kLibraryId);
  out.string(library_name, nrbf::kLibraryNameSuffix);

  out.record(RecordType::kClassWithMembersAndTypes);
  out.i32(kRootId);
  out.string(nrbf::kSaveDataClass);
  out.i32(static_cast<int32_t>(nrbf::kFlagMembers.size() + 1));
  for (const auto& member : nrbf::kFlagMembers) out.string(member.name);
  out.string(nrbf::kInventoryMember);
  for (size_t i = 0; i < nrbf::kFlagMembers.size(); ++i) out.type(BinaryType::kPrimitiveArray);
  out.type(BinaryType::kSystemClass);
  for (size_t i = 0; i < nrbf::kFlagMembers.size(); ++i) out.primitive(PrimitiveType::kBoolean);
  out.string(nrbf::kArrayListClass);
  out.i32(kLibraryId);
}

template <class Out>
void write_flag_array(Out& out, int32_t id, const FlagArray& flags) {
  out.record(RecordType::kArraySinglePrimitive);
  out.i32(id);
  out.i32(flags.size());
  out.primitive(PrimitiveType::kBoolean);
  out.bytes(flags.entries());
}

template <class Out>
void write_null_run(Out& out, int32_t count) {
  if (count == 0) return;
  if (count == 1) {
    out.record(RecordType::kObjectNull);
  } else if (count <= kLongestByteCountedNullRun) {
    out.record(RecordType::kObjectNullMultiple256);
    out.byte(static_cast<uint8_t>(count));
  } else {
    out.record(RecordType::kObjectNullMultiple);
    out.i32(count);
  }
}

template <class Out>
void write_list(Out& out, const InventoryList& list) {
  out.record(RecordType::kSystemClassWithMembersAndTypes);
  out.i32(kListId);
  out.string(nrbf::kArrayListClass);
  out.i32(3);
  out.string(nrbf::kItemsMember);
  out.string(nrbf::kSizeMember);
  out.string(nrbf::kVersionMember);
  out.type(BinaryType::kObjectArray);
  out.type(BinaryType::kPrimitive);
  out.type(BinaryType::kPrimitive);
  out.primitive(PrimitiveType::kInt32);
  out.primitive(PrimitiveType::kInt32);
  out.reference(kItemsId);
  out.i32(list.size());
  out.i32(list.version());

  // The list's internal array, as long as its capacity; the places past the items are null.
  out.record(RecordType::kArraySingleObject);
  out.i32(kItemsId);
  out.i32(list.capacity());
  for (int32_t item : list) {
    out.record(RecordType::kMemberPrimitiveTyped);
    out.primitive(PrimitiveType::kInt32);
    out.i32(item);
  }
  write_null_run(out, list.capacity() - list.size());
}

template <class Sink>
void write_save_data(Sink& sink, const SaveData& data, std::string_view library_name) {
  ByteWriter<Sink> out(sink);
  write_class_header(out, library_name);
  // Every member is an object of its own: the record holds references, the objects follow.
  int32_t id = kFirstFlagArrayId;
  for (size_t i = 0; i < nrbf::kFlagMembers.size(); ++i) out.reference(id++);
  out.reference(kListId);
  id = kFirstFlagArrayId;
  for (const auto& member : nrbf::kFlagMembers) write_flag_array(out, id++, data.*member.field);
  write_list(out, data.inv_arr);
  out.record(RecordType::kMessageEnd);
}

// Names what makes a save too large: its longest array, or the inventory list.
std::string largest_part(const SaveData& data) {
  std::string_view name = nrbf::kInventoryMember;
  size_t entries = static_cast<size_t>(data.inv_arr.capacity());
  const char* unit = " places";
  for (const auto& member : nrbf::kFlagMembers) {
    const size_t length = (data.*member.field).entries().size();
    if (length > entries) {
      name = member.name;
      entries = length;
      unit = " entries";
    }
  }
  return concat("its largest part is ", name, " with ", std::to_string(entries), unit);
}

}  // namespace

SaveTooLargeError::SaveTooLargeError(size_t size, const std::string& detail)
    : std::length_error(concat("the progress makes a save of ", std::to_string(size),
                               " bytes, more than the ", std::to_string(kLargestSaveBytes),
                               " a save can be read back with (", detail, ")")),
      size_(size) {}

size_t encoded_save_size(const SaveData& data, std::string_view library_name) {
  ByteCounter counter;
  write_save_data(counter, data, library_name);
  return counter.size();
}

std::vector<uint8_t> encode_save_data(const SaveData& data, std::string_view library_name) {
  const size_t size = encoded_save_size(data, library_name);
  if (size > kLargestSaveBytes) throw SaveTooLargeError(size, largest_part(data));
  ByteBuffer buffer(size);
  write_save_data(buffer, data, library_name);
  return buffer.take();
}

}  // namespace corvina
