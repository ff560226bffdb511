/*
 * Gives each point of an exchange the engine's own behaviour: no preamble, image rows written, and
 * replies unpacked by the session.
 */
#include "link/LinkClient.h"

#include "link/LinkSession.h"
#include "memory/MemoryImage.h"

bool LinkClient::mayStartExchange(bool) { return true; }

QByteArray LinkClient::writePreamble() { return {}; }

RowBytes LinkClient::writeRow(const LinkSession &session, int index)
{
    return RowToBytes(MemoryImage, session.writtenImageRow(index));
}

void LinkClient::unpackRead(LinkSession &session) { session.unpackIntoImage(); }

void LinkClient::showRead() {}

LinkClient &LinkClient::engineDefaults()
{
    // One shared instance, built on first use.
    static LinkClient defaults;
    return defaults;
}
