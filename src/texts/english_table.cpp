// The English base table: every key the game shows, and the answer of every key that a language's
// own table lacks.
#include <string>

#include "brasswick/settings.h"
#include "texts/text.h"

namespace bw {

// Built on the first call and then shared. Each Text answers from its own table first and comes
// here when that one lacks the key, so a text missing from a translation appears in English
// instead of leaving a gap. The lookups in text.cpp also read "blankText" and "noText" straight
// from this table and use the result without a null check, and text() takes "noText" as a plain
// string. Both entries therefore have to stay, and "noText" must not become a list. An absent key
// raises no error: "_boss_14" has no entry here, so unless the language supplies one, getText ends
// at the single blank of "noText".
const TextTable& Text::txtsOriginal() {
    // The order of the entries serves the reader only, since the map sorts by key; a key written
    // twice still compiles but keeps just one of its values. A plain literal becomes the string
    // alternative of TextValue, while a list has to be spelled TextList{...}, even with one
    // element as in "_signHorseNextBar". Markers such as %NUM must match placeholderText letter
    // for letter and stand once in a text, because fillPlaceholder replaces only the first
    // occurrence. Other percent signs do not disturb it: in "_reward_killboss100" the search for
    // %REWARD passes over "100% health", as the whole marker has to match.
    static const TextTable kTable = {
        // Dialogs and prompts
        {"_yes", "Yes"},
        {"_no", "No"},
        {"_error", "Error"},
        {"_noGold", "Not enough Coins. Go to the shop?"},
        {"_noGems", "Not enough Brain Essence. Go to the shop?"},
        {"_noRings", "Not enough items.\nKill more zombies to collect more Rings!"},
        {"_exit", "Do you want to quit the game?"},
        {"_areYouSure", "Current progress will be lost. Are you sure you want to exit to the Saloon?"},
        {"_select", "SELECT"},
        {"_rateTitle", "Rate Brasswick"},
        {"_rateQuestion", "Would you like to rate the game?"},
        {"_rateYes", "Rate Now"},
        {"_rateNo", "Don't ask again"},
        {"_rateLater", "Ask Me Later"},
        {"_helpTranslate", std::string("Found error in translation or want to help us translate the game to "
                                       "your language? Please email us: ") +
                               settings::kSupportMail + ". We will add your name in credits. Thank you!"},

        // Saloon, daily reward and tasks
        {"_random_text",
         TextList{"It's a good day to die today! He-he", "Go and kill some zombies already!",
                  "Clean, cleaner, the cleanest!", "Do you like mobile games? Oh, sorry, I see..",
                  "I don't want to become a zombie! Better stay here to be safe!",
                  "Life or money? Just joking, joking!", "How long will you be here?",
                  "No, seriously, are you asleep?", "Tea, coffee, cappuccino - shooting?",
                  "Dude, it's beyond a break now", "Maybe ... oh, forget it",
                  "Look zombie .... ah no, it's just my reflection"}},
        {"_taskReturnsIn", "Task will be back in"},
        {"_taskReturnsNextTime", "Task will be back next time!"},
        {"_rewardReturnsIn", "The Daily Reward will be back in"},
        {"_rewardReturnsNextTime", "The Daily Reward will be back next time!"},
        {"_reward_text", "The Daily Reward awaits you! Go take it!"},
        {"_dailyReward", "Daily Reward"},
        {"_day1", "DAY 1"},
        {"_day2", "DAY 2"},
        {"_day3", "DAY 3"},
        {"_day4", "DAY 4"},
        {"_today", "TODAY"},
        {"_take", "TAKE"},
        {"_gemsName", "Brain Essence"},
        {"_rewardTake", "Take your reward %REWARD"},
        {"_specialTask", "I have a special task for you... Tap to find out"},
        {"_staskTitle", "Special Task"},
        {"_staskTxt", "Defeat boss %NAME on different difficulty levels and get a good reward!"},
        {"_play", "PLAY"},
        {"_cancelTask", "Skip Task"},
        {"_newsTitle", "Unlock new Character!"},
        {"_show", "SHOW"},
        {"_teleportTitle", "Use the Artifact?"},
        {"_teleportText", "Teleport beyond the Boss"},
        {"_use", "USE"},

        // Task texts
        {"_reward_kill", "Kill %NUM zombies and get %REWARD"},
        {"_reward_headshot", "Make %NUM headshots and get %REWARD"},
        {"_reward_killboss", "Kill bosses %NUM times and get %REWARD"},
        {"_reward_barrel", "Blow up %NUM barrels and get %REWARD"},
        {"_reward_return", "Return to saloon %NUM times and get %REWARD"},
        {"_reward_killgun", "Kill %NUM zombies with %GUN and get %REWARD"},
        {"_reward_coins", "Collect %NUM coins and get %REWARD"},
        {"_reward_box", "Break %NUM boxes and get %REWARD"},
        {"_reward_killboss100", "Kill bosses %NUM times with 100% health left and get %REWARD"},
        {"_reward_dolores", "Unlock %CHAR and get %REWARD"},

        // Tutorial lines
        {"_tutorial_menu", "Hi brave man! Tap on pub's door to walk outside and fight zombies!"},
        {"_tutorial_ingame1", "Tap to shoot and collect coins! Good luck!"},
        {"_tutorial_horse", "Btw, You can take fast ride to the next boss!"},
        {"_tutorial_openShop", "Oh! You returned. OK! I have some good thing for you!"},
        {"_tutorial_shopOk", "Yeah! Show me!"},
        {"_tutorial_openMinigame", "Do you want to get some extra cash? Try to play the MINIGAME!"},
        {"_tutorial_miniOk", "Wow! Where is it?"},
        {"_tutorial_achiv", "First boss killed! Check your reward!"},

        // Characters, in the order of the character table
        {"_char1_name", "Sheriff Rodriguez"},
        {"_char1_txt", "He's got some business to attend to. Zombie business..."},
        {"_char1_name_abil", "Deal 5% more damage with %GUN"},
        {"_char2_name", "Dolores"},
        {"_char2_txt", "Farmer's daughter volunteered to protect her homeland!"},
        {"_char2_name_abil", "Deal 8% more damage with %GUN"},
        {"_char3_name", "E2-E4 Steam-BOT"},
        {"_char3_txt", "Mission acquired. Destroy all Zombies. Proceed."},
        {"_char3_name_abil", "Deal 10% more damage with %GUN"},
        {"_char4_name", "John the Rock"},
        {"_char4_txt", "I'll find and kill the biggest zombie! Ezpz."},
        {"_char4_name_abil", "Deal 15% more damage with %GUN"},
        {"_char5_name", "Mrs. Robinson"},
        {"_char5_txt", "She raised chickens all her life. Now they fight for her!"},
        {"_char5_name_abil", "%GUN fire with one chicken more"},

        // Bosses, by boss id + 1; ids 13 and 15 are never staged and have no name
        {"_boss_1", "Big Dude"},
        {"_boss_2", "The Banker"},
        {"_boss_3", "Ms Hostess"},
        {"_boss_4", "Voodoo"},
        {"_boss_5", "El Zombo"},
        {"_boss_6", "Zombie Train"},
        {"_boss_7", "Postman"},
        {"_boss_8", "Turkey Rider"},
        {"_boss_9", "The Cyclist"},
        {"_boss_10", "Deadly Cactus"},
        {"_boss_11", "Twister"},
        {"_boss_12", "The Ant"},
        {"_boss_13", "Pianist"},
        {"_boss_15", "Zombie Cavalier"},
        {"_boss_17", "Beetle"},

        // Weapons, by weapon key
        {"_revolver", "Revolver"},
        {"_shootgun", "Shotgun"},
        {"_machingun", "Machine Gun"},
        {"_bazooka", "Rocket Launcher"},
        {"_chickengun", "Chicken Gun"},
        {"_sniper", "Sniper Rifle"},

        // Run and results
        {"_signText", TextList{"Soontown", "Saloon", "Brasswick", "Right"}},
        {"_signMiles", "miles"},
        {"_signHorse", "Ride like the Wind!"},
        {"_signHorseNextBar", TextList{"Shoot Zombies"}},
        {"_nomoney", "no money, no honey"},
        {"_reviveNoAmmo1", "No Ammo Left!"},
        {"_reviveNoAmmo2", "Reload and Continue?"},
        {"_reviveNoLife1", "You got Bitten!"},
        {"_reviveNoLife2", "Revive and Continue?"},
        {"_youHave", "You have"},
        {"_stat_txt0", "Kills"},
        {"_stat_txt1", "Accuracy"},
        {"_stat_txt2", "Headshots"},
        {"_stat_txt3", "Distance"},
        {"_stat_txt4", "Bonus Coins"},
        {"_reloading", "Reloading"},

        // Answers for an empty text and for a key that no table holds
        {"blankText", " "},
        {"noText", " "},
    };
    // A reference goes out, not a copy, and the lookups pass on references, pointers and spans
    // into this same map. They stay valid because the table is const and static: no entry is
    // added, changed or erased before it is destroyed at program exit. Returning the map by value
    // would leave them dangling as soon as the temporary died. In English, for example,
    // text("_random_text") refers to the first of the twelve lines stored here and
    // list("_random_text") spans all twelve, with no string copied in either case.
    return kTable;
}

}  // namespace bw
