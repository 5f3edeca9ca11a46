#pragma once
// The program's main window, for the screens that must reach it without depending on it: the
// closing of the cash register closes it, which ends the program. The main window sets itself
// here when it is created; nullptr when there is none.
class QWidget;

QWidget* MainForm();
void setMainForm(QWidget* window);
