#pragma once
// TfrmPrincipal: the program's main window, its only modeless one; the program ends when it closes.
#include <QMainWindow>

class TfrmPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmPrincipal(QWidget* parent = nullptr);
    ~TfrmPrincipal() override;

    // The window's creation: the login, then the title. False when the operator left the login
    // dialog without logging in; the program then ends.
    bool FormCreate();
};

extern TfrmPrincipal* frmPrincipal;
