#pragma once
// Return and Enter press the push button that has the focus, in every window
// of the program, as Space does. A default button (a message box's, a file
// window's OK) and a dialog's buttons keep Qt's own handling.
void InstallReturnPressesButton();
