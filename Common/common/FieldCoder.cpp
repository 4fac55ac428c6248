// The reader's and writer's byte moves: both end in the stream's Fill.
#include "FieldCoder.h"

#include "SocketStream.h"

bool PacketReader::MoveBytes(char* data, int length) {
    return m_stream.Fill(data, length, EM_TYPE_MSG_MODE_READ, m_size) == length;
}

bool PacketWriter::MoveBytes(char* data, int length) {
    return m_stream.Fill(data, length, EM_TYPE_MSG_MODE_WRITE, m_size) == length;
}
