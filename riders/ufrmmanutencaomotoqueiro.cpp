/*
 * Runs rider maintenance from one window, where a single rider box serves the pages that the
 * actions bring up in a stacked widget. Blocking a rider and setting a debit limit take the same
 * path: empty input is turned away, the rider number is converted, RequireActiveRider and a stored
 * procedure run in one transaction, and the fields are cleared after the commit. The page of
 * riders without a photo only rereads a dataset shared through DMBUSCA. Both stored procedures are
 * built in the constructor and filled later by parameter position.
 */
#include "riders/ufrmmanutencaomotoqueiro.h"

#include "core/ubusca.h"
#include "core/udm.h"
#include "core/udmbusca.h"
#include "core/uservicos.h"
#include "database/database.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "riders/rideraccount.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>

TfrmManutencaomotoqueiro* frmManutencaomotoqueiro = nullptr;

TfrmManutencaomotoqueiro::TfrmManutencaomotoqueiro(QWidget* parent)
    : TForm(parent) {
    setupUi(this);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(728, 522);
    setKeyPreview(true);
    cbbMotoqueiro->setCompleter(nullptr);
    cbbMotoqueiro->lineEdit()->setMaxLength(4);
    // No page is open at the start, so paginaAtual answers nullptr until an action calls
    // mostraPagina.
    pgcManutencao->hide();

    const QList<QPair<QAction*, QStyle::StandardPixmap>> icons = {
        {ac_Bloqueiacadastro, QStyle::SP_DialogCancelButton}, {ac_alteracategoriadiaria, QStyle::SP_FileDialogDetailedView},
        {ac_AtualizaLimite, QStyle::SP_BrowserReload}, {ac_Alteraturno, QStyle::SP_FileDialogListView},
        {ac_Lancacredito, QStyle::SP_DialogApplyButton}, {ac_Motosemfoto, QStyle::SP_FileIcon}};
    for (const auto& [action, icon] : icons) action->setIcon(style()->standardIcon(icon));

    DBGrid1->setDataSet(DMBUSCA ? DMBUSCA->cdssemfoto : nullptr);

    Database* db = DM ? DM->SQLConnection() : nullptr;
    // The form is the parent and so owns the procedure. The order of the addParam calls is a
    // contract with BloqueiaMotoqueiro, which puts the reason in Params(0) and the rider number in
    // Params(1).
    Proc_bloqueiaMotoqueiro = new TSQLStoredProc(db, QStringLiteral("proc_bloqueia_motoqueiro"), this);
    Proc_bloqueiaMotoqueiro->setObjectName(QStringLiteral("Proc_bloqueiaMotoqueiro"));
    Proc_bloqueiaMotoqueiro->addParam(QStringLiteral("@saida"), FieldType::Text);
    Proc_bloqueiaMotoqueiro->addParam(QStringLiteral("@moto"), FieldType::Integer);
    // Here the amount comes first and the rider number second, as AtualizaLimite fills them; a
    // parameter added in front would shift both.
    Proc_atualizaLimite = new TSQLStoredProc(db, QStringLiteral("proc_atualiza_limite_debito"), this);
    Proc_atualizaLimite->setObjectName(QStringLiteral("Proc_atualizaLimite"));
    Proc_atualizaLimite->addParam(QStringLiteral("@valor"), FieldType::Money);
    Proc_atualizaLimite->addParam(QStringLiteral("@matricula"), FieldType::Integer);

    // Handlers below can throw, for a negative limit for instance, and Qt does not support
    // exceptions leaving a slot, so they are connected through Guard instead of a plain connect.
    Guard::connect(ac_Bloqueiacadastro, &QAction::triggered, this, [this] { ac_bloqueiacadastroExecute(); });
    Guard::connect(ac_AtualizaLimite, &QAction::triggered, this, [this] { ac_atualizalimiteExecute(); });
    Guard::connect(ac_Lancacredito, &QAction::triggered, this, [this] { ac_LancacreditoExecute(); });
    Guard::connect(ac_Motosemfoto, &QAction::triggered, this, [this] { ac_MotosemfotoExecute(); });
    Guard::connect(btnbloqueia, &QPushButton::clicked, this, [this] { btnbloqueiaClick(); });
    Guard::connect(btnok, &QPushButton::clicked, this, [this] { btnokClick(); });
    Guard::connect(btncancel, &QPushButton::clicked, this, [this] { btncancelClick(); });
}

void TfrmManutencaomotoqueiro::FormCreate() {
    cbbMotoqueiro->addItems(ListaMotoqueiros());
    // Adding items to an empty combo box makes the first one current; without this reset the first
    // rider would stand preselected for a block or a new limit.
    cbbMotoqueiro->setCurrentIndex(-1);
    cbbMotoqueiro->setEditText(QString());
}

void TfrmManutencaomotoqueiro::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

QWidget* TfrmManutencaomotoqueiro::paginaAtual() const {
    // isHidden reflects the stack's own hide and show calls, so a chosen page is reported even
    // while the form itself is not on the screen, where isVisible would say false.
    return pgcManutencao->isHidden() ? nullptr : pgcManutencao->currentWidget();
}

void TfrmManutencaomotoqueiro::mostraPagina(QWidget* page) {
    pgcManutencao->setCurrentWidget(page);
    pgcManutencao->show();
}

void TfrmManutencaomotoqueiro::ac_bloqueiacadastroExecute() { mostraPagina(tbBloqueia); }
void TfrmManutencaomotoqueiro::ac_atualizalimiteExecute() { mostraPagina(tbAtualizalimite); }
void TfrmManutencaomotoqueiro::ac_LancacreditoExecute() { mostraPagina(tblancacredito); }

void TfrmManutencaomotoqueiro::ac_MotosemfotoExecute() {
    mostraPagina(tbsemfoto);
    // Closing first makes each visit read the list anew. TfrmMotosemfoto binds its grid to this
    // same dataset, so its rows change with it.
    DMBUSCA->cdssemfoto->Close();
    DMBUSCA->cdssemfoto->Open();
}

void TfrmManutencaomotoqueiro::limpaMotoqueiro() {
    cbbMotoqueiro->setCurrentIndex(-1);
    cbbMotoqueiro->setEditText(QString());
}

// ------------------------------------------------------------------------- block

void TfrmManutencaomotoqueiro::btnbloqueiaClick() {
    if (cbbMotoqueiro->currentText().isEmpty() || edtDescricacaoSaida->text().isEmpty()) {
        Msg::Plain(QStringLiteral("Infome os dados validos"));
        return;
    }
    // On Yes the fields are left to BloqueiaMotoqueiro, which clears them only after its commit,
    // so an exception there keeps what was typed. With another answer both inputs are dropped and
    // the database is not touched.
    if (Msg::Question(QStringLiteral("Motoqueiro"), QStringLiteral("Você gostaria de bloquear o cadastro desse motoqueiro ?"))
        == Msg::Answer::Yes) {
        BloqueiaMotoqueiro();
        return;
    }
    limpaMotoqueiro();
    edtDescricacaoSaida->clear();
}

void TfrmManutencaomotoqueiro::BloqueiaMotoqueiro() {
    // Converted before the transaction begins, so a refused number never starts one.
    const int matricula = TypedWholeNumber(cbbMotoqueiro->currentText(), QStringLiteral("Motoqueiro"));
    Database& db = *DM->SQLConnection();
    // The check for an active rider and the block belong to the same transaction; an exception
    // from either leaves before the commit.
    Transaction t(db);
    RequireActiveRider(db, matricula);
    Proc_bloqueiaMotoqueiro->Params(0).setAsString(edtDescricacaoSaida->text());
    Proc_bloqueiaMotoqueiro->Params(1).setAsInteger(matricula);
    Proc_bloqueiaMotoqueiro->ExecProc();
    // The commit precedes the message, so the transaction is not held open while the user reads
    // it.
    t.commit();
    Msg::Plain(QStringLiteral("Cadastro do motoqueiro Bloqueado"));
    limpaMotoqueiro();
    edtDescricacaoSaida->clear();
}

// ------------------------------------------------------------------------- limit

void TfrmManutencaomotoqueiro::btnokClick() {
    AtualizaLimite();
}

void TfrmManutencaomotoqueiro::AtualizaLimite() {
    if (cbbMotoqueiro->currentText().isEmpty() || edtValor->text().isEmpty()) {
        Msg::Plain(QStringLiteral("Dados incorretos "));
        return;
    }
    // The limit is typed in whole units: 150 goes to the procedure as Money::fromUnits(150). Zero
    // is accepted; a value below it is refused with the typed text in the message, before the
    // rider is looked at.
    const int valor = TypedWholeNumber(edtValor->text(), QStringLiteral("Novo limite"));
    if (valor < 0)
        throw Exception(QStringLiteral("O campo \"Novo limite\" não aceita valor negativo: \"%1\" não é válido.").arg(edtValor->text()));
    const int matricula = TypedWholeNumber(cbbMotoqueiro->currentText(), QStringLiteral("Motoqueiro"));
    Database& db = *DM->SQLConnection();
    Transaction t(db);
    RequireActiveRider(db, matricula);
    Proc_atualizaLimite->Params(0).setAsMoney(Money::fromUnits(valor));
    Proc_atualizaLimite->Params(1).setAsInteger(matricula);
    Proc_atualizaLimite->ExecProc();
    t.commit();
    Msg::Plain(QStringLiteral("Limite atualizado com sucesso"));
    // Reached only after the commit, so a refused rider or a failed procedure leaves the amount
    // and the number in place for correction.
    edtValor->clear();
    limpaMotoqueiro();
}

// The limit page's cancel: what was typed there is dropped and the page closes.
void TfrmManutencaomotoqueiro::btncancelClick() {
    edtValor->clear();
    limpaMotoqueiro();
    pgcManutencao->hide();
}
