#pragma once
// What an exchange asks of the window it runs for, at fixed points of every
// exchange. Each point has the engine's own behaviour by default; a window
// overrides only the points where its exchange departs. Everything else
// that shapes an exchange is data (LinkSettings), and a link that departs
// from the engine's frames subclasses LinkSession.
#include <QByteArray>

#include "link/ReplyRows.h"

class LinkSession;

class LinkClient
{
public:
    virtual ~LinkClient() = default;

    // A Read (write false) or Write click, after the busy test and before
    // the start: false keeps the exchange from starting (an open edit the
    // user must finish first, a question answered No).
    virtual bool mayStartExchange(bool write);
    // The first frame of a write, in front of row 0 (BlockNumber then starts
    // at 0); empty for none.
    virtual QByteArray writePreamble();
    // Row `index` of the written stretch: by default the image's row
    // session.writtenImageRow(index) (16 zero bytes outside the image).
    virtual RowBytes writeRow(const LinkSession &session, int index);
    // A read is complete: its replies into the image. By default the
    // engine's own unpacking (LinkSession::unpackIntoImage), which ends with
    // showRead.
    virtual void unpackRead(LinkSession &session);
    // The engine's unpacking has put a read into the image: the window shows it.
    virtual void showRead();

    // The client of an exchange whose window gives none: every point the
    // engine's own.
    static LinkClient &engineDefaults();
};
