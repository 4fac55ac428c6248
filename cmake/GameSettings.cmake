# Build-wide settings shared by the library and its tools.
add_library(game_settings INTERFACE)
target_compile_definitions(game_settings INTERFACE
  GAME_CLIENT_VERSION="1.11.0"
  GAME_CHANNEL_NUMBER=97)
