// The received hero, player, chat, equipment-manufacture and item packets: their rows of the
// received-packet list (id, class, factory, largest body).
#pragma once

#include "Chat/GCChatPacket.h"
#include "Hero/GCDecomposeHeroPacket.h"
#include "Hero/GCHeroDeletePacket.h"
#include "Hero/GCHeroDetailAttrPacket.h"
#include "Hero/GCHeroPosChangePacket.h"
#include "Hero/GCNewHeroListPacket.h"
#include "Hero/GCRecruitReturnPacket.h"
#include "Item/GCBoxItemOpenPacket.h"
#include "Item/GCCompoundPacket.h"
#include "Item/GCEquipStrenPacket.h"
#include "Item/GCItemDeletePacket.h"
#include "Item/GCItemInfoPacket.h"
#include "Item/GCItemListNotifyPacket.h"
#include "Item/GCItemPosChangePacket.h"
#include "Item/GCNewItemListPacket.h"
#include "Item/GCSwapItemPacket.h"
#include "Manufacture/GCEquipManufactureListPacket.h"
#include "Player/GCRetHumanDetailAttrPacket.h"

// clang-format off
#define GAME_RECEIVED_HEROITEM_PACKETS(X) \
    X(21, GCNewItemListPacket, GCNewItemListPacketFactory, 25620) \
    X(23, GCItemPosChangePacket, GCItemPosChangePacketFactory, 16) \
    X(24, GCSwapItemPacket, GCSwapItemPacketFactory, 24) \
    X(25, GCItemInfoPacket, GCItemInfoPacketFactory, 68) \
    X(27, GCItemDeletePacket, GCItemDeletePacketFactory, 5128) \
    X(29, GCItemListNotifyPacket, GCItemListNotifyPacketFactory, 6660) \
    X(31, GCBoxItemOpenPacket, GCBoxItemOpenPacketFactory, 4100) \
    X(61, GCRetHumanDetailAttrPacket, GCRetHumanDetailAttrPacketFactory, 1372) \
    X(65, GCChatPacket, GCChatPacketFactory, 15956) \
    X(71, GCEquipManufactureListPacket, GCEquipManufactureListPacketFactory, 2052) \
    X(81, GCNewHeroListPacket, GCNewHeroListPacketFactory, 78412) \
    X(82, GCHeroDetailAttrPacket, GCHeroDetailAttrPacketFactory, 276) \
    X(83, GCHeroDeletePacket, GCHeroDeletePacketFactory, 2308) \
    X(84, GCHeroPosChangePacket, GCHeroPosChangePacketFactory, 40) \
    X(87, GCRecruitReturnPacket, GCRecruitReturnPacketFactory, 88) \
    X(92, GCDecomposeHeroPacket, GCDecomposeHeroPacketFactory, 4104) \
    X(441, GCEquipStrenPacket, GCEquipStrenPacketFactory, 1812) \
    X(443, GCCompoundPacket, GCCompoundPacketFactory, 2072) \
    /* end of the hero and item packets */
// clang-format on
