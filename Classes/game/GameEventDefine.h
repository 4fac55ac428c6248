// The game events by id. (Foundation placeholder: only the ids the root object and run states use.)
#pragma once

enum GAME_EVENT_ID {
    GAME_EVENT_MAINPAGE_SHOW = 3,
    GAME_EVENT_BATTLEFIELD_CLOSE = 6,
    GAME_EVENT_TIP_UPDATA = 47,
    GAME_EVENT_DYNAMIC_LOAD_SHOW = 52,
    GAME_EVENT_DYNAMIC_LOAD_CLOSE = 53,
    GAME_EVENT_LOGO_SHOW = 56,
    GAME_EVENT_LOGIN_SHOW = 57,
    GAME_EVENT_SELECTROLE_SHOW = 59,
    GAME_EVNET_USER_LOGIN_CLOSE = 83,
    GAME_EVENT_MAX = 266,
};
