#include "riders/ufrmlancamensalidademotoqueiro.h"

#include "core/formutils.h"
#include "core/udm.h"
#include "core/ufrmlogin.h"
#include "database/database.h"
#include "platform/dataset.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "riders/rideraccount.h"

#include <QLineEdit>
#include <QPushButton>

TfrmLancaMensalidadeMotoqueiro* frmLancaMensalidadeMotoqueiro = nullptr;

TfrmLancaMensalidadeMotoqueiro::TfrmLancaMensalidadeMotoqueiro(QWidget* parent)
    : TForm(parent) {
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(212, 142);

    Database* db = DM ? DM->SQLConnection() : nullptr;
    Proc_LancaMensalidade = new TSQLStoredProc(db, QStringLiteral("PROC_LANCA_DEBITO_TODOS"), this);
    Proc_LancaMensalidade->setObjectName(QStringLiteral("Proc_LancaMensalidade"));
    Proc_LancaMensalidade->addParam(QStringLiteral("@PBitCredito"), FieldType::Boolean);
    Proc_LancaMensalidade->addParam(QStringLiteral("@PDecMovimento"), FieldType::Money);
    Proc_LancaMensalidade->addParam(QStringLiteral("@PSntTipoMovimento"), FieldType::Integer);
    Proc_LancaMensalidade->addParam(QStringLiteral("@PIndUsuario"), FieldType::Integer);
    Proc_atualizaLimite = new TSQLStoredProc(db, QStringLiteral("proc_atualizatodoslimites"), this);
    Proc_atualizaLimite->setObjectName(QStringLiteral("Proc_atualizaLimite"));
    Proc_atualizaLimite->addParam(QStringLiteral("@limite"), FieldType::Money);

    Guard::connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    Guard::connect(btncancela, &QPushButton::clicked, this, [this] { btncancelaClick(); });
}

void TfrmLancaMensalidadeMotoqueiro::btnOkClick() {
    if (edtvalorMes->text().isEmpty()) return;
    if (Msg::Question(QStringLiteral("Mensalidade"),
                      QStringLiteral("Um valor de debito será lancado para todos os motoqueiros do sistema todos os dados estão corretos    ?"))
        == Msg::Answer::Yes) {
        LancaMensalidade();
        return;
    }
    Msg::Plain(QStringLiteral("Lancamento de debitos cancelado "));
    edtvalorMes->clear();
    close();
}

void TfrmLancaMensalidadeMotoqueiro::LancaMensalidade() {
    const int valor = TypedWholeAmount(edtvalorMes->text(), QStringLiteral("valor da mensalidade"));

    // The debits and the new limit step go together or not at all.
    Database& db = *DM->SQLConnection();
    Transaction t(db);
    TSQLStoredProc* p = Proc_LancaMensalidade;
    p->Params(0).setAsBoolean(false);
    p->Params(1).setAsMoney(Money::fromUnits(valor));
    p->Params(2).setAsInteger(3);
    p->Params(3).setAsInteger(IdUsuarioLogado);
    p->ExecProc();
    Proc_atualizaLimite->Params(0).setAsMoney(Money::fromUnits(valor));
    Proc_atualizaLimite->ExecProc();
    t.commit();

    // Posted once: the box empties so that a second press does not charge every rider again.
    edtvalorMes->clear();
    Msg::Plain(QStringLiteral("Lançamento de debito realizado com sucesso"));
    Msg::Plain(QStringLiteral("Limite de todos os motoqueiros atualizado com sucesso !"));
}

void TfrmLancaMensalidadeMotoqueiro::btncancelaClick() {
    edtvalorMes->clear();
    close();
}
