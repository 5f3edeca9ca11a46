/*
 * Stores a customer receipt and produces it as a word processor document. Typing a telephone fills
 * in the customer's boxes, and typing an amount writes it out in words. btnReciboClick takes a
 * checked Recibo from ConfereRecibo, then stores it with GravaRecibo and builds the document with
 * GeraReciboWord inside one transaction. The stored row comes from the checked record, while the
 * document is filled from the boxes as they stand.
 */
#include "cash/ufrmrecibo.h"

#include "core/formutils.h"
#include "core/ubusca.h"
#include "core/udm.h"
#include "core/amountinwords.h"
#include "database/database.h"
#include "database/schema.h"
#include "platform/conversions.h"
#include "platform/dataset.h"
#include "platform/exceptions.h"
#include "platform/guard.h"
#include "platform/wordprocessor.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <limits>

TfrmRecibo* frmRecibo = nullptr;

namespace {

const QString kModelo = QStringLiteral("modelo.doc");

// The amount column holds nine digits, two of them decimals.
constexpr qint64 kValorMaximoCentavos = 999999999;

// The amount as the operator typed it, read the pt-BR way: "150,50", "1.234,56" (a point also
// reads as the decimal separator when followed by one or two digits, "150.50"). A comma followed by
// three or more digits is a third decimal, which a receipt cannot hold: refused, never cut.
Money valorDigitado(const QString& text)
{
    // Matches a comma with three or more digits at the end, trailing spaces allowed: "1,234" is
    // refused, while "150,50" and "1.234,56" go on to StrToMoney.
    static const QRegularExpression thirdDecimal(QStringLiteral(",\\d{3,}\\s*$"));
    if (thirdDecimal.match(text).hasMatch())
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return StrToMoney(text);
}

} // namespace

TfrmRecibo::TfrmRecibo(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    setObjectName(QStringLiteral("frmRecibo"));
    setKeyPreview(false);

    // The customer's name is stored: the box takes what its column holds.
    FormUtils::limitToColumn(edtCliente, Schema::textLength(QStringLiteral("tb_recibo"), QStringLiteral("cliente")));

    // The form can be built while DM is null; storing a receipt cannot do without it.
    Proc_Recibo = new TSQLStoredProc(DM ? DM->SQLConnection() : nullptr, QStringLiteral("proc_cadRecibo"), this);
    Proc_Recibo->setObjectName(QStringLiteral("Proc_Recibo"));
    // GravaRecibo fills these by position, 0 to 3, so a change of order here must be repeated
    // there.
    Proc_Recibo->addParam(QStringLiteral("@Telefone"), FieldType::Integer);
    Proc_Recibo->addParam(QStringLiteral("@cliente"), FieldType::Text);
    Proc_Recibo->addParam(QStringLiteral("@valorR"), FieldType::Money);
    Proc_Recibo->addParam(QStringLiteral("@dt_vencimento"), FieldType::DateTime);

    Guard::connect(edtTelefone, &QLineEdit::textChanged, this, [this] { edtTelefoneChange(); });
    Guard::connect(edtValor, &QLineEdit::textChanged, this, [this] { edtValorChange(); });
    Guard::connect(btnRecibo, &QPushButton::clicked, this, [this] { btnReciboClick(); });
    Guard::connect(btnLimpa, &QPushButton::clicked, this, [this] { btnLimpaClick(); });
    Guard::connect(btnSair, &QPushButton::clicked, this, [this] { btnSairClick(); });
}

void TfrmRecibo::edtTelefoneChange()
{
    TCliente cliente;
    // Runs on each change of the telephone and overwrites the name and address boxes with what the
    // lookup left in cliente, including anything typed there by hand.
    BuscaCliente(edtTelefone->text(), cliente);
    FormUtils::setWholeText(edtCliente, cliente.nome);
    edtNomeLogradouro->setText(cliente.nome_logradouro);
    edtLogradouro->setText(cliente.logradouro);
    edtNumero->setText(cliente.numero);
    edtBairro->setText(cliente.bairro);
    edtCidade->setText(cliente.cidade);
    edtuf->setText(cliente.uf);
    edtCep->setText(cliente.cep);
}

void TfrmRecibo::edtValorChange()
{
    // The words follow the amount as it is typed: a separator just typed ("150,", "1.") and a
    // thousands group not yet complete ("1.23") are steps of the typing, not errors. The receipt
    // itself takes only a whole amount (ConfereRecibo).
    QString typing = edtValor->text();
    // Drops one trailing separator, so "150," is read as "150".
    if (typing.endsWith(u',') || typing.endsWith(u'.')) typing.chop(1);
    // Points are removed only from the part before the comma: "1.234,5" becomes "1234" plus ",5".
    // Without a comma the whole text is that part, and "1.23" on its way to "1.234" is read as
    // 123.
    const qsizetype comma = typing.indexOf(u',');
    QString whole = comma < 0 ? typing : typing.left(comma);
    whole.remove(u'.');
    typing = whole + (comma < 0 ? QString() : typing.mid(comma));
    edtExtenso->setPlainText(ValorExtenso(valorDigitado(typing)));
}

// Checks the boxes in turn and throws at the first one that fails, with a message that names it. A
// Recibo that is returned has therefore passed all the checks, and nothing has been stored yet.
TfrmRecibo::Recibo TfrmRecibo::ConfereRecibo() const
{
    Recibo r;
    const QString telefone = edtTelefone->text().trimmed();
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    bool ok = false;
    const qint64 numero = telefone.toLongLong(&ok);
    // The pattern refuses a sign, which toLongLong alone would accept. The upper limit is that of
    // the int in the record and of the Integer parameter @Telefone: 2147483647 passes, 2147483648
    // does not. Text too long even for qint64 clears ok.
    if (!digits.match(telefone).hasMatch() || !ok || numero <= 0 || numero > std::numeric_limits<int>::max())
        throw Exception(QStringLiteral("Telefone: informe o número do telefone do cliente, somente com dígitos."));
    r.telefone = int(numero);

    r.cliente = edtCliente->text();
    // Trimming serves only to detect a blank name; the name is stored with its spaces as typed.
    if (r.cliente.trimmed().isEmpty()) throw Exception(QStringLiteral("Cliente: informe o nome do cliente."));
    FormUtils::checkColumnLengths({{edtCliente, QStringLiteral("Cliente")}});

    try {
        // The conversion error is replaced by a message that names the box and shows the expected
        // form.
        r.valor = valorDigitado(edtValor->text());
    } catch (const EConvertError&) {
        throw Exception(QStringLiteral("Valor: \"%1\" não é um valor válido; informe reais e centavos, como 150,50.")
                            .arg(edtValor->text()));
    }
    if (r.valor <= Money())
        throw Exception(QStringLiteral("Valor: o valor do recibo deve ser maior que zero."));
    // 9.999.999,99 is 999999999 cents and still passes; 10.000.000,00 is one cent more and is
    // refused.
    if (r.valor.cents() > kValorMaximoCentavos)
        throw Exception(QStringLiteral("Valor: o valor do recibo deve ser no máximo %1.")
                            .arg(Money::fromCents(kValorMaximoCentavos).format(QStringLiteral("#,##0.00"))));
    r.vencimento = dtpDataVencimento->date();
    return r;
}

void TfrmRecibo::btnReciboClick()
{
    // Runs first, so a refused box stops the receipt before the word processor or the database is
    // touched.
    const Recibo recibo = ConfereRecibo();
    // A word processor that cannot be started leaves nothing stored.
    WordProcessor::current().ensureAvailable();

    Database& db = *DM->SQLConnection();
    Transaction t(db);
    GravaRecibo(recibo);
    // Stays before the commit: if the copy cannot be made or opened, the exception skips the
    // commit and the receipt is not kept.
    GeraReciboWord();
    t.commit();
}

QString TfrmRecibo::GeraReciboWord()
{
    const QString dateFormat = QStringLiteral("dd/MM/yyyy");
    // The keys are the placeholders to be replaced in the template, so they must match its text
    // exactly. Note the pairing: <%logradouro%> takes edtLogradouro, while <%Endereco%> takes
    // edtNomeLogradouro.
    const WordProcessor::Values values{
        {QStringLiteral("<%Cliente%>"), edtCliente->text()},
        {QStringLiteral("<%logradouro%>"), edtLogradouro->text()},
        {QStringLiteral("<%Endereco%>"), edtNomeLogradouro->text()},
        {QStringLiteral("<%Numero%>"), edtNumero->text()},
        {QStringLiteral("<%Bairro%>"), edtBairro->text()},
        {QStringLiteral("<%Cidade%>"), edtCidade->text()},
        {QStringLiteral("<%Uf%>"), edtuf->text()},
        {QStringLiteral("<%cep%>"), edtCep->text()},
        {QStringLiteral("<%valor%>"), edtValor->text()},
        {QStringLiteral("<%Extenso%>"), edtExtenso->toPlainText()},
        {QStringLiteral("<%datavencimento%>"), dtpDataVencimento->date().toString(dateFormat)},
        {QStringLiteral("<%DataPagamento%>"), dtpDatapagamento->date().toString(dateFormat)},
    };
    const QString file = WordProcessor::fillCopy(WordProcessor::templatePath(kModelo), values,
                                                 WordProcessor::receiptsFolder(), QStringLiteral("recibo"));
    try {
        WordProcessor::current().open(file);
    } catch (...) {
        // A copy that could not be opened is deleted, and the error is thrown on so that
        // btnReciboClick does not commit.
        QFile::remove(file);
        throw;
    }
    return file;
}

void TfrmRecibo::GravaRecibo(const Recibo& recibo)
{
    TSQLStoredProc* p = Proc_Recibo;
    p->Params(0).setAsInteger(recibo.telefone);
    p->Params(1).setAsString(recibo.cliente);
    p->Params(2).setAsMoney(recibo.valor);
    // The parameter is a date and time, so the due date is sent as the start of that day.
    p->Params(3).setAsDateTime(recibo.vencimento.startOfDay());
    p->ExecProc();
}

void TfrmRecibo::btnLimpaClick()
{
    {
        // Emptying the boxes is no new telephone or amount to look up.
        const QSignalBlocker quietTelefone(edtTelefone);
        const QSignalBlocker quietValor(edtValor);
        edtTelefone->clear();
        edtValor->clear();
    }
    for (QLineEdit* box : {edtCliente, edtLogradouro, edtNomeLogradouro, edtNumero, edtBairro, edtCidade, edtuf,
                           edtCep})
        box->clear();
    // Emptied by hand, because edtValor was cleared with its signals blocked and edtValorChange
    // did not run. The two date boxes keep their dates.
    edtExtenso->clear();
    for (QRadioButton* rb : {rbCash, rbCheque, rbCard}) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted for the moment and then restored.
        rb->setAutoExclusive(false);
        rb->setChecked(false);
        rb->setAutoExclusive(true);
    }
    edtTelefone->setFocus();
}

void TfrmRecibo::btnSairClick()
{
    close();
}
