#pragma once
// The game controller. It sits on the root node of the scene, which is also the canvas that the
// title, the rooms "Bg<n>", the inventory and the end screens hang under.
//
// Its static fields are the world state: one copy for the whole process, read and written by
// every behaviour through the class name (Global::hit_arr, Global::current_bg). Only the six
// flag arrays and the inventory list are saved; everything else starts from the values below at
// every launch. Tests call reset_world_state() to get those values back.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/player_settings.h"
#include "core/save/flag_array.h"
#include "core/save/inventory_list.h"
#include "core/save/save_data.h"
#include "engine/behaviour.h"
#include "engine/lifetime.h"
#include "engine/math.h"
#include "engine/tween/tween.h"
#include "engine/type_builder.h"

namespace corvina {

class Custom_Script;
class Platform;
class Zoom_Touch;
class box_add;
class MobileAdController;
class ScreenCapture;

/// The base name of the save file and the text two game-specific rules compare with.
inline constexpr std::string_view kGameName = "corvina_may25";
/// The maker's own web host: the initial `website_name`, compared with the hosting page's domain.
inline constexpr std::string_view kMakerWebHost = "games.corvina.example";

class Global : public Behaviour {
  CORVINA_BEHAVIOUR(Global);

 public:
  /// The save file's root record.
  using SaveData = corvina::SaveData;

  // ---- World state, in the order the game's code has always declared it. ----

  /// The mobile ad decision has been made; never cleared.
  static inline bool ad_ready = false;
  /// The close-up view "zoom<n>" that is open or was opened last; puzzles index their flags by it.
  static inline int current_zoom = 1;
  /// The inner view "inner<n>" opened from an inventory item.
  static inline int current_inner_num = 0;
  /// The room "Bg<n>" on show. Not saved: every launch starts in room 1.
  static inline int current_bg = 1;
  /// Input gate: every pointer handler that starts an action returns at once while it is false.
  static inline bool mouse_enabled = true;
  /// Item number of a collectable flying into the inventory bar; 0 when none flies.
  static inline int tween_val = 0;
  /// The inventory item whose press opened the current inner view.
  static inline NodeRef current_inner_box;
  static inline bool inner_open = false;
  static inline bool music = true;
  static inline bool vfx_sound = true;
  /// A close-up view is open.
  static inline bool zoom = false;
  static inline bool Pause = false;
  /// Rooms the arrows lead to from the room on show; 0 hides that arrow.
  static inline int left_bg_num = 0;
  static inline int right_bg_num = 0;
  static inline std::string game_name{kGameName};
  static inline int Score = 500;

 private:
  static inline Vec2 Canvas_scale{0, 0};

 public:
  /// Local position of "Box", where a collected object flies to.
  static inline Vec3 ibox_pos{0, 0, 0};
  // Progress flags, indexed by the numbers the scene gives its objects (1 to 104; 0 is none).
  static inline FlagArray hit_arr;
  static inline FlagArray obj_arr;
  static inline FlagArray obj_eff_arr1;
  static inline FlagArray seen_arr;
  static inline FlagArray code_arr;
  static inline FlagArray door_arr;
  /// One item number per inventory slot; a fresh game holds four permanent empty slots.
  static inline InventoryList inv_arr = InventoryList::fresh();
  /// A save file was loaded at start-up; the title shows its resume button.
  static inline bool resume = false;
  /// The screen's aspect against the 800 x 480 design size.
  static inline float screen_fit = 0.01f;
  static inline float ibox_gap = 1.0f;
  /// Inventory bar scroll gate.
  static inline bool i_box_move = true;
  static inline bool ibox_moving = true;
  static inline NodeRef current_zoom_mc;
  /// Scale of the latest screen capture against its container.
  static inline float ss_scale = 1.0f;
  /// Domain of the hosting web page, as the page reports it through vessa_call.
  static inline std::string website_name{kMakerWebHost};
  /// "admob" or "own".
  static inline std::string android_ad_type = "admob";
  static inline bool RV_own_all_come = false;

 private:
  static inline bool ad_json = false;

 public:
  /// Puts every static field back to its initial value, as in a fresh process.
  static void reset_world_state();
  /// The canvas scale measured at start-up (kept private as the game has always had it).
  static Vec2 canvas_scale() { return Canvas_scale; }
  /// Whether the web ad configuration has been read.
  static bool ad_json_loaded() { return ad_json; }
  static void set_ad_json_loaded(bool loaded) { ad_json = loaded; }

  // ---- Fields the scene fills in. ----
  // The parsed web and mobile ad configuration (web_names, android_ad_val) is kept by the
  // advertising code with its records (AdConfiguration in ads/).

  std::string walkthrough;
  std::string youtube;
  std::string android;
  std::string instruction;
  /// The screen root: the controller's own node.
  NodeRef Canvas;
  /// Parent of the close-up views, the inner views, "bg", "ibg" and "zoom_close".
  NodeRef zoom_container;
  /// The node of the mobile ad controller; see emp_script().
  NodeRef EMP_Script;
  /// Template of one inventory slot and the parent of the slot copies.
  NodeRef iBox;
  NodeRef Boxes;
  BehaviourRef<corvina::Custom_Script> Custom_Script;
  /// The text element that shows `instruction`.
  NodeRef inst_txt;
  /// Carrier of the flying collected item.
  NodeRef tween_mc;
  /// The node of the screen capture behaviour; see screen_capture().
  NodeRef MyScreenShot;

  // ---- Inventory bar (box_add, Zoom_Touch and the bar operations). ----
  // BEGIN inventory block: kept by the inventory bar's code (interaction/global_inventory.cpp).
  /// The hotspot behaviour that puzzles call to close their close-up view after success.
  BehaviourRef<corvina::Zoom_Touch> Zoom_Touch;
  /// The inventory bar controller.
  BehaviourRef<corvina::box_add> box_add;

  /// Uses up item `remove_val`: the first entry of that number leaves the list and its slot
  /// leaves the bar, then the game is saved. A number that is not in the list changes nothing.
  void iobj_remove_fun(int remove_val);
  /// Scrolls the bar one step up to show older slots, while one lies below the window.
  void down_arw_fun();
  /// Scrolls the bar one step back down towards the newest slot, while that is above the window.
  void up_arw_fun();
  /// Reopens the scroll gate; scheduled 0.6 s after a scroll.
  void i_box_move_enab_fun();
  /// Adds the fields and methods above to the controller's type; called from describe().
  static void describe_inventory(TypeBuilder<Global>& type);
  // END inventory block

  // ---- Queries and effects other behaviours call. ----

  /// True when the val2 flags of hit_arr from val1 on are all set; true for val2 0.
  static bool condition_check(int val1, int val2);

  /// Plays or stops a named sound through the scene's AudioManager.
  void Play_Sound(std::string_view snd_name);
  void Stop_Sound(std::string_view snd_name);

  /// Writes the progress to the save file, replacing it; on the web the page then syncs it.
  void SaveGame();
  /// Replaces the progress by the save file's. Returns whether a save was loaded; a missing
  /// file logs "There is no save data!", a damaged one is kept aside and logged.
  bool LoadGame();
  /// Deletes the save file and starts the progress afresh, only if the file exists.
  void ResetData();
  /// The save file: <data folder>/<game_name>.txt, with every save asked for so far on disk
  /// (whoever asks for the path is about to look at the file).
  std::filesystem::path save_path() const;
  /// Start-up: removes the temporary files that interrupted saves left beside the save file.
  void RemoveInterruptedSaves();
  /// Finishes every save still being written and logs those that failed. Called before the
  /// process ends or its window closes.
  static void FinishSaves(Platform& platform);

  /// Plays Custom_Script's open effect, or its collect effect, at the node's world position.
  void open_eff_fun(Node& at);
  void obj_col_eff_fun(Node& at);
  /// Shakes the whole screen and vibrates the phone. A shake always starts from the screen's
  /// true home: one started during another takes over from where the screen belongs, not from
  /// where the first one has pushed it.
  void shake_effect();
  /// How far a running shake has moved everything on screen from where it belongs, in world
  /// units; zero while no shake runs. Code that measures in world units for the game's own
  /// layout (the inventory bar) takes it off, so that a shake never leaves its mark there.
  Vec3 shake_offset() const;
  /// Room-change blur and zoom pulse; "blur_mc" stays on until mouse_enab_fun.
  void bg_change_eff();
  /// Hides "blur_mc" and opens the input gate; scheduled by name after an action.
  void mouse_enab_fun();

  /// Rewarded-video events of the ads toolkit (attached on Android while active).
  void RewardedAdCompletedHandler(std::string_view network, std::string_view location);
  void RewardedAdSkippedHandler(std::string_view network, std::string_view location);

  // ---- Advertising and the hosting page. ----

  /// The hosting web page reports its domain.
  void vessa_call(std::string_view domain);
  void check_website(int val);
  void android_ad_deside();
  void play_web_ad();
  /// Logs "gd...playing"; scheduled by the web ad call.
  void gd_ads_calling();

  /// The mobile ad controller on the `EMP_Script` node, or one that does nothing.
  MobileAdController& emp_script() const;
  /// The screen capture on the `MyScreenShot` node, or null.
  ScreenCapture* screen_capture() const;

  /// The controller on the root of the node's tree, or null.
  static Global* find(Node& any);

  /// The player's settings, with the one sound switch that every button shows.
  PlayerSettings& player_settings() { return player_settings_; }

  // Engine hooks.
  void wake() override;
  void on_enable() override;
  void start() override;
  void frame_step() override;
  void on_disable() override;

 private:
  /// The running shake, and the local position the controller's node returns to.
  Tween shake_;
  Vec3 shake_home_;
  PlayerSettings player_settings_;
};

}  // namespace corvina
