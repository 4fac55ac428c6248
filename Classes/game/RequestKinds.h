// The kind and type numbers that request functions take from their callers and send as they are.
#pragma once

// Each kind travels as the number the caller gives; the names below are the values the client's own
// screens use, and any other value is sent unchanged.

// What a draw recruits.
enum EM_ERCRUIT_TYPE : int {
    EM_ERCRUIT_HERO = 0,
    EM_ERCRUIT_EQUIP = 1,
};

// How a draw is paid: one value per draw button of a page.
enum EM_RECRUIT_METHOD_TYPE : int {
    EM_RECRUIT_METHOD_0 = 0,
    EM_RECRUIT_METHOD_1 = 1,
    EM_RECRUIT_METHOD_2 = 2,
};

// The old recruit request; type 2 names a hero.
enum EM_RECRUIT_HERO_TYPE : int {
    EM_RECRUIT_HERO_WITH_HERO = 2,
};

// What an inheritance hands over.
enum EM_INHERITANCE_HERO_VALUE : int {};

// How a box item is opened.
enum EM_ITEM_BOX_OPEN_TYPE : int {};

// What experience bought with gems goes to: 0..2.
enum EN_STONE_BUY_EXP : int {
    EN_STONE_BUY_EXP_MAX = 2,
};

// The kind of fight a fight request asks for (one byte on the wire).
enum EM_LOGIC_FIGHT_TYPE : int {};

// What an arena detail request asks about (one byte on the wire).
enum ASK_INFO_TYPE : int {};

// The tournament request kinds.
enum MagnificentMatchType : int {};

// Chat channels.
enum ENUM_CHAT_TYPE : int;  // its values stand with the chat store (ChatData.h)

// Which shop list is refreshed or sent.
enum EN_BLACK_SHOP_UPDATA_TYPE : int {};

// The shop a purchase is made in.
enum EN_SHOP_TYPE : int {};

// Which activity list is asked for (one byte on the wire).
enum ASK_HUODONG_TYPE : int {};

// Which recharge reward is claimed (one byte on the wire).
enum EM_HUODONG_DATA : int {};

// Which mails the read-all and delete-all requests mean.
enum EM_TYPE_MAIL_CONTENT : int {};
