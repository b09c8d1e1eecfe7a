# Every address and identifier that the game uses lives here, as a cache setting with a harmless default.
# Reserved example domains keep a default build from contacting anybody.

set(BRASSWICK_VERSION_TEXT "0.3.3" CACHE STRING "Version shown in the about window and the support mail")
set(BRASSWICK_SUPPORT_MAIL "support@example.com" CACHE STRING "Address of the support mail link")
set(BRASSWICK_PRIVACY_URL "https://example.com/privacy" CACHE STRING "Privacy page")
set(BRASSWICK_STUDIO_URL "https://example.com/" CACHE STRING "Studio page")
set(BRASSWICK_SOCIAL_URL "https://example.org/brasswick" CACHE STRING "Social page")
set(BRASSWICK_FEED_HOST "" CACHE STRING "Host of the promotion feed; empty contacts nobody")
set(BRASSWICK_TRACKING_ID "UA-000000-0" CACHE STRING "Analytics tracking identifier")
set(BRASSWICK_ADMOB_APP_ID_ANDROID "ca-app-pub-0000000000000000~0000000000" CACHE STRING "")
set(BRASSWICK_ADMOB_APP_ID_IOS "ca-app-pub-0000000000000000~0000000001" CACHE STRING "")
set(BRASSWICK_MEDIATION_KEY_ANDROID "example-android-key" CACHE STRING "Ad mediation application key")
set(BRASSWICK_MEDIATION_KEY_IOS "example-ios-key" CACHE STRING "Ad mediation application key")
set(BRASSWICK_ACHIEVEMENT_PREFIX "example_achievement_" CACHE STRING "Achievement identifiers are this and 1 to 11")
set(BRASSWICK_LEADERBOARD_GAME "example_leaderboard_game" CACHE STRING "")
set(BRASSWICK_LEADERBOARD_MINIGAME "example_leaderboard_minigame" CACHE STRING "")

configure_file("${PROJECT_SOURCE_DIR}/cmake/settings.h.in" "${PROJECT_BINARY_DIR}/generated/brasswick/settings.h" @ONLY)
add_library(bw_settings INTERFACE)
target_include_directories(bw_settings INTERFACE "${PROJECT_BINARY_DIR}/generated")
