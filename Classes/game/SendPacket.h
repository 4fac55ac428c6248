// The request functions: one static function per client request, each building its packet on the
// stack from the packet's reset values, setting the fields it names and handing it to the network.
#pragma once

#include <string>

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

    // Mail (SendPacketMail.cpp). Opens the mail of a box index with the player's answer byte to a mail
    // that asks for one (123); true when the packet was written.
    static bool ReadMailByIndex(int index, int choice);
    // Deletes the mail of a box index (125).
    static void DeleteMailByIndex(int index);
    // Sends a mail (124): title and text cut to their 64- and 256-byte fields.
    static void WriteMail(unsigned long long receiver, const std::string& title, const std::string& text);

private:
    // Hands the packet to the network; false when it was not written (no connection).
    static bool Send(Packet& packet);
};
