#include "riders/ufrmlancamentomotoqueiro.h"

#include "core/formutils.h"
#include "core/ubusca.h"
#include "core/udm.h"
#include "core/ufrmlogin.h"
#include "core/uservicos.h"
#include "database/database.h"
#include "platform/dataset.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "riders/rideraccount.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TfrmLancamentoMotoqueiro* frmLancamentoMotoqueiro = nullptr;

TfrmLancamentoMotoqueiro::TfrmLancamentoMotoqueiro(QWidget* parent)
    : TForm(parent) {
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(373, 279);
    setKeyPreview(true);
    cbbMotoqueiro->setCompleter(nullptr);
    cbbMotoqueiro->lineEdit()->setMaxLength(4);

    Proc_LancaMovMotoqueiro = new TSQLStoredProc(DM ? DM->SQLConnection() : nullptr,
                                                 QStringLiteral("proc_lancadebito_motoqueiro"), this);
    Proc_LancaMovMotoqueiro->setObjectName(QStringLiteral("Proc_LancaMovMotoqueiro"));
    Proc_LancaMovMotoqueiro->addParam(QStringLiteral("@moto"), FieldType::Integer);
    Proc_LancaMovMotoqueiro->addParam(QStringLiteral("@flcredito"), FieldType::Integer);
    Proc_LancaMovMotoqueiro->addParam(QStringLiteral("@vl_movimento"), FieldType::Money);
    Proc_LancaMovMotoqueiro->addParam(QStringLiteral("@tpLancamento"), FieldType::Integer);
    Proc_LancaMovMotoqueiro->addParam(QStringLiteral("@usuario"), FieldType::Integer);

    Guard::connect(rgboxCredito, &QRadioButton::clicked, this, [this] { rgboxClick(); });
    Guard::connect(rgboxDebito, &QRadioButton::clicked, this, [this] { rgboxClick(); });
    Guard::connect(cbbMotoqueiro, &QComboBox::editTextChanged, this, [this] { cbbMotoqueiroChange(); });
    Guard::connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    Guard::connect(btnCancela, &QPushButton::clicked, this, [this] { btncancelaClick(); });
}

void TfrmLancamentoMotoqueiro::FormCreate() {
    QStringList items = ListaMotoqueiros();
    items.sort();
    const QSignalBlocker quiet(cbbMotoqueiro);
    cbbMotoqueiro->addItems(items);
    cbbMotoqueiro->setCurrentIndex(-1);
    cbbMotoqueiro->setEditText(QString());
}

void TfrmLancamentoMotoqueiro::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

void TfrmLancamentoMotoqueiro::rgboxClick() {
    if (rgboxCredito->isChecked()) FlCredito = 1;
    else if (rgboxDebito->isChecked()) FlCredito = 0;
}

void TfrmLancamentoMotoqueiro::cbbMotoqueiroChange() {
    const QString text = cbbMotoqueiro->currentText();
    if (text.isEmpty()) return;
    TMotoqueiro motoqueiro;
    BuscaMotoqueiro(text, motoqueiro);
}

void TfrmLancamentoMotoqueiro::btnOkClick() {
    if (Msg::Question(QStringLiteral("Lançamento de credito"), QStringLiteral("Confirma o tipo de lançamento e valor ?"))
        == Msg::Answer::Yes) {
        if (!cbbMotoqueiro->currentText().isEmpty() && !edtValor->text().isEmpty()) LancaMovimento();
        return;
    }
    edtValor->clear();
    cbbMotoqueiro->setEditText(QString());
}

void TfrmLancamentoMotoqueiro::LancaMovimento() {
    if (FlCredito < 0) throw Exception(QStringLiteral("Escolha o tipo de lançamento: Credito ou Debito."));
    const int matricula = TypedWholeNumber(cbbMotoqueiro->currentText(), QStringLiteral("Motoqueiro"));
    // The type chosen gives the sign: the value itself is above zero.
    const int valor = TypedWholeAmount(edtValor->text(), QStringLiteral("Valor"));

    Database& db = *DM->SQLConnection();
    Transaction t(db);
    RequireActiveRider(db, matricula);
    TSQLStoredProc* p = Proc_LancaMovMotoqueiro;
    p->Params(0).setAsInteger(matricula);
    p->Params(1).setAsInteger(FlCredito);
    p->Params(2).setAsMoney(Money::fromUnits(valor));
    p->Params(3).setAsInteger(7);
    p->Params(4).setAsInteger(IdUsuarioLogado);
    p->ExecProc();
    t.commit();

    Msg::Box(QStringLiteral("Lançamento de credito "), QStringLiteral("Lançamento realizado com sucesso !"), Msg::Buttons::Ok,
             Msg::Icon::Information);
    {
        const QSignalBlocker quiet(cbbMotoqueiro);
        cbbMotoqueiro->setCurrentIndex(-1);
        cbbMotoqueiro->setEditText(QString());
    }
    edtValor->clear();
}

void TfrmLancamentoMotoqueiro::btncancelaClick() {
    close();
}
