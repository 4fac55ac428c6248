// Constants of the packet framing shared by the rings, the packets and the registry.
#pragma once

// Direction of a body transfer.
enum EM_TYPE_MSG_MODE {
    EM_TYPE_MSG_MODE_WRITE = 0,  // from the packet's fields into the output ring
    EM_TYPE_MSG_MODE_READ = 1,   // from the input ring into the fields
};

// Header of every frame, little-endian: packet id (int16), encryption flag (uint8, always 0),
// body length (int32, the header not counted).
constexpr int PACKET_HEADER_SIZE = 7;
constexpr int PACKET_HEADER_ID_OFFSET = 0;
constexpr int PACKET_HEADER_FLAG_OFFSET = 2;
constexpr int PACKET_HEADER_LENGTH_OFFSET = 3;

// Packet ids are below this (compared as unsigned 16-bit numbers).
constexpr int PACKET_ID_LIMIT = 5000;
