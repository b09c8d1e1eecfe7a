// The game's sound names: music, the effects that pick a random variant, and the single effects.
// An effect named N plays the asset "snd_N"; a track's asset is its own name.
#pragma once

#include <array>
#include <string_view>

namespace bw {

enum class Music { None, Cover, Menu, Ingame };
// The texts of the music names, "" for none.
std::string_view musicText(Music music);

enum class Track { Cover, Menu, Ingame1, Ingame2, Ingame3 };
inline constexpr std::array<std::string_view, 5> kTrackAssets = {"m_cover", "m_menu", "m_ingame1",
                                                                 "m_ingame2", "m_ingame3"};

// Variants "prefix1" to "prefixN".
struct VariantSet {
    std::string_view prefix;
    int count;
};

// A group plays one variant of each of its sets at once. A throttled group plays only when more than
// `throttleMs` of wall-clock time have passed since it last played.
struct SoundGroup {
    std::string_view name;
    std::array<VariantSet, 2> sets;
    int setCount;
    double throttleMs;
};

inline constexpr std::array<SoundGroup, 11> kSoundGroups = {{
    {"hurt", {{{"h", 6}, {"p", 6}}}, 2, 0},
    {"fart", {{{"fart", 2}}}, 1, 0},
    {"zomb", {{{"zomb", 3}}}, 1, 0},
    {"bar", {{{"bar", 4}}}, 1, 0},
    {"blood", {{{"blood", 7}}}, 1, 50},
    {"c_loud", {{{"c_loud", 3}}}, 1, 0},
    {"c", {{{"c", 6}}}, 1, 0},
    {"exp", {{{"exp", 3}}}, 1, 10},
    {"glass", {{{"glass", 4}}}, 1, 0},
    {"gun_ready", {{{"gun_ready", 2}}}, 1, 0},
    {"rico", {{{"rico", 3}}}, 1, 10},
}};

// Effects that sound through the temporary mute: buttons and warnings must answer the player.
inline constexpr std::array<std::string_view, 2> kAlwaysHeard = {"click", "warning"};

inline constexpr std::array<std::string_view, 47> kSingleEffects = {
    "click",
    "warning",
    "beep",
    "coindrop",
    "healing",
    "horse",
    "machinegun_ready",
    "machinegun_shot",
    "no_ammo",
    "pop",
    "question",
    "reincarnation",
    "revolver_ready",
    "revolver_reload",
    "revolver_shot",
    "rocket_shot",
    "se_back",
    "se_boss",
    "se_end",
    "se_noammo",
    "shotgun_ready",
    "shotgun_shot",
    "sniper_shot",
    "tata",
    "tik",
    "trt",
    "yha",
    "z_headshot",
    "z_monsterkill",
    "bell",
    "egg",
    "guitar",
    "pulse",
    "sheep",
    "smoke",
    "throw_bottle",
    "train",
    "turkey",
    "checkpointcount",
    "slide",
    "tip",
    "btn_click_tab",
    "buy",
    "loot",
    "shop_buy",
    "z_bar",
    "wrongtarget",
};

inline constexpr std::string_view kEffectPrefix = "snd_";
inline constexpr std::string_view kSoundExtension = ".ogg";

}  // namespace bw
