#pragma once
// Every window's name of the program, in the order of the window table
// (app/WindowTable.cpp, the main window first): read from the table that
// defines them, so a window added to it is in this list the day it is
// defined.
#include <QLatin1String>
#include <QList>

QList<QLatin1String> allWindowNames();
