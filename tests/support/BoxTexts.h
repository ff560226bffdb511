#pragma once
// The texts of the message boxes recorded so far, in order; of the
// questions among them alone.
#include <QStringList>

#include "platform/MessageBox.h"

inline QStringList boxTexts()
{
    QStringList l;
    for (const MsgRecord &m : MsgBoxRecorder::boxes())
        l << m.text;
    return l;
}

inline QStringList questionTexts()
{
    QStringList l;
    for (const MsgRecord &m : MsgBoxRecorder::boxes())
        if (m.icon == MsgIcon::Question)
            l << m.text;
    return l;
}
