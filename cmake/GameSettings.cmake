# Build-wide settings shared by the library and its tools.
add_library(game_settings INTERFACE)
target_compile_definitions(game_settings INTERFACE
  GAME_CLIENT_VERSION="1.11.0"
  GAME_CHANNEL_NUMBER=97
  # The host and port of the server status and server list ("host:port"); the desktop host may name
  # another at start-up.
  GAME_SERVER_LIST_HOST="127.0.0.1:8080"
  # Stored table files: the key seed, the bit pattern OR-ed into each pass-text character, the pass
  # text and the eight-character trailer marker. The reader (gamecore) and tools/tabpack both take
  # them from here, so a packed table always matches the client that reads it.
  GAME_TABLE_SEED=0x5B
  GAME_TABLE_BITS=0x21
  GAME_TABLE_PASS="brass-ledger/17"
  GAME_TABLE_MARKER="TbLeDg04")
