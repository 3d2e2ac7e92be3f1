#include "engine/scene_loader.h"
#include "engine/text_concat.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/file_reading.h"
#include "engine/scene_document.h"

namespace corvina {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Nodes nest at most this many levels deep, the root being the first (docs/scene-format.md).
constexpr int kMaxNodeLevels = 256;
// A node level takes two JSON levels (the node and its "children"); values inside a node take
// a few more.
constexpr size_t kMaxJsonDepth = 2 * kMaxNodeLevels + 16;
// A scene file, or one it includes, holds at most this many bytes (docs/scene-format.md).
constexpr size_t kMaxSceneFileBytes = size_t{64} << 20;

const char* const kPartKeys[] = {"sprite", "collider",  "particles",   "animation", "text",
                                 "image",  "raw_image", "input_field", "button"};

// The whole file in one read, or why it cannot be read.
FileRead read_scene_text(const fs::path& file) {
  return read_regular_file(file, kMaxSceneFileBytes);
}

// "cannot open the scene file" and, when the file is there, what is wrong with it.
std::string cannot_open(const std::string& what, const FileRead& read) {
  return read.outcome == FileRead::Outcome::kMissing
             ? concat("cannot open ", what)
             : concat("cannot open ", what, ": ", read.problem);
}

// Where the loader is, for messages: file, node path, behaviour and field.
class Loader : public FieldContext {
 public:
  Loader(const fs::path& file, Scene& scene, const BehaviourRegistry& registry)
      : file_(file.string()), scene_(scene), registry_(registry) {
    std::error_code error;
    const fs::path full = fs::weakly_canonical(fs::absolute(file, error), error);
    if (error) fail(concat("the scene file's path cannot be resolved: ", error.message()));
    folder_ = full.parent_path();
    files_.push_back(file_);
    include_chain_.push_back({file.filename().string(), full.string()});
  }

  [[noreturn]] void fail(const std::string& message) override {
    std::string where = file_;
    const std::string node = node_path();
    if (!node.empty()) where += concat(": node '", node, "'");
    if (!behaviour_.empty()) where += concat(", behaviour '", behaviour_, "'");
    if (!field_.empty()) where += concat(", field '", field_, place(), "'");
    throw LoadError(concat(where, ": ", message));
  }

  Node& node_at(const std::string& path) override {
    Node* n = (path.empty() || path == ".") ? &scene_.root() : scene_.root().find(path);
    if (!n && !later_.empty() && !building_later_)
      fail(concat("no node at path '", path,
                  "' (nodes of a part included \"later\" cannot be named from outside it)"));
    if (!n) fail("no node at path '" + path + "'");
    return *n;
  }

  // Each distinct path is resolved once: a scene names the same pictures and sounds many
  // times, and resolving walks the file system.
  void resolve_asset(const std::string& path, Asset& asset) override {
    if (path.empty()) {
      asset = Asset();
      return;
    }
    auto found = resolved_.find(path);
    if (found == resolved_.end()) found = resolved_.emplace(path, resolve(path)).first;
    const Resolved& r = found->second;
    if (r.outcome == Resolved::outside)
      fail("asset path '" + path + "' lies outside the scene's folder");
    if (r.outcome == Resolved::missing) fail("asset file '" + path + "' does not exist");
    if (r.outcome == Resolved::unreadable)
      fail(concat("asset path '", path, "' cannot be resolved: ", r.full_path));
    asset.path = path;
    asset.full_path = r.full_path;
  }

  /// Reads the main file's text; the text may go once this returns.
  void parse_main(std::string_view text) {
    guarded([&] { main_ = std::make_unique<json>(parse(text, nullptr, 0)); });
  }

  /// Builds the scene from the parsed text, except the parts included "later", then lets go
  /// of everything only loading needed.
  void build() {
    guarded([&] {
      json& doc = *main_;
      if (!doc.is_object() || !doc.contains("root"))
        fail("expected an object with a \"root\" node");
      for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "root" && it.key() != "format") fail("unknown key \"" + it.key() + "\"");
      build_node(doc["root"], nullptr, 1);
      // The pending nodes hold what they still need; the rest of the document can go.
      main_.reset();
      finish_pending();
    });
    let_go();
  }

  bool has_later_parts() const { return !later_.empty(); }

  /// Builds the parts included "later", each at its place among its siblings. The rest of the
  /// scene exists by then, so their references may point anywhere in the tree; a part whose
  /// parent was destroyed in the meantime is left out. In a running scene the parts wake
  /// only once they are whole.
  void build_later() {
    scene_.build_then_activate([&] {
      std::vector<Node*> tops;
      guarded([&] {
        building_later_ = true;
        // Later nodes already put under each parent: the places were counted without them.
        std::map<const Node*, size_t> put;
        for (LaterPart& part : later_) {
          Node* parent = part.parent.get();
          if (!parent) continue;
          size_t& shift = put[parent];
          const size_t at = part.index + shift;
          const size_t before = static_cast<size_t>(parent->child_count());
          file_ = files_[part.including_file];
          file_index_ = part.including_file;
          include_chain_ = part.include_chain;
          build_file(part.file, *parent, part.parent_level, at);
          const size_t added = static_cast<size_t>(parent->child_count()) - before;
          for (size_t i = 0; i < added; ++i)
            tops.push_back(parent->child(static_cast<int>(at + i)));
          shift += added;
        }
        finish_pending();
      });
      later_.clear();
      let_go();
      return tops;
    });
  }

 private:
  // Behaviours are made once every node exists, and their fields are read once every
  // behaviour exists, so references may point anywhere in the tree built so far.
  void finish_pending() {
    for (auto& p : pending_) create_behaviours(p);
    for (auto& p : pending_) read_fields(p);
    for (auto& p : pending_) bind_button(p);
  }

  void let_go() {
    std::vector<PendingNode>().swap(pending_);
    include_texts_.clear();
    resolved_.clear();
    folders_.clear();
    main_.reset();
  }

  // Whatever else goes wrong while loading (the file system, memory, a behaviour) is still one
  // refusal naming the place.
  template <class Step>
  void guarded(const Step& step) {
    try {
      step();
    } catch (const LoadError&) {
      throw;
    } catch (const std::exception& e) {
      fail(e.what());
    }
  }

  // What the later passes read of a node, taken out of its document so that each document
  // goes as soon as its nodes exist.
  struct PendingNode {
    Node* node = nullptr;
    size_t file = 0;  // index in files_ of the file the node was written in
    bool has_behaviours = false, has_on_click = false;
    json behaviour_list;  // the node's "behaviours"
    json on_click;        // its button's "on_click"
    std::vector<Behaviour*> behaviours;
  };
  struct Resolved {
    enum Outcome { found, outside, missing, unreadable } outcome;
    std::string full_path;  // the reason, when unreadable
  };
  struct OpenFile {
    std::string name;  // as the scene names it
    std::string full_path;
  };
  // An include marked "later", set aside until the rest of the scene is built.
  struct LaterPart {
    NodeRef parent;
    size_t index = 0;  // its place among the parent's children built before it
    int parent_level = 0;
    Asset file;
    size_t including_file = 0;  // index in files_
    std::vector<OpenFile> include_chain;
  };

  // A path without ".." steps is resolved by its folder, once per folder, and one look at the
  // file itself: only a link there needs the whole walk again. (Where ".." follows a link, its
  // meaning depends on the link, so such a path always takes the whole walk.)
  Resolved resolve(const std::string& path) {
    const fs::path relative(path);
    if (relative.is_absolute()) return {Resolved::outside, {}};
    bool plain = true;
    for (const fs::path& step : relative) plain = plain && step != "..";
    std::error_code error;
    fs::path candidate;
    if (plain) {
      auto folder = folders_.find(relative.parent_path().string());
      if (folder == folders_.end()) {
        const fs::path resolved = fs::weakly_canonical(folder_ / relative.parent_path(), error);
        if (error) return {Resolved::unreadable, error.message()};
        folder = folders_.emplace(relative.parent_path().string(), resolved).first;
      }
      candidate = folder->second / relative.filename();
      const fs::file_status status = fs::symlink_status(candidate, error);
      if (error && error != std::errc::no_such_file_or_directory &&
          error != std::errc::not_a_directory)
        return {Resolved::unreadable, error.message()};
      if (fs::is_symlink(status))
        plain = false;
      else if (!inside_folder(candidate))
        return {Resolved::outside, {}};
      else if (!fs::is_regular_file(status))
        return {Resolved::missing, {}};
    }
    if (!plain) {
      candidate = fs::weakly_canonical(folder_ / relative, error);
      if (error) return {Resolved::unreadable, error.message()};
      if (!inside_folder(candidate)) return {Resolved::outside, {}};
      if (!fs::is_regular_file(candidate, error)) return {Resolved::missing, {}};
    }
    return {Resolved::found, candidate.string()};
  }

  bool inside_folder(const fs::path& candidate) const {
    const auto [f, c] =
        std::mismatch(folder_.begin(), folder_.end(), candidate.begin(), candidate.end());
    return f == folder_.end();
  }

  std::string node_path() const { return node_ ? concat(node_->path(), node_tail_) : node_tail_; }

  void at_pending(const PendingNode& p) {
    file_ = files_[p.file];
    at_node(*p.node);
  }

  void at_node(const Node& n) {
    node_ = &n;
    node_tail_.clear();
    behaviour_.clear();
    field_.clear();
  }

  // Parses one file's text; a fault is refused naming the node and field it lies in. Nodes of
  // an included file hang below `parent` at `parent_level`.
  json parse(std::string_view text, const Node* parent, int parent_level) {
    ParsedDocument doc = parse_document(text, kMaxJsonDepth);
    if (doc.fault) fail_at(*doc.fault, parent, parent_level);
    return std::move(doc.value);
  }

  // Names the node, behaviour and field that the steps of a document fault lead into.
  [[noreturn]] void fail_at(const DocumentFault& fault, const Node* parent, int parent_level) {
    enum class In { document, node_list, node, behaviours, behaviour, fields, part, value };
    node_ = parent;
    node_tail_.clear();
    behaviour_.clear();
    field_.clear();
    int level = parent_level;
    std::string unnamed;  // what a node is called whose name has not been read
    In in = parent ? In::node_list : In::document;
    for (size_t i = 0; i < fault.steps.size(); ++i) {
      const JsonStep& s = fault.steps[i];
      const json& c = *s.container;
      if (i == 0 && parent && c.is_object()) {
        in = In::node;
        unnamed = "(unnamed)";  // an included file of one node
      }
      if (in == In::node) {
        add_node_name(c, unnamed);
        if (++level > kMaxNodeLevels) fail(too_deep());
      }
      switch (in) {
        case In::document:
          in = s.key == "root" ? In::node : In::value;
          unnamed = "(root)";
          break;
        case In::node_list:
          in = In::node;
          unnamed = concat("(child ", std::to_string(s.index), ")");
          break;
        case In::node:
          if (s.key == "children")
            in = In::node_list;
          else if (s.key == "behaviours")
            in = In::behaviours;
          else if (std::find(std::begin(kPartKeys), std::end(kPartKeys), s.key) !=
                   std::end(kPartKeys))
            in = In::part;
          else
            field_ = s.key, in = In::value;
          break;
        case In::behaviours:
          in = In::behaviour;
          break;
        case In::behaviour:
          if (c.contains("type") && c["type"].is_string())
            behaviour_ = c["type"].get<std::string>();
          in = s.key == "fields" ? In::fields : In::value;
          break;
        case In::fields:
        case In::part:
          field_ = s.key;
          in = In::value;
          break;
        case In::value:
          push(c.is_array() ? concat("[", std::to_string(s.index), "]") : concat(".", s.key));
          break;
      }
    }
    // The fault is at the start of a node not yet read.
    if (in == In::node && level + 1 > kMaxNodeLevels) {
      node_tail_ += concat("/", unnamed);
      fail(too_deep());
    }
    fail(fault.message);
  }

  void add_node_name(const json& node, const std::string& unnamed) {
    const bool named = node.contains("name") && node["name"].is_string();
    const std::string name = named ? node["name"].get<std::string>() : unnamed;
    node_tail_ += node_ || !node_tail_.empty() ? concat("/", name) : name;
  }

  static std::string too_deep() {
    return concat("nodes nest deeper than ", std::to_string(kMaxNodeLevels), " levels");
  }

  template <class T>
  void read(const json& j, const char* key, T& out) {
    const auto it = j.find(key);
    if (it == j.end()) return;
    field_ = key;
    FieldCodec<T>::read(*it, out, *this);
    field_.clear();
  }

  // The keys are views so that a key of another length is told apart without reading it.
  void only_keys(const json& j, std::initializer_list<std::string_view> keys, const char* what) {
    if (!j.is_object())
      fail(std::string("expected ") + what + " as an object, found " + json_kind(j));
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool known = false;
      for (std::string_view k : keys) known = known || it.key() == k;
      if (!known) fail(std::string("unknown key \"") + it.key() + "\" in " + what);
    }
  }

  // A node below parent (the root when there is none), at `index` among its children.
  void build_node(json& j, Node* parent, int level, size_t index = Scene::kLastChild) {
    if (!j.is_object()) {
      at_parent(parent);
      fail("expected a node object, found " + json_kind(j));
    }
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
      at_parent(parent);
      fail("a child node has no \"name\" text");
    }
    if (level > kMaxNodeLevels) {
      at_parent(parent);
      node_tail_ = concat("/", j["name"].get<std::string>());
      fail(too_deep());
    }
    Node& n = scene_.create_node(j["name"].get<std::string>(), parent, index);
    at_node(n);
    only_keys(j,
              {"name", "active", "tag", "position", "scale", "rotation", "sprite", "collider",
               "particles", "animation", "text", "image", "raw_image", "input_field", "button",
               "behaviours", "children"},
              "a node");
    bool active = true;
    read(j, "active", active);
    n.set_active(active);
    std::string tag;
    read(j, "tag", tag);
    n.set_tag(tag);
    Vec3 v = n.local_position();
    read(j, "position", v);
    n.set_local_position(v);
    v = n.local_scale();
    read(j, "scale", v);
    n.set_local_scale(v);
    v = n.local_rotation();
    read(j, "rotation", v);
    n.set_local_rotation(v);
    read_parts(j, n);
    PendingNode& p = pending_.emplace_back();
    p.node = &n;
    p.file = file_index_;
    if (j.contains("behaviours")) {
      p.has_behaviours = true;
      p.behaviour_list = std::move(j["behaviours"]);
    }
    // The button part is an object: read_parts has checked it.
    if (j.contains("button") && j["button"].contains("on_click")) {
      p.has_on_click = true;
      p.on_click = std::move(j["button"]["on_click"]);
    }
    if (j.contains("children")) {
      if (!j["children"].is_array()) fail("\"children\" must be an array");
      for (json& c : j["children"]) {
        if (c.is_object() && c.contains("include"))
          build_included(c, n, level);
        else
          build_node(c, &n, level + 1);
      }
    }
  }

  void at_parent(const Node* parent) {
    node_ = parent;
    node_tail_.clear();
    behaviour_.clear();
    field_.clear();
  }

  // {"include": "rooms/bg1.json"} in a children list stands for the node, or the array of
  // nodes, in that file. Paths are relative to the main scene file's folder. A file included
  // twice is read once; a file that includes itself, directly or through others, is refused.
  // With "later": true the file's nodes are built once the rest of the scene is.
  void build_included(const json& c, Node& parent, int parent_level) {
    at_parent(&parent);
    const bool later_key = c.contains("later");
    if (c.size() != (later_key ? 2u : 1u) || !c["include"].is_string())
      fail("an include is {\"include\": \"file\"}, with \"later\": true or false at most");
    bool later = false;
    if (later_key) {
      field_ = "later";
      FieldCodec<bool>::read(c["later"], later, *this);
    }
    Asset file;
    field_ = "include";
    resolve_asset(c["include"].get<std::string>(), file);
    for (size_t i = 0; i < include_chain_.size(); ++i) {
      if (include_chain_[i].full_path != file.full_path) continue;
      std::string cycle = "include cycle: ";
      for (size_t k = i; k < include_chain_.size(); ++k)
        cycle += concat(include_chain_[k].name, " -> ");
      fail(concat(cycle, file.path));
    }
    field_.clear();
    if (later && !building_later_) {
      later_.push_back(LaterPart{parent.ref(), static_cast<size_t>(parent.child_count()),
                                 parent_level, file, file_index_, include_chain_});
      return;
    }
    build_file(file, parent, parent_level, Scene::kLastChild);
  }

  // The nodes of an included file below parent, the first at `index` among its children.
  void build_file(const Asset& file, Node& parent, int parent_level, size_t index) {
    const std::string outer = file_;
    const size_t outer_index = file_index_;
    auto found = include_texts_.find(file.full_path);
    if (found == include_texts_.end()) {
      at_parent(&parent);
      FileRead text = read_scene_text(file.full_path);
      if (!text.read()) fail(cannot_open(concat("the included file '", file.path, "'"), text));
      found = include_texts_.emplace(file.full_path, std::move(text.bytes)).first;
    }
    file_ = file.full_path;
    // Parsed for each include, and let go once its nodes exist: the text is far smaller
    // than its document.
    json nodes = parse(found->second, &parent, parent_level);
    files_.push_back(file.full_path);
    file_ = file.full_path;
    file_index_ = files_.size() - 1;
    include_chain_.push_back({file.path, file.full_path});
    auto next = [&index] { return index == Scene::kLastChild ? index : index++; };
    if (nodes.is_array()) {
      for (json& n : nodes) build_node(n, &parent, parent_level + 1, next());
    } else {
      build_node(nodes, &parent, parent_level + 1, next());
    }
    include_chain_.pop_back();
    file_ = outer;
    file_index_ = outer_index;
  }

  // Messages name a material's values inside the sprite's "material" field.
  void read_material(const json& j, Material& m) {
    field_ = "material";
    only_keys(j, {"name", "floats", "color"}, "a material");
    auto sub = [&](const char* key, auto& out) {
      if (!j.contains(key)) return;
      push(concat(".", key));
      FieldCodec<std::decay_t<decltype(out)>>::read(j[key], out, *this);
      pop();
    };
    sub("name", m.name);
    sub("color", m.color);
    if (j.contains("floats")) {
      push(".floats");
      if (!j["floats"].is_object()) fail("material \"floats\" must be an object of numbers");
      for (auto it = j["floats"].begin(); it != j["floats"].end(); ++it) {
        push(concat(".", it.key()));
        float value = 0;
        FieldCodec<float>::read(it.value(), value, *this);
        m.set_float(it.key(), value);
        pop();
      }
      pop();
    }
    field_.clear();
  }

  void read_parts(const json& j, Node& n) {
    if (j.contains("sprite")) {
      const json& s = j["sprite"];
      only_keys(s, {"texture", "color", "sorting_order", "visible", "size", "pivot", "material"},
                "a sprite");
      Sprite& p = n.add_sprite();
      read(s, "texture", p.texture);
      read(s, "color", p.color);
      read(s, "sorting_order", p.sorting_order);
      read(s, "visible", p.visible);
      read(s, "size", p.size);
      read(s, "pivot", p.pivot);
      if (s.contains("material")) read_material(s["material"], p.material);
    }
    if (j.contains("collider")) {
      const json& s = j["collider"];
      only_keys(s, {"size", "offset", "trigger", "enabled"}, "a collider");
      BoxCollider2D& p = n.add_collider();
      read(s, "size", p.size);
      read(s, "offset", p.offset);
      read(s, "trigger", p.trigger);
      read(s, "enabled", p.enabled);
    }
    if (j.contains("particles")) {
      const json& s = j["particles"];
      only_keys(s, {"start_size", "duration", "color"}, "a particle effect");
      ParticleEffect& p = n.add_particles();
      read(s, "start_size", p.start_size);
      read(s, "duration", p.duration);
      read(s, "color", p.color);
    }
    if (j.contains("animation")) {
      const json& s = j["animation"];
      only_keys(s, {"clip", "length"}, "an animation");
      Animation& p = n.add_animation();
      read(s, "clip", p.clip);
      read(s, "length", p.length);
    }
    if (j.contains("text")) {
      const json& s = j["text"];
      only_keys(s, {"text", "font", "font_size", "color", "align", "size", "sorting_order"},
                "a text");
      Text& p = n.add_text();
      read(s, "text", p.text);
      read(s, "font", p.font);
      read(s, "font_size", p.font_size);
      read(s, "color", p.color);
      read(s, "size", p.size);
      read(s, "sorting_order", p.sorting_order);
      std::string align = "center";
      read(s, "align", align);
      field_ = "align";
      if (align == "left")
        p.align = TextAlign::left;
      else if (align == "right")
        p.align = TextAlign::right;
      else if (align == "center")
        p.align = TextAlign::center;
      else
        fail("text \"align\" must be \"left\", \"center\" or \"right\"");
      field_.clear();
    }
    auto read_picture = [&](const char* key, auto& p) {
      const json& s = j[key];
      only_keys(s, {"texture", "color", "size", "sorting_order"}, key);
      read(s, "texture", p.texture);
      read(s, "color", p.color);
      read(s, "size", p.size);
      read(s, "sorting_order", p.sorting_order);
    };
    if (j.contains("image")) read_picture("image", n.add_image());
    if (j.contains("raw_image")) read_picture("raw_image", n.add_raw_image());
    if (j.contains("input_field")) {
      const json& s = j["input_field"];
      only_keys(s, {"text", "placeholder"}, "an input field");
      InputField& p = n.add_input_field();
      read(s, "text", p.text);
      read(s, "placeholder", p.placeholder);
    }
    if (j.contains("button")) {
      const json& s = j["button"];
      only_keys(s, {"size", "interactable", "on_click"}, "a button");
      Button& p = n.add_button();
      read(s, "size", p.size);
      read(s, "interactable", p.interactable);
    }
  }

  void create_behaviours(PendingNode& p) {
    at_pending(p);
    if (!p.has_behaviours) return;
    const json& list = p.behaviour_list;
    if (!list.is_array()) fail("\"behaviours\" must be an array");
    for (const json& b : list) {
      if (!b.is_object() || !b.contains("type") || !b["type"].is_string())
        fail("a behaviour needs a \"type\" text");
      only_keys(b, {"type", "fields"}, "a behaviour");
      const std::string name = b["type"].get<std::string>();
      const BehaviourType* type = registry_.find(name);
      if (!type) fail("unknown behaviour type '" + name + "'");
      auto behaviour = type->create();
      p.behaviours.push_back(behaviour.get());
      p.node->attach_behaviour(std::move(behaviour), *type);
    }
  }

  void read_fields(PendingNode& p) {
    at_pending(p);
    if (!p.has_behaviours) return;
    const json& list = p.behaviour_list;
    for (size_t i = 0; i < list.size(); ++i) {
      Behaviour& b = *p.behaviours[i];
      behaviour_ = b.type().name;
      if (!list[i].contains("fields")) continue;
      const json& fields = list[i]["fields"];
      if (!fields.is_object()) fail("\"fields\" must be an object");
      for (auto it = fields.begin(); it != fields.end(); ++it) {
        field_ = it.key();
        const FieldInfo* f = b.type().field(it.key());
        if (!f) fail("unknown field");
        f->read(b, it.value(), *this);
      }
      field_.clear();
    }
  }

  void bind_button(PendingNode& p) {
    at_pending(p);
    if (!p.has_on_click) return;
    field_ = "on_click";
    const json& list = p.on_click;
    if (!list.is_array()) fail("expected an array of listeners");
    for (size_t i = 0; i < list.size(); ++i) {
      push(concat("[", std::to_string(i), "]"));
      const json& l = list[i];
      only_keys(l, {"node", "behaviour", "method"}, "a click listener");
      std::string path, type_name, method_name;
      read_listener_key(l, "node", path);
      read_listener_key(l, "behaviour", type_name);
      read_listener_key(l, "method", method_name);
      Node& target = node_at(path);
      Behaviour* found = nullptr;
      for (const auto& b : target.behaviours())
        if (b->type().name == type_name) found = b.get();
      if (!found) fail(concat("node '", path, "' has no behaviour '", type_name, "'"));
      const auto* fn = found->type().method(method_name);
      if (!fn) fail(concat("behaviour '", type_name, "' has no method '", method_name, "'"));
      BehaviourRef<Behaviour> ref(found);
      auto call = *fn;
      p.node->button()->on_click.emplace_back([ref, call] {
        if (Behaviour* b = ref.get()) call(*b);
      });
      pop();
    }
    field_.clear();
  }

  void read_listener_key(const json& l, const char* key, std::string& out) {
    if (!l.contains(key) || !l[key].is_string())
      fail(std::string("a listener needs a \"") + key + "\" text");
    out = l[key].get<std::string>();
  }

  std::string file_;  // the file being read, as messages name it
  fs::path folder_;
  Scene& scene_;
  const BehaviourRegistry& registry_;
  std::unique_ptr<json> main_;
  std::vector<PendingNode> pending_;
  std::vector<std::string> files_;  // every file that nodes were read from
  size_t file_index_ = 0;
  std::vector<OpenFile> include_chain_;  // the main file and the includes being read
  std::vector<LaterPart> later_;
  bool building_later_ = false;
  // The texts of included files by full path: a file included twice is read once.
  std::map<std::string, std::string> include_texts_;
  std::unordered_map<std::string, Resolved> resolved_;
  std::unordered_map<std::string, fs::path> folders_;  // resolved folders of asset paths
  const Node* node_ = nullptr;  // the node being read, or the parent of one not yet made
  std::string node_tail_;       // the path below node_ of a node not yet made
  std::string behaviour_, field_;
};

}  // namespace

namespace {

// Builds the parts included "later" as `when` asks. The loader goes with the scene's work.
void schedule_later_parts(std::unique_ptr<Loader> loader, Scene& scene, LaterParts when) {
  if (!loader->has_later_parts()) return;
  if (when == LaterParts::with_the_rest) {
    loader->build_later();
    return;
  }
  scene.after_first_frame(
      [shared = std::shared_ptr<Loader>(std::move(loader))] { shared->build_later(); });
}

}  // namespace

std::unique_ptr<Scene> load_scene_text(const std::string& text, const fs::path& file,
                                       Platform& platform, const BehaviourRegistry& registry,
                                       LaterParts when) {
  auto scene = std::make_unique<Scene>(platform);
  auto loader = std::make_unique<Loader>(file, *scene, registry);
  loader->parse_main(text);
  loader->build();
  schedule_later_parts(std::move(loader), *scene, when);
  return scene;
}

std::unique_ptr<Scene> load_scene(const fs::path& file, Platform& platform,
                                  const BehaviourRegistry& registry, LaterParts when) {
  auto scene = std::make_unique<Scene>(platform);
  auto loader = std::make_unique<Loader>(file, *scene, registry);
  {
    // The text is not needed once it is parsed.
    const FileRead text = read_scene_text(file);
    if (!text.read())
      throw LoadError(concat(file.string(), ": ", cannot_open("the scene file", text)));
    loader->parse_main(text.bytes);
  }
  loader->build();
  schedule_later_parts(std::move(loader), *scene, when);
  return scene;
}

}  // namespace corvina
