#include "core/save/nrbf_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/save/nrbf_format.h"

namespace corvina {

namespace {

using nrbf::binary_type_name;
using nrbf::BinaryType;
using nrbf::primitive_name;
using nrbf::PrimitiveType;
using nrbf::record_name;
using nrbf::RecordType;

// The save graph is three levels deep (record, list, its array); anything much deeper is
// garbage, and a limit keeps such garbage from exhausting the stack.
constexpr int kMaxNesting = 8;

// What stands in a member or array place: nothing (a run of nulls), an object (written there or
// referred to by id) or a boxed Int32.
struct Slot {
  enum class Kind : uint8_t { kNull, kObject, kInt32 };
  Kind kind;
  int32_t value;  // Null run length, object id or the integer.
  size_t at;      // Offset of the record, for messages.
};

struct Object {
  enum class Kind : uint8_t { kSaveData, kArrayList, kBoolArray, kObjectArray };
  Kind kind = Kind::kSaveData;
  int32_t id = 0;
  size_t at = 0;
  int32_t length = 0;  // Either array: number of places.
  size_t data_at = 0;  // Boolean array: where its entries start.
  // Object array: its leading boxed Int32 values are ints_[first_int, first_int + int_count);
  // the place after them, if any, is null and its record starts at first_null_at.
  size_t first_int = 0;
  int32_t int_count = 0;
  size_t first_null_at = 0;
  int32_t size = 0;  // ArrayList fields.
  int32_t version = 0;
  // Record members, in order, are slots_[first_member...] (Global+SaveData: seven; ArrayList:
  // `_items`).
  size_t first_member = 0;
};

// A list whose first N entries live in place: a save holds nine objects and eight member slots,
// so decoding one allocates nothing for the decoder's own bookkeeping; only odd streams (another
// serialiser's, or garbage) spill over to the heap.
template <class T, size_t N>
class InlineList {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

 public:
  InlineList() = default;
  InlineList(const InlineList&) = delete;
  InlineList& operator=(const InlineList&) = delete;

  size_t size() const { return size_; }
  T* begin() { return data(); }
  T* end() { return data() + size_; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }
  T& operator[](size_t i) { return data()[i]; }
  const T& operator[](size_t i) const { return data()[i]; }

  void push_back(const T& value) {
    if (size_ < N) {
      std::memcpy(static_cast<void*>(&in_place_[size_ * sizeof(T)]), &value, sizeof(T));
    } else {
      if (size_ == N) spilled_.assign(in_place(), in_place() + N);
      spilled_.push_back(value);
    }
    ++size_;
  }

 private:
  T* in_place() { return std::launder(reinterpret_cast<T*>(in_place_)); }
  const T* in_place() const { return std::launder(reinterpret_cast<const T*>(in_place_)); }
  T* data() { return size_ <= N ? in_place() : spilled_.data(); }
  const T* data() const { return size_ <= N ? in_place() : spilled_.data(); }

  // Left uninitialised: only the first size_ places are ever read.
  alignas(T) unsigned char in_place_[N * sizeof(T)];
  size_t size_ = 0;
  std::vector<T> spilled_;
};

// A name from the stream as it may appear in a message: quoted, shortened, printable.
std::string quoted(std::string_view text) {
  constexpr size_t kLongest = 60;
  std::string out = "'";
  for (char c : text.substr(0, kLongest)) out += (c >= 0x20 && c < 0x7F) ? c : '?';
  if (text.size() > kLongest) out += "...";
  return out + "'";
}

std::string record_label(uint8_t type) {
  return std::string(record_name(type)) + " record (type " + std::to_string(type) + ")";
}

// One expected member of a class record: its name, binary type and the type's detail.
struct MemberSpec {
  std::string_view name;
  BinaryType type;
  PrimitiveType primitive = PrimitiveType::kBoolean;  // For Primitive and PrimitiveArray.
  std::string_view class_name = {};                   // For SystemClass.
};

constexpr std::array<MemberSpec, 7> kSaveDataMembers = {{
    {nrbf::kFlagMembers[0].name, BinaryType::kPrimitiveArray},
    {nrbf::kFlagMembers[1].name, BinaryType::kPrimitiveArray},
    {nrbf::kFlagMembers[2].name, BinaryType::kPrimitiveArray},
    {nrbf::kFlagMembers[3].name, BinaryType::kPrimitiveArray},
    {nrbf::kFlagMembers[4].name, BinaryType::kPrimitiveArray},
    {nrbf::kFlagMembers[5].name, BinaryType::kPrimitiveArray},
    {nrbf::kInventoryMember, BinaryType::kSystemClass, PrimitiveType::kBoolean,
     nrbf::kArrayListClass},
}};

constexpr std::array<MemberSpec, 3> kArrayListMembers = {{
    {nrbf::kItemsMember, BinaryType::kObjectArray},
    {nrbf::kSizeMember, BinaryType::kPrimitive, PrimitiveType::kInt32},
    {nrbf::kVersionMember, BinaryType::kPrimitive, PrimitiveType::kInt32},
}};

// The bytes a record of a class with a fixed layout holds from its class name to the details of
// its member types, written the shortest way, as every serialiser writes them: the name, the
// member count, the member names, their binary types and the types' details.
template <size_t N>
std::vector<uint8_t> class_layout(std::string_view class_name,
                                  const std::array<MemberSpec, N>& specs) {
  std::vector<uint8_t> bytes;
  auto text = [&](std::string_view t) {
    for (size_t length = t.size();; length >>= 7) {
      bytes.push_back(static_cast<uint8_t>((length & 0x7F) | (length > 0x7F ? 0x80 : 0)));
      if (length <= 0x7F) break;
    }
    // Byte by byte: GCC 12 at -O3 misreads a range insert here (a false -Warray-bounds).
    for (const char c : t) bytes.push_back(static_cast<uint8_t>(c));
  };
  text(class_name);
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(N >> shift));
  for (const auto& spec : specs) text(spec.name);
  for (const auto& spec : specs) bytes.push_back(static_cast<uint8_t>(spec.type));
  for (const auto& spec : specs) {
    if (spec.type == BinaryType::kPrimitive || spec.type == BinaryType::kPrimitiveArray)
      bytes.push_back(static_cast<uint8_t>(spec.primitive));
    else if (spec.type == BinaryType::kSystemClass)
      text(spec.class_name);
  }
  return bytes;
}

class Decoder {
 public:
  explicit Decoder(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  SaveData run() {
    read_header();
    for (;;) {
      const size_t at = pos_;
      const uint8_t type = u8("a record type");
      if (type == static_cast<uint8_t>(RecordType::kMessageEnd)) break;
      if (type == static_cast<uint8_t>(RecordType::kBinaryLibrary)) {
        read_library();
      } else if (is_object_record(type)) {
        read_object(type, at, 0);
      } else {
        fail(at, record_label(type) + " cannot stand on its own between objects");
      }
    }
    if (pos_ != bytes_.size()) {
      fail(pos_, std::to_string(bytes_.size() - pos_) + " bytes follow the MessageEnd record");
    }
    index_objects();
    return resolve();
  }

 private:
  [[noreturn]] static void fail(size_t at, const std::string& problem) {
    throw SaveFormatError(problem, at);
  }

  [[noreturn]] void fail_short(size_t count, const char* what) const {
    fail(pos_, std::string("the data ends inside ") + what + " (" + std::to_string(count) +
                   " bytes needed, " + std::to_string(bytes_.size() - pos_) + " left)");
  }

  void need(size_t count, const char* what) const {
    if (bytes_.size() - pos_ < count) fail_short(count, what);
  }

  uint8_t u8(const char* what) {
    need(1, what);
    return bytes_[pos_++];
  }

  int32_t i32(const char* what) {
    need(4, what);
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= uint32_t{bytes_[pos_ + i]} << (8 * i);
    pos_ += 4;
    return static_cast<int32_t>(bits);
  }

  // A count or length, which must not be negative.
  int32_t count(const char* what) {
    const size_t at = pos_;
    const int32_t value = i32(what);
    if (value < 0) fail(at, std::string("negative ") + what + " " + std::to_string(value));
    return value;
  }

  // LengthPrefixedString: the byte length in at most five 7-bit groups, then the bytes.
  std::string_view string(const char* what) {
    const size_t at = pos_;
    uint32_t length = 0;
    for (int group = 0;; ++group) {
      if (group == 5) fail(at, std::string("the length of ") + what + " runs over five bytes");
      const uint8_t b = u8(what);
      length |= uint32_t{static_cast<uint8_t>(b & 0x7F)} << (7 * group);
      if ((b & 0x80) == 0) break;
    }
    if (length > bytes_.size() - pos_) {
      fail(at, std::string(what) + " of " + std::to_string(length) +
                   " bytes runs past the end of the data");
    }
    std::string_view text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return text;
  }

  void expect(std::string_view wanted, const char* what) {
    const size_t at = pos_;
    const std::string_view found = string(what);
    if (found != wanted) {
      fail(at, std::string(what) + " is " + quoted(found) + ", expected " + quoted(wanted));
    }
  }

  void read_header() {
    const uint8_t type = u8("the stream header");
    if (type != static_cast<uint8_t>(RecordType::kHeader)) {
      fail(0, "not a serialised object stream: it starts with " + record_label(type));
    }
    root_id_ = i32("the stream header");
    i32("the stream header");  // Header object id: -1 for a plain object graph, unused here.
    const size_t version_at = pos_;
    const int32_t major = i32("the stream header");
    const int32_t minor = i32("the stream header");
    if (major != nrbf::kMajorVersion || minor != nrbf::kMinorVersion) {
      fail(version_at, "stream format version " + std::to_string(major) + "." +
                           std::to_string(minor) + ", only 1.0 is known");
    }
  }

  void read_library() {
    const int32_t id = i32("a BinaryLibrary record");
    string("a library name");
    if (library_count_ < few_libraries_.size()) {
      few_libraries_[library_count_++] = id;
    } else {
      more_libraries_.push_back(id);
    }
  }

  static bool is_object_record(uint8_t type) {
    switch (static_cast<RecordType>(type)) {
      case RecordType::kClassWithMembersAndTypes:
      case RecordType::kSystemClassWithMembersAndTypes:
      case RecordType::kArraySinglePrimitive:
      case RecordType::kArraySingleObject:
        return true;
      default:
        return false;
    }
  }

  // Reads the value of a member or array place, starting at its record type.
  Slot read_slot(int depth) {
    for (;;) {
      const size_t at = pos_;
      const uint8_t type = u8("a member value");
      switch (static_cast<RecordType>(type)) {
        case RecordType::kBinaryLibrary:
          read_library();  // A library record goes just before the first class that uses it.
          continue;
        case RecordType::kMemberReference:
          return {Slot::Kind::kObject, i32("a MemberReference record"), at};
        case RecordType::kObjectNull:
          return {Slot::Kind::kNull, 1, at};
        case RecordType::kObjectNullMultiple256:
          return null_run(u8("an ObjectNullMultiple256 record"), at);
        case RecordType::kObjectNullMultiple:
          return null_run(count("null count"), at);
        case RecordType::kMemberPrimitiveTyped: {
          const uint8_t primitive = u8("a MemberPrimitiveTyped record");
          if (primitive != static_cast<uint8_t>(PrimitiveType::kInt32)) {
            fail(at, "a boxed " + std::string(primitive_name(primitive)) + " (primitive type " +
                         std::to_string(primitive) + ") where only boxed Int32 is allowed");
          }
          return {Slot::Kind::kInt32, i32("a boxed Int32"), at};
        }
        default:
          if (!is_object_record(type)) {
            fail(at, record_label(type) + " where a member value was expected");
          }
          return {Slot::Kind::kObject, read_object(type, at, depth + 1), at};
      }
    }
  }

  static Slot null_run(int32_t length, size_t at) {
    if (length == 0) fail(at, "a run of zero nulls");
    return {Slot::Kind::kNull, length, at};
  }

  // Reads an object record whose type byte has been read; returns the object's id.
  int32_t read_object(uint8_t type, size_t at, int depth) {
    if (depth > kMaxNesting) {
      fail(at, "objects nested more than " + std::to_string(kMaxNesting) + " deep");
    }
    Object object;
    object.at = at;
    switch (static_cast<RecordType>(type)) {
      case RecordType::kClassWithMembersAndTypes:
        read_save_data(object, depth);
        break;
      case RecordType::kSystemClassWithMembersAndTypes:
        read_array_list(object, depth);
        break;
      case RecordType::kArraySinglePrimitive:
        read_bool_array(object);
        break;
      default:
        read_object_array(object, depth);
        break;
    }
    objects_.push_back(object);
    return object.id;
  }

  // Passes over a class layout that is exactly the expected one in a single comparison. Anything
  // else (a wrong name, or a length written in more bytes than it needs) is left to the member
  // by member reading, which accepts or refuses it and says why.
  bool skip_layout(const std::vector<uint8_t>& layout) {
    if (bytes_.size() - pos_ < layout.size() ||
        std::memcmp(bytes_.data() + pos_, layout.data(), layout.size()) != 0)
      return false;
    pos_ += layout.size();
    return true;
  }

  // Reads member names and types and checks them against what the class must have.
  template <size_t N>
  void read_members(const std::array<MemberSpec, N>& specs, std::string_view class_name) {
    const size_t count_at = pos_;
    const int32_t member_count = count("member count");
    if (member_count != static_cast<int32_t>(N)) {
      fail(count_at, "class " + quoted(class_name) + " has " + std::to_string(member_count) +
                         " members, expected " + std::to_string(N));
    }
    for (const auto& spec : specs) expect(spec.name, "member name");
    for (const auto& spec : specs) {
      const size_t at = pos_;
      const uint8_t type = u8("member types");
      if (type != static_cast<uint8_t>(spec.type)) {
        fail(at, "member " + quoted(spec.name) + " is of binary type " +
                     std::string(binary_type_name(type)) + ", expected " +
                     std::string(binary_type_name(static_cast<uint8_t>(spec.type))));
      }
    }
    for (const auto& spec : specs) {
      const size_t at = pos_;
      if (spec.type == BinaryType::kPrimitive || spec.type == BinaryType::kPrimitiveArray) {
        const uint8_t primitive = u8("member types");
        if (primitive != static_cast<uint8_t>(spec.primitive)) {
          fail(at, "member " + quoted(spec.name) + " holds " +
                       std::string(primitive_name(primitive)) + ", expected " +
                       std::string(primitive_name(static_cast<uint8_t>(spec.primitive))));
        }
      } else if (spec.type == BinaryType::kSystemClass) {
        expect(spec.class_name, "class of a member");
      }
    }
  }

  void read_save_data(Object& object, int depth) {
    object.kind = Object::Kind::kSaveData;
    object.id = i32("a class record");
    static const std::vector<uint8_t> layout = class_layout(nrbf::kSaveDataClass, kSaveDataMembers);
    if (!skip_layout(layout)) {
      expect(nrbf::kSaveDataClass, "class name");
      read_members(kSaveDataMembers, nrbf::kSaveDataClass);
    }
    const size_t library_at = pos_;
    const int32_t library = i32("a class record");
    const auto few_end = few_libraries_.begin() + static_cast<std::ptrdiff_t>(library_count_);
    if (std::find(few_libraries_.begin(), few_end, library) == few_end &&
        std::find(more_libraries_.begin(), more_libraries_.end(), library) ==
            more_libraries_.end()) {
      fail(library_at, "class names library id " + std::to_string(library) +
                           " before any BinaryLibrary record gives it");
    }
    // Members written in place add slots of their own, so these are gathered before they are
    // stored together.
    std::array<Slot, kSaveDataMembers.size()> members;
    for (Slot& member : members) member = read_slot(depth);
    object.first_member = slots_.size();
    for (const Slot& member : members) slots_.push_back(member);
  }

  void read_array_list(Object& object, int depth) {
    object.kind = Object::Kind::kArrayList;
    object.id = i32("a class record");
    static const std::vector<uint8_t> layout =
        class_layout(nrbf::kArrayListClass, kArrayListMembers);
    if (!skip_layout(layout)) {
      expect(nrbf::kArrayListClass, "system class name");
      read_members(kArrayListMembers, nrbf::kArrayListClass);
    }
    const Slot items = read_slot(depth);
    object.first_member = slots_.size();
    slots_.push_back(items);
    object.size = i32("the list's _size");
    object.version = i32("the list's _version");
  }

  void read_bool_array(Object& object) {
    object.kind = Object::Kind::kBoolArray;
    object.id = i32("an ArraySinglePrimitive record");
    const size_t length_at = pos_;
    object.length = count("array length");
    const size_t type_at = pos_;
    const uint8_t primitive = u8("an ArraySinglePrimitive record");
    if (primitive != static_cast<uint8_t>(PrimitiveType::kBoolean)) {
      fail(type_at, "an array of " + std::string(primitive_name(primitive)) +
                        " where only Boolean arrays are allowed");
    }
    const auto length = static_cast<size_t>(object.length);
    if (length > bytes_.size() - pos_) {
      fail(length_at, "a Boolean array of " + std::to_string(length) +
                          " entries runs past the end of the data");
    }
    object.data_at = pos_;
    // Only 0 and 1 are Booleans; one pass over whole words finds out whether anything else is.
    const uint8_t* entries = bytes_.data() + pos_;
    uint64_t stray_bits = 0;
    size_t i = 0;
    for (; i + 8 <= length; i += 8) {
      uint64_t word;
      std::memcpy(&word, entries + i, 8);
      stray_bits |= word & 0xFEFEFEFEFEFEFEFEu;
    }
    for (; i < length; ++i) stray_bits |= entries[i] & 0xFEu;
    if (stray_bits != 0) {
      const size_t bad = static_cast<size_t>(
          std::find_if(entries, entries + length, [](uint8_t b) { return b > 1; }) - entries);
      fail(pos_ + bad, "Boolean entry of value " + std::to_string(entries[bad]));
    }
    pos_ += length;
  }

  // The only object array of a save is the list's internal array, whose places hold boxed Int32
  // or null; an object in it is refused here, which also keeps arrays from nesting.
  void read_object_array(Object& object, int depth) {
    object.kind = Object::Kind::kObjectArray;
    object.id = i32("an ArraySingleObject record");
    object.length = count("array length");
    object.first_int = ints_.size();
    // Each boxed Int32 takes six bytes, so the data bounds how many there can be.
    ints_.reserve(ints_.size() +
                  std::min(static_cast<size_t>(object.length), (bytes_.size() - pos_) / 6));
    bool leading = true;
    int64_t filled = 0;
    while (filled < object.length) {
      const Slot slot = read_slot(depth);
      if (slot.kind == Slot::Kind::kObject) {
        fail(slot.at, "list entry " + std::to_string(filled) + " is an object, not a boxed Int32");
      }
      const int64_t places = slot.kind == Slot::Kind::kNull ? slot.value : 1;
      if (filled + places > object.length) {
        fail(slot.at, "a run of " + std::to_string(places) +
                          " nulls passes the end of an array of " + std::to_string(object.length));
      }
      if (leading && slot.kind == Slot::Kind::kInt32) {
        ints_.push_back(slot.value);
        ++object.int_count;
      } else if (leading) {
        leading = false;
        object.first_null_at = slot.at;
      }
      filled += places;
    }
  }

  void index_objects() {
    const auto by_id = [](const Object& a, const Object& b) { return a.id < b.id; };
    // A serialiser numbers objects as it meets them, so they are often in order already.
    if (!std::is_sorted(objects_.begin(), objects_.end(), by_id))
      std::sort(objects_.begin(), objects_.end(), by_id);
    const auto twin =
        std::adjacent_find(objects_.begin(), objects_.end(),
                           [](const Object& a, const Object& b) { return a.id == b.id; });
    if (twin != objects_.end()) {
      fail(std::max(twin->at, (twin + 1)->at),
           "object id " + std::to_string(twin->id) + " is used twice");
    }
  }

  const Object* find(int32_t id) const {
    const auto it = std::lower_bound(objects_.begin(), objects_.end(), id,
                                     [](const Object& o, int32_t v) { return o.id < v; });
    return it != objects_.end() && it->id == id ? &*it : nullptr;
  }

  // The object a member refers to, which must be of the given kind.
  const Object& target(const Slot& slot, Object::Kind kind, std::string_view member) const {
    const Object* object = slot.kind == Slot::Kind::kObject ? find(slot.value) : nullptr;
    if (object != nullptr && object->kind == kind) return *object;

    const std::string what = "member " + quoted(member);
    if (slot.kind == Slot::Kind::kNull) fail(slot.at, what + " is null");
    if (slot.kind == Slot::Kind::kInt32) fail(slot.at, what + " is a boxed Int32, not an object");
    if (object == nullptr) {
      fail(slot.at, what + " refers to object id " + std::to_string(slot.value) +
                        ", which the data does not hold");
    }
    fail(object->at, what + " refers to an object of the wrong kind");
  }

  FlagArray flags(const Slot& slot, std::string_view member) const {
    const Object& array = target(slot, Object::Kind::kBoolArray, member);
    // read_bool_array has let only entries of 0 and 1 through.
    return FlagArray::from_boolean_entries(
        bytes_.subspan(array.data_at, static_cast<size_t>(array.length)));
  }

  InventoryList list(const Slot& slot) {
    const Object& record = target(slot, Object::Kind::kArrayList, nrbf::kInventoryMember);
    const Object& items =
        target(slots_[record.first_member], Object::Kind::kObjectArray, nrbf::kItemsMember);
    const int32_t size = record.size;
    if (size < 0 || size > items.length) {
      fail(record.at, "the list's _size " + std::to_string(size) + " does not fit its " +
                          std::to_string(items.length) + " places");
    }
    if (size > items.int_count) {
      fail(items.first_null_at,
           "list entry " + std::to_string(items.int_count) + " is null, not a boxed Int32");
    }
    // What stands past _size is not part of the list; .NET keeps nulls there.
    if (items.first_int == 0 && ints_.size() == static_cast<size_t>(size)) {
      return InventoryList(std::move(ints_), items.length, record.version);
    }
    const auto first = ints_.begin() + static_cast<std::ptrdiff_t>(items.first_int);
    return InventoryList(std::vector<int32_t>(first, first + size), items.length, record.version);
  }

  SaveData resolve() {
    const Object* root = find(root_id_);
    if (root == nullptr) {
      fail(1, "the root object id " + std::to_string(root_id_) + " names no object in the data");
    }
    if (root->kind != Object::Kind::kSaveData) {
      fail(root->at, "the root object is not a " + std::string(nrbf::kSaveDataClass));
    }
    const Slot* m = &slots_[root->first_member];
    const auto& names = nrbf::kFlagMembers;
    // Built in one go, so that no fresh arrays are made only to be replaced.
    return SaveData{flags(m[0], names[0].name),
                    flags(m[1], names[1].name),
                    flags(m[2], names[2].name),
                    flags(m[3], names[3].name),
                    flags(m[4], names[4].name),
                    flags(m[5], names[5].name),
                    list(m[6])};
  }

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  int32_t root_id_ = 0;
  // Library ids given so far; a stream rarely names more than one.
  std::array<int32_t, 4> few_libraries_{};
  size_t library_count_ = 0;
  std::vector<int32_t> more_libraries_;
  InlineList<Object, 12> objects_;
  InlineList<Slot, 10> slots_;
  std::vector<int32_t> ints_;
};

}  // namespace

SaveData decode_save_data(std::span<const uint8_t> bytes) {
  return Decoder(bytes).run();
}

}  // namespace corvina
