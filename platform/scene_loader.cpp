#include "platform/scene_loader.h"
#include "platform/text_concat.h"

#include <fstream>
#include <sstream>

namespace corvina {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Where the loader is, for messages: file, node path, behaviour and field.
class Loader : public FieldContext {
 public:
  Loader(fs::path file, Scene& scene, const BehaviourRegistry& registry)
      : file_(std::move(file)),
        folder_(fs::weakly_canonical(fs::absolute(file_).parent_path())),
        scene_(scene),
        registry_(registry) {}

  [[noreturn]] void fail(const std::string& message) override {
    std::string where = file_.string();
    if (!node_.empty()) where += ": node '" + node_ + "'";
    if (!behaviour_.empty()) where += ", behaviour '" + behaviour_ + "'";
    if (!field_.empty()) where += ", field '" + field_ + place() + "'";
    throw LoadError(where + ": " + message);
  }

  Node& node_at(const std::string& path) override {
    Node* n = (path.empty() || path == ".") ? &scene_.root() : scene_.root().find(path);
    if (!n) fail("no node at path '" + path + "'");
    return *n;
  }

  void resolve_asset(const std::string& path, Asset& asset) override {
    if (path.empty()) {
      asset = Asset();
      return;
    }
    const fs::path candidate = fs::weakly_canonical(folder_ / path);
    const auto [f, c] =
        std::mismatch(folder_.begin(), folder_.end(), candidate.begin(), candidate.end());
    if (fs::path(path).is_absolute() || f != folder_.end())
      fail("asset path '" + path + "' lies outside the scene's folder");
    if (!fs::is_regular_file(candidate)) fail("asset file '" + path + "' does not exist");
    asset.path = path;
    asset.full_path = candidate.string();
  }

  void load(const json& doc) {
    if (!doc.is_object() || !doc.contains("root")) fail("expected an object with a \"root\" node");
    for (auto it = doc.begin(); it != doc.end(); ++it)
      if (it.key() != "root" && it.key() != "format") fail("unknown key \"" + it.key() + "\"");
    build_node(doc["root"], nullptr, "");
    // Behaviours are made once every node exists, and their fields are read once every
    // behaviour exists, so references may point anywhere in the tree.
    for (auto& p : pending_) create_behaviours(p);
    for (auto& p : pending_) read_fields(p);
    for (auto& p : pending_) bind_button(p);
  }

 private:
  struct PendingNode {
    Node* node;
    const json* desc;
    std::vector<Behaviour*> behaviours;
    fs::path file;  // the file the node was written in
  };

  void at_pending(const PendingNode& p) {
    file_ = p.file;
    at_node(*p.node);
  }

  void at_node(const Node& n) {
    node_ = n.path();
    behaviour_.clear();
    field_.clear();
  }

  template <class T>
  void read(const json& j, const char* key, T& out) {
    if (!j.contains(key)) return;
    field_ = key;
    FieldCodec<T>::read(j[key], out, *this);
    field_.clear();
  }

  void only_keys(const json& j, std::initializer_list<const char*> keys, const char* what) {
    if (!j.is_object())
      fail(std::string("expected ") + what + " as an object, found " + json_kind(j));
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool known = false;
      for (const char* k : keys) known = known || it.key() == k;
      if (!known) fail(std::string("unknown key \"") + it.key() + "\" in " + what);
    }
  }

  void build_node(const json& j, Node* parent, const std::string& parent_path) {
    if (!j.is_object()) {
      node_ = parent_path;
      fail("expected a node object, found " + json_kind(j));
    }
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
      node_ = parent_path;
      fail("a child node has no \"name\" text");
    }
    Node& n = scene_.create_node(j["name"].get<std::string>(), parent);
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
    pending_.push_back({&n, &j, {}, file_});
    if (j.contains("children")) {
      if (!j["children"].is_array()) fail("\"children\" must be an array");
      const std::string here = n.path();
      for (const json& c : j["children"]) {
        if (c.is_object() && c.contains("include"))
          build_included(c, &n, here);
        else
          build_node(c, &n, here);
      }
    }
  }

  // {"include": "rooms/bg1.json"} in a children list stands for the node, or the array of
  // nodes, in that file. Paths are relative to the main scene file's folder.
  void build_included(const json& c, Node* parent, const std::string& parent_path) {
    node_ = parent_path;
    if (c.size() != 1 || !c["include"].is_string()) fail("an include is {\"include\": \"file\"}");
    Asset file;
    field_ = "include";
    resolve_asset(c["include"].get<std::string>(), file);
    field_.clear();
    std::ifstream in(file.full_path, std::ios::binary);
    json doc;
    try {
      doc = json::parse(in);
    } catch (const json::parse_error& e) {
      fail("included file '" + file.path + "' is not valid JSON: " + e.what());
    }
    included_.push_back(std::make_unique<json>(std::move(doc)));
    const json& nodes = *included_.back();
    const fs::path outer = file_;
    file_ = file.full_path;
    if (nodes.is_array()) {
      for (const json& n : nodes) build_node(n, parent, parent_path);
    } else {
      build_node(nodes, parent, parent_path);
    }
    file_ = outer;
  }

  void read_material(const json& j, Material& m) {
    only_keys(j, {"name", "floats", "color"}, "a material");
    read(j, "name", m.name);
    read(j, "color", m.color);
    if (j.contains("floats")) {
      if (!j["floats"].is_object()) fail("material \"floats\" must be an object of numbers");
      for (auto it = j["floats"].begin(); it != j["floats"].end(); ++it) {
        if (!it.value().is_number()) fail("material float \"" + it.key() + "\" is not a number");
        m.set_float(it.key(), it.value().get<float>());
      }
    }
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
      if (align == "left")
        p.align = TextAlign::left;
      else if (align == "right")
        p.align = TextAlign::right;
      else if (align == "center")
        p.align = TextAlign::center;
      else
        fail("text \"align\" must be \"left\", \"center\" or \"right\"");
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
    if (!p.desc->contains("behaviours")) return;
    const json& list = (*p.desc)["behaviours"];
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
    if (!p.desc->contains("behaviours")) return;
    const json& list = (*p.desc)["behaviours"];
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
    if (!p.desc->contains("button")) return;
    const json& s = (*p.desc)["button"];
    if (!s.contains("on_click")) return;
    field_ = "on_click";
    const json& list = s["on_click"];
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
      if (!found) fail("node '" + path + "' has no behaviour '" + type_name + "'");
      const auto* fn = found->type().method(method_name);
      if (!fn) fail("behaviour '" + type_name + "' has no method '" + method_name + "'");
      BehaviourRef<Behaviour> ref(found);
      auto call = *fn;
      p.node->button()->on_click.push_back([ref, call] {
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

  fs::path file_;
  fs::path folder_;
  Scene& scene_;
  const BehaviourRegistry& registry_;
  std::vector<PendingNode> pending_;
  std::vector<std::unique_ptr<json>> included_;  // kept alive: pending nodes point into them
  std::string node_, behaviour_, field_;
};

}  // namespace

std::unique_ptr<Scene> load_scene_text(const std::string& text, const fs::path& file,
                                       Platform& platform, const BehaviourRegistry& registry) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    throw LoadError(file.string() + ": not valid JSON: " + e.what());
  }
  auto scene = std::make_unique<Scene>(platform);
  Loader(file, *scene, registry).load(doc);
  return scene;
}

std::unique_ptr<Scene> load_scene(const fs::path& file, Platform& platform,
                                  const BehaviourRegistry& registry) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw LoadError(file.string() + ": cannot open the scene file");
  std::ostringstream text;
  text << in.rdbuf();
  return load_scene_text(text.str(), file, platform, registry);
}

}  // namespace corvina
