// The request functions: one static function per client request, each building its packet on the
// stack from the packet's reset values, setting the fields it names and handing it to the network.
#pragma once

class Packet;

class SendLogicPacket {
public:
    SendLogicPacket() = delete;

    // The leave-game request (id 47, empty body). (Placeholder: nothing is sent yet.)
    static void ASKCloseGame();
    // The keep-alive (1, empty body).
    static void HeartBeat();

    // The stage list of a campaign chapter (102). A chapter already loaded is not asked for again:
    // it becomes current for the scene type when `makeCurrent`, and the level list opens on what
    // the model holds (event 37). The campaign model's selectOnList takes `makeCurrent` either way.
    static void askSceneList(int groupId, bool makeCurrent);

    // The tutorial group reached (236): the group of the guide step the player finished.
    static void ClickGuideTip(int group);

    // The action-point purchase (180, empty body). Sent only while the own player holds at most 99
    // action points; at 100 or more the tip of language text 10 shows instead.
    static void BuyActionPoint();

private:
    // Hands the packet to the network; false when it was not written (no connection).
    static bool Send(Packet& packet);
};
