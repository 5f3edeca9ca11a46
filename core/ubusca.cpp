/*
 * Runs the screens' look-ups on datasets and queries that belong to shared data modules. The list
 * functions pass through listColumn, which returns one column as strings. The Busca functions set
 * parameters, reopen their dataset, fill a local record and assign it to the caller's as the last
 * step, so an early return or an exception leaves the caller's record as it was. BuscaCliente also
 * writes four global ids, which it resets before each query.
 */
#include "core/ubusca.h"
#include "core/periodo.h"
#include "core/udmbusca.h"
#include "core/udmlocacao.h"
#include "core/udmmotoqueiro.h"
#include "platform/conversions.h"
#include "platform/messages.h"
#include <QDate>
#include <QHash>
#include <QPointer>

// Ids belonging to the customer BuscaCliente found last, kept here and not in TCliente. 0 means
// that there is no customer or that the column was NULL.
int IdLogradouroCliente = 0;
int IdBairroCliente = 0;
int IdCategoriaCliente = 0;
int IdCidadeCliente = 0;

namespace {

// A component of a data module, by its name. The one found is kept for the next call (the look-ups
// run at every key press), as long as it and its module live.
template <class T> T* component(QObject* module, const char* name) {
    // There is one cache per component type, keyed by the address of the name and not by its
    // characters. Names must therefore be string literals, whose address and content do not
    // change; the same name at two addresses only costs a second entry.
    static QHash<const char*, QPointer<T>> found;
    if (module) {
        const QPointer<T> kept = found.value(name);
        // The parent test rejects a component kept from another module, for instance when two
        // modules use the same name or a module was made anew. The search below then replaces the
        // entry.
        if (kept && kept->parent() == module) return kept.data();
    }
    // Only direct children are searched. A module that does not exist yet ends in the same
    // exception as an unknown name.
    T* c = module ? module->findChild<T*>(QLatin1String(name), Qt::FindDirectChildrenOnly) : nullptr;
    if (!c) throw Exception(QStringLiteral("Componente %1 não encontrado").arg(QLatin1String(name)));
    found.insert(name, c);
    return c;
}

TClientDataSet* locacao(const char* name) { return component<TClientDataSet>(dmLocacao, name); }
TClientDataSet* motoqueiro(const char* name) { return component<TClientDataSet>(DMMotoqueiro, name); }

// The standard list: opens the dataset when closed (an open one keeps its rows) and answers the
// column of every row, from the first. A NULL raises the conversion error.
QStringList listColumn(TClientDataSet* ds, const QString& column) {
    QStringList out;
    ds->Open();
    ds->First();
    while (!ds->Eof()) {
        TField& f = ds->FieldByName(column);
        const QVariant v = f.Value();
        // Value() is read for every row, whatever its type, because that is the call that raises
        // on NULL. Money is then written by toPlainString and the other types by AsString.
        out << (v.userType() == qMetaTypeId<Money>() ? v.value<Money>().toPlainString() : f.AsString());
        ds->Next();
    }
    return out;
}

// A number typed as text, compared with an integer column: digits go as the integer they spell
// (so the column's index serves the look-up on every engine); a text that spells no number, the
// empty one included, can equal no row and goes as NULL, so the query answers no row.
void setTypedNumber(TParam& p, const QString& text) {
    // Digits alone (what the boxes hold) are read in place; anything else as Qt reads a number.
    if (!text.isEmpty() && text.size() <= 18) {
        qint64 digits = 0;
        qsizetype i = 0;
        for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) digits = digits * 10 + (text[i].unicode() - u'0');
        if (i == text.size()) { p.setAsInteger(digits); return; }
    }
    // Signs, surrounding blanks and longer numbers arrive here: " 42" is trimmed to 42, and a
    // number too large for qint64 sets ok to false and goes as NULL. Clear comes after the 0, as
    // the other order would leave 0 as the value.
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (ok) p.setAsInteger(n);
    else { p.setAsInteger(0); p.Clear(); }
}

// Reads of a column "by value": a NULL raises the conversion error.
QString textByValue(TClientDataSet* ds, const QString& column) {
    TField& f = ds->FieldByName(column);
    if (f.IsNull()) f.Value();
    return f.AsString();
}
Money moneyByValue(TClientDataSet* ds, const QString& column) {
    TField& f = ds->FieldByName(column);
    if (f.IsNull()) f.Value();
    return f.AsMoney();
}

} // namespace

// ---------------------------------------------------------------- lists

QStringList ListaRadios() { return listColumn(DMBUSCA->cdsListaradio, QStringLiteral("cd_radio")); }
QStringList ListaTiposDespesa() { return listColumn(DMBUSCA->cdsTipoLancamento, QStringLiteral("DS_TIPO_LANCAMENTO")); }

QStringList ListaUsuarios() {
    // Closed first so that listColumn's Open reads the users afresh instead of keeping the rows
    // already loaded.
    DMBUSCA->cdsConsultausuario->Close();
    return listColumn(DMBUSCA->cdsConsultausuario, QStringLiteral("usuario"));
}

QStringList ListaLogradouros() { return listColumn(DMBUSCA->cdsListaLogradouro, QStringLiteral("RuaBairro")); }
QStringList ListaExMotoqueiros() { return listColumn(motoqueiro("cdsExMotoqueiro"), QStringLiteral("nr_matricula")); }
QStringList ListaCidadesUf() { return listColumn(DMBUSCA->cdsListaCidadeUf, QStringLiteral("Cidadeuf")); }
QStringList ListaCategoriasDiaria() { return listColumn(DMBUSCA->cdsListaCategoriaDiaria, QStringLiteral("ds_Categoria")); }
QStringList ListaCores() { return listColumn(DMBUSCA->cdslistaCor, QStringLiteral("cor")); }
QStringList ListaDocumentacoes() { return listColumn(DMBUSCA->cdslistaVDocumentacao, QStringLiteral("documentacao")); }
QStringList ListaConservacoes() { return listColumn(DMBUSCA->cdslistaVConservacao, QStringLiteral("conservacao")); }
QStringList ListaModelos() { return listColumn(DMBUSCA->cdsListaVmodelo, QStringLiteral("modelo")); }
QStringList ListaEstadosCivis() { return listColumn(DMBUSCA->cdsListaEstadoCivil, QStringLiteral("estadocivil")); }
QStringList ListaTurnos() { return listColumn(DMBUSCA->cdsListaTurno, QStringLiteral("ds_turno")); }
QStringList ListaMotoqueiros() { return listColumn(motoqueiro("CdsListaMotoqueiro"), QStringLiteral("nr_matricula")); }

QStringList ListaRadiosLocados() {
    // The rows held now are listed; the fresh ones are loaded for the next call and the other users.
    TClientDataSet* ds = DMBUSCA->cdsRelRadioLocado;
    QStringList out = listColumn(ds, QStringLiteral("radiomoto"));
    ds->Close();
    ds->Open();
    return out;
}

QStringList ListaMotoqueirosPlantao() { return listColumn(motoqueiro("CdsListaMotoPlantao"), QStringLiteral("nr_matricula")); }
QStringList ListaCategoriasTelefone() { return listColumn(DMBUSCA->CdsCategoriaTelefone, QStringLiteral("Categoria_telefone")); }
QStringList ListaCidades() { return listColumn(DMBUSCA->CdsListaCidade, QStringLiteral("Cidade")); }
QStringList ListaRuasBairros() { return listColumn(DMBUSCA->CdsListaRuabairro, QStringLiteral("RuaBairro")); }
QStringList ListaBairros() { return listColumn(DMBUSCA->CdsListaBairro, QStringLiteral("bairro")); }
QStringList ListaTrajetos() { return listColumn(DMBUSCA->CdsListaTrajeto, QStringLiteral("Trajeto")); }
QStringList ListaRadioMoto() { return listColumn(DMBUSCA->CdsListaRadioMoto, QStringLiteral("RadioMoto")); }

// ---------------------------------------------------------------- customer by telephone

PrefixRange prefixRange(const QString& typed) {
    PrefixRange r;
    for (const QChar c : typed) {
        // The prefix ends at the first wildcard, control character or character beyond ASCII, and
        // what follows is dropped. "jo%a" gives "JO" and "são" only "S", so the range may hold
        // more rows than the typed text names, but it does not miss any because of an accent.
        if (c == u'%' || c == u'_' || c.unicode() > 0x7E || c.unicode() < 0x20) break;
        r.prefix += c.toUpper();
    }
    // An empty text is sent as NULL: below every name, the lowest character that a name may hold.
    r.inicio = r.prefix.isEmpty() ? QString(QChar(1)) : r.prefix;
    // Beyond every text that begins with the prefix, in byte order: the last code point after it.
    r.fim = r.prefix + QString::fromUcs4(U"\U0010FFFF");
    return r;
}

void bindPrefixRange(TClientDataSet* ds, const QString& typed) {
    const PrefixRange r = prefixRange(typed);
    ds->ParamByName(QStringLiteral("aInicio")).setAsString(r.inicio);
    ds->ParamByName(QStringLiteral("aFim")).setAsString(r.fim);
    // aRua is optional, hence FindParam with a null test; aInicio and aFim are expected in every
    // dataset passed here. It receives the bare prefix, which is empty when nothing usable was
    // typed.
    if (TParam* rua = ds->Params().FindParam(QStringLiteral("aRua")))
        rua->setAsString(r.prefix);
}

// Answers how many rows a search has in total, even when only part of them has been loaded. The
// count query must use parameter names that the search has too.
int SearchCount(TClientDataSet* search, TClientDataSet* count) {
    // With no packets left, the rows held are all the rows: a search that loaded 40 answers 40
    // without a second query.
    if (!search->HasMorePackets()) return search->RecordCount();
    count->Close();
    for (int i = 0; i < count->Params().Count(); ++i) {
        TParam& p = count->Params()[i];
        const TParam& given = search->Params().ParamByName(p.Name());
        // Type and value are both taken from the search, so the two statements run with the same
        // conditions.
        p.setDataType(given.DataType());
        p.setValue(given.Value());
    }
    count->Open();
    return int(count->Fields(0).AsInteger());
}

void BuscaCliente(const QString& telefone, TCliente& cliente) {
    // Every look-up starts from no customer: a number without one (or a customer without a street,
    // neighbourhood or category) must not carry the previous caller's ids into an order or a save.
    IdLogradouroCliente = 0;
    IdBairroCliente = 0;
    IdCategoriaCliente = 0;
    IdCidadeCliente = 0;

    TClientDataSet* ds = DMBUSCA->CdsConsultaCliente;
    ds->Close();
    setTypedNumber(ds->Params(0), telefone);
    ds->Open();
    // The ids are already 0 here, but cliente keeps what it held; a caller that reuses a record
    // must clear it itself.
    if (ds->IsEmpty()) return;

    ds->First();
    TCliente c;
    // A NULL column leaves the field as a new TCliente has it, so it does not raise, unlike
    // textByValue.
    auto text = [ds](const QString& column, QString& into) {
        const TField& f = ds->FieldByName(column);
        if (!f.IsNull()) into = f.AsString();
    };
    auto id = [ds](const QString& column, int& into) {
        const TField& f = ds->FieldByName(column);
        if (!f.IsNull()) into = int(f.AsInteger());
    };
    text(QStringLiteral("nome"), c.nome);
    text(QStringLiteral("logradouro"), c.logradouro);
    text(QStringLiteral("nome_logradouro"), c.nome_logradouro);
    text(QStringLiteral("numero"), c.numero);
    text(QStringLiteral("antiga"), c.antiga);
    text(QStringLiteral("complemento"), c.complemento);
    text(QStringLiteral("bairro"), c.bairro);
    text(QStringLiteral("cidade"), c.cidade);
    text(QStringLiteral("uf"), c.uf);
    text(QStringLiteral("cep"), c.cep);
    text(QStringLiteral("categoria_telefone"), c.categoria_telefone);
    id(QStringLiteral("CHAMADAS"), c.CHAMADAS);
    text(QStringLiteral("ponto_Referencia"), c.ponto_Referencia);
    text(QStringLiteral("PONTO"), c.PONTO);
    // The ids go straight to the globals; one whose column is NULL stays at the 0 set above.
    id(QStringLiteral("id_logradouro"), IdLogradouroCliente);
    id(QStringLiteral("id_bairro"), IdBairroCliente);
    id(QStringLiteral("id_categoria"), IdCategoriaCliente);
    id(QStringLiteral("id_cidade"), IdCidadeCliente);
    // The whole record is replaced, so nothing of the previous customer remains in fields that
    // were NULL.
    cliente = c;
}

// ---------------------------------------------------------------- riders and radios

void BuscaMotoqueiro(const QString& matricula, TMotoqueiro& motoqueiro) {
    // Fewer than four characters count as a number still being typed: no query, no message, and
    // the record stays. Rider 42 is therefore found by "0042", not by "42".
    if (matricula.size() < 4) return;
    TSQLQuery* q = DMBUSCA->QryConsultaMotoqueiro;
    q->Close();
    // The rider number is compared as a number: "0042" finds rider 42.
    q->setSQL(QStringLiteral("select * from VW_CAD_MOTOQUEIRO where nr_matricula = :pMATRICULA and dt_saida is null "));
    setTypedNumber(q->ParamByName(QStringLiteral("pMATRICULA")), matricula);
    q->Open();
    if (q->IsEmpty()) {
        // An unknown rider brings a message and a normal return, not an exception, so the caller
        // goes on with its record unchanged.
        Msg::Plain(QStringLiteral("Motoqueiro não localizado,verifique o numero da matricula !"));
        return;
    }
    TMotoqueiro m;
    m.nome = q->FieldByName(QStringLiteral("nome")).AsString();
    m.Diaria = q->FieldByName(QStringLiteral("Diaria")).AsString();
    m.Vl_Categoria = q->FieldByName(QStringLiteral("Vl_Categoria")).AsMoney();
    m.LIMITE_DEBITO = q->FieldByName(QStringLiteral("LIMITE_DEBITO")).AsMoney();
    // This replaces every field, so those not read here, such as Vl_Saldo, are left as in a new
    // TMotoqueiro. A caller that needs both results should use separate records.
    motoqueiro = m;
}

void BuscaDevolucaoRadio(const QString& matricula, TDevolucaoRadio& devolucao) {
    TClientDataSet* ds = locacao("cdsConsultaDevolucao");
    ds->Close();
    ds->Params(0).setAsString(matricula);
    ds->Open();
    if (ds->IsEmpty()) return;
    TDevolucaoRadio d;
    // A NULL in a column read below raises before devolucao is assigned, so the caller does not
    // get a half-filled record.
    d.nm_motoqueiro = textByValue(ds, QStringLiteral("nm_motoqueiro"));
    d.cd_radio = textByValue(ds, QStringLiteral("cd_radio"));
    d.NR_SERIAL = textByValue(ds, QStringLiteral("NR_SERIAL"));
    d.Categoria_diaria = textByValue(ds, QStringLiteral("Categoria_diaria"));
    d.vl_limite_debito = moneyByValue(ds, QStringLiteral("vl_limite_debito"));
    d.valor_locacao = moneyByValue(ds, QStringLiteral("valor_locacao"));
    TField& id = ds->FieldByName(QStringLiteral("id_locacao"));
    // Value() is called only for the error it raises; AsInteger alone is not relied on to report a
    // NULL id.
    if (id.IsNull()) id.Value();
    d.id_locacao = int(id.AsInteger());
    devolucao = d;
}

void BuscaSaldoMotoqueiro(const QString& matricula, TMotoqueiro& motoqueiro) {
    if (matricula.size() < 4) return;
    TClientDataSet* ds = locacao("cdsSaldoMotoqueiro");
    ds->Close();
    ds->Params(0).setAsString(matricula);
    ds->Open();
    TMotoqueiro m;
    m.Vl_Saldo = ds->FieldByName(QStringLiteral("Vl_Saldo")).AsMoney();
    // Both balances are read from the same column, so they are equal on return.
    m.Vl_NovoSaldo = ds->FieldByName(QStringLiteral("Vl_Saldo")).AsMoney();
    motoqueiro = m;
}

void BuscaProximoLimite(const QString& matricula, TProximoLimite& limite) {
    if (matricula.size() < 4) return;
    TClientDataSet* ds = locacao("CdsProximoLimiteMotoqueiro");
    ds->Close();
    ds->Params(0).setAsString(matricula);
    ds->Open();
    TProximoLimite l;
    l.novo_limite = ds->FieldByName(QStringLiteral("novo_limite")).AsMoney();
    limite = l;
}

void BuscaTotalLocacoes(const QString& matricula, TTotalLocacoes& totais) {
    if (matricula.size() < 4) return;
    TClientDataSet* ds = locacao("cdsTotalLocacoesGerais");
    ds->Close();
    ds->Params(0).setAsString(matricula);
    ds->Open();
    if (ds->IsEmpty()) return;
    TTotalLocacoes t;
    t.total = ds->FieldByName(QStringLiteral("total")).AsString();
    // Only total is filled here and only total_mes in BuscaTotalLocacoesMes, and each replaces the
    // whole record. Passing the same record to both keeps just the later result.
    totais = t;
}

void BuscaTotalLocacoesMes(const QString& matricula, TTotalLocacoes& totais) {
    TClientDataSet* ds = locacao("cdsTotalLocacaoMes");
    // Taken once, so both ends of the period come from the same day even if midnight passes during
    // the call.
    const QDate today = QDate::currentDate();
    ds->Close();
    ds->ParamByName(QStringLiteral("moto")).setAsString(matricula);
    // The period runs from the start of the current month to the end of today: on the 17th, from
    // the 1st at 00:00:00 to the 17th at 23:59:59.
    ds->ParamByName(QStringLiteral("DataI")).setAsString(InicioDoDia(QDate(today.year(), today.month(), 1)));
    ds->ParamByName(QStringLiteral("dataF")).setAsString(FimDoDia(today));
    ds->Open();
    if (ds->IsEmpty()) return;
    TTotalLocacoes t;
    t.total_mes = ds->FieldByName(QStringLiteral("total")).AsString();
    totais = t;
}

void BuscaUltimaLocacao(const QString& matricula, TMotoqueiro& motoqueiro) {
    auto* q = component<TSQLQuery>(DMMotoqueiro, "qryUltimalocacao");
    q->Close();
    // The last rental is the one with the highest id_locacao; dt_locacao plays no part in the
    // order.
    q->setSQL(QStringLiteral("select * from tb_locacao_radio where nr_matricula = :aMotoqueiro "
                             "order by id_locacao desc LIMIT 1"));
    setTypedNumber(q->ParamByName(QStringLiteral("aMotoqueiro")), matricula);
    q->Open();
    if (q->IsEmpty()) return;
    TMotoqueiro m;
    // A rental without a date raises here, while a rider without rentals has already returned
    // quietly above.
    m.dt_locacao = textByValue(q, QStringLiteral("dt_locacao"));
    motoqueiro = m;
}

// The answer is given by exception. A normal return means that no rented radio was found, or that
// the number was under four characters and was not looked up.
void VerificaRadioLocado(const QString& matricula) {
    if (matricula.size() < 4) return;
    TClientDataSet* ds = locacao("cdsMotoqueirocomRadio");
    ds->Close();
    ds->Params(0).setAsInteger(StrToInt(matricula));
    ds->Open();
    if (ds->RecordCount() >= 1) throw Exception(QStringLiteral("Motoqueiro já tem Rádio locado "));
}

void BuscaRadioDisponivel(const QString& radio, TRadio& disponivel) {
    if (radio.size() < 3) return;
    TClientDataSet* ds = locacao("cdsRadioDisponivel");
    ds->Close();
    ds->Params(0).setAsString(radio);
    ds->Open();
    // Raising stops the caller's action, whereas a code under three characters returns quietly
    // with disponivel unchanged.
    if (ds->IsEmpty()) throw Exception(QStringLiteral("O Rádio selecionado não esta disponivel "));
    TRadio r;
    r.NR_SERIAL = ds->FieldByName(QStringLiteral("NR_SERIAL")).AsString();
    disponivel = r;
}
