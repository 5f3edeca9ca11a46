// The cash register and the receipts: postings against a register, its closing, the views of its
// movements and summaries, and the rows the printed receipts read.
//
// A movement of tb_movimento_caixa is a receipt when its type is a receipt type (fl_receita 1)
// and an expense otherwise, also when its type is unknown (an expense posted before a type was
// chosen). Every view and summary below classifies it by this one rule, so for any register the
// receipts less the expenses are its balance, to the cent.
#include "database/procedures.h"
#include "database/schema.h"

namespace {

QVariant cents(const QVariant& v) { return QVariant::fromValue<qlonglong>(dbvalue::toMoney(v).cents()); }

// 0 or NULL from a screen means "nobody": operator ids carry a foreign key.
QVariant operatorOrNull(const ProcArgs& a, const QString& name) {
    const qint64 id = a.integer(name);
    return id > 0 ? QVariant::fromValue<qlonglong>(id) : QVariant();
}

QVariant nullIfZero(const ProcArgs& a, const QString& name) {
    if (a.isNull(name)) return QVariant();
    const qint64 v = a.integer(name);
    return v != 0 ? QVariant::fromValue<qlonglong>(v) : QVariant();
}

// The receipt flag of a movement type: 1 receipt, 0 expense, -1 unknown type.
int receiptFlag(Database& db, qint64 type) {
    const ResultSet rs = db.query(QStringLiteral("SELECT fl_receita FROM tb_tipo_lancamento WHERE id_tipo_lancamento = :t"),
                                  {{QStringLiteral("t"), QVariant::fromValue<qlonglong>(type)}});
    if (rs.rows.isEmpty()) return -1;
    return rs.rows[0].value(0).toInt() == 1 ? 1 : 0;
}

// Money goes only into an open register. Refuses (ERegisterNotOpen) a register that is closed,
// was never opened, or is none (0). On PostgreSQL the register's row stays locked until the
// posting's transaction ends, and the closing locks the same row, so a posting and a closing at
// two desks never interleave: the posting is stored wholly before the closing reads the totals,
// or it finds the register closed. (SQLite writers are serialised by the transaction itself.)
void requireOpenRegister(Database& db, qint64 caixa) {
    if (caixa >= 1) {
        const ResultSet rs = db.query(QStringLiteral(
            "SELECT id_abertura_caixa FROM tb_abertura_caixa WHERE id_abertura_caixa = :c AND dt_fechamento IS NULL {{FOR_UPDATE}}"),
            {{QStringLiteral("c"), QVariant::fromValue<qlonglong>(caixa)}});
        if (!rs.rows.isEmpty()) return;
    }
    throw ERegisterNotOpen(caixa);
}

// One movement of a register, money in or out: the register must be open (requireOpenRegister);
// the rider, the operator and the employee are NULL when nobody.
struct CashMovement {
    qint64 caixa = 0;
    qint64 tipo = 0;
    Money valor;
    QVariant matricula, usuario, funcionario;
};

void postCashMovement(Database& db, const CashMovement& m) {
    requireOpenRegister(db, m.caixa);
    db.exec(QStringLiteral(
        "INSERT INTO tb_movimento_caixa (id_abertura_caixa, id_tipo_lancamento, vl_lancamento, nr_matricula, id_usuario, "
        "id_funcionario, dt_lancamento) VALUES (:caixa, :tipo, :valor, :matricula, :usuario, :funcionario, {{NOW()}})"),
        {{QStringLiteral("caixa"), QVariant::fromValue<qlonglong>(m.caixa)},
         {QStringLiteral("tipo"), QVariant::fromValue<qlonglong>(m.tipo)},
         {QStringLiteral("valor"), QVariant::fromValue(m.valor)},
         {QStringLiteral("matricula"), m.matricula},
         {QStringLiteral("usuario"), m.usuario},
         {QStringLiteral("funcionario"), m.funcionario}});
}

// ------------------------------------------------------------------ movements of the register

// One row per movement, oldest first. VL_RECEITA and VL_DESPESA hold the amount on the side of
// its kind and 0 on the other; VL_SALDO is the movement's effect on the balance (receipt less
// expense), so the sum of VL_SALDO over a register is its balance. NR_MATRICULA is 0 for
// movements without a rider, so that counting it counts every movement.
ResultSet movementRows(Database& db, const QString& where, const SqlParams& params) {
    static const QString select = QStringLiteral(
        "SELECT m.id_movimento_caixa AS id_mov, m.dt_lancamento AS dt_lancamento, m.id_abertura_caixa AS caixa, "
        "       m.vl_lancamento AS vl, m.nr_matricula AS matricula, t.DS_TIPO_LANCAMENTO AS ds_tipo, "
        "       CASE WHEN t.fl_receita = 1 THEN 1 ELSE 0 END AS receita, u.usuario AS usuario, "
        "       a.dt_abertura AS dt_abertura, ua.Nm_usuario AS nm_responsavel "
        "FROM tb_movimento_caixa m "
        "LEFT JOIN tb_tipo_lancamento t ON t.id_tipo_lancamento = m.id_tipo_lancamento "
        "LEFT JOIN usuario u ON u.id_usuario = COALESCE(m.id_usuario, m.id_funcionario) "
        "LEFT JOIN tb_abertura_caixa a ON a.id_abertura_caixa = m.id_abertura_caixa "
        "LEFT JOIN usuario ua ON ua.id_usuario = a.cd_usuario ");
    const ResultSet src = db.query(select + where + QStringLiteral(" ORDER BY m.dt_lancamento, m.id_movimento_caixa"), params);
    ResultSet out;
    out.columns = QStringList{
        QStringLiteral("HORA"), QStringLiteral("DS_TIPO_LANCAMENTO"), QStringLiteral("VL_LANCAMENTO"),
        QStringLiteral("NR_MATRICULA"), QStringLiteral("VL_DESPESA"), QStringLiteral("VL_RECEITA"),
        QStringLiteral("VL_SALDO"), QStringLiteral("Fl_Receita"), QStringLiteral("ID_ABERTURA_CAIXA"),
        QStringLiteral("dt_abertura"), QStringLiteral("nm_Usuario"), QStringLiteral("Usuario"),
        QStringLiteral("DT_LANCAMENTO")};
    const int cDt = src.columnIndex(QStringLiteral("dt_lancamento")), cCaixa = src.columnIndex(QStringLiteral("caixa")),
              cVl = src.columnIndex(QStringLiteral("vl")), cMat = src.columnIndex(QStringLiteral("matricula")),
              cTipo = src.columnIndex(QStringLiteral("ds_tipo")), cRec = src.columnIndex(QStringLiteral("receita")),
              cUsr = src.columnIndex(QStringLiteral("usuario")), cAb = src.columnIndex(QStringLiteral("dt_abertura")),
              cResp = src.columnIndex(QStringLiteral("nm_responsavel"));
    for (const QVariantList& r : src.rows) {
        const Money amount = dbvalue::toMoney(r.value(cVl));
        const bool receipt = r.value(cRec).toInt() == 1;
        const QDateTime when = dbvalue::toDateTime(r.value(cDt));
        const Money in = receipt ? amount : Money();
        const Money out_ = receipt ? Money() : amount;
        out.rows << QVariantList{
            when.isValid() ? QVariant(when.toString(QStringLiteral("HH:mm"))) : QVariant(),
            r.value(cTipo).isNull() ? QVariant(QString()) : r.value(cTipo),
            QVariant::fromValue<qlonglong>(amount.cents()),
            r.value(cMat).isNull() ? QVariant::fromValue<qlonglong>(0) : r.value(cMat),
            QVariant::fromValue<qlonglong>(out_.cents()),
            QVariant::fromValue<qlonglong>(in.cents()),
            QVariant::fromValue<qlonglong>((in - out_).cents()),
            QVariant::fromValue<qlonglong>(receipt ? 1 : 0),
            r.value(cCaixa),
            r.value(cAb),
            r.value(cResp),
            r.value(cUsr),
            r.value(cDt)};
    }
    return out;
}

// The newest register still open, 0 when none.
qint64 openRegister(Database& db) {
    const ResultSet rs = db.query(QStringLiteral("SELECT MAX(id_abertura_caixa) FROM tb_abertura_caixa WHERE dt_fechamento IS NULL"));
    return rs.rows.isEmpty() || rs.rows[0].value(0).isNull() ? 0 : rs.rows[0].value(0).toLongLong();
}

struct Totals { qint64 receipts = 0, expenses = 0; Money in, out; };

Totals registerTotals(Database& db, qint64 caixa) {
    const ResultSet rs = db.query(QStringLiteral(
        "SELECT CAST(COALESCE(SUM(CASE WHEN t.fl_receita = 1 THEN 1 ELSE 0 END), 0) AS BIGINT), "
        "       CAST(COALESCE(SUM(CASE WHEN t.fl_receita = 1 THEN 0 ELSE 1 END), 0) AS BIGINT), "
        "       CAST(COALESCE(SUM(CASE WHEN t.fl_receita = 1 THEN m.vl_lancamento ELSE 0 END), 0) AS BIGINT), "
        "       CAST(COALESCE(SUM(CASE WHEN t.fl_receita = 1 THEN 0 ELSE m.vl_lancamento END), 0) AS BIGINT) "
        "FROM tb_movimento_caixa m LEFT JOIN tb_tipo_lancamento t ON t.id_tipo_lancamento = m.id_tipo_lancamento "
        "WHERE m.id_abertura_caixa = :c"), {{QStringLiteral("c"), QVariant::fromValue<qlonglong>(caixa)}});
    Totals t;
    if (rs.rows.isEmpty()) return t;
    t.receipts = rs.rows[0].value(0).toLongLong();
    t.expenses = rs.rows[0].value(1).toLongLong();
    t.in = dbvalue::toMoney(rs.rows[0].value(2));
    t.out = dbvalue::toMoney(rs.rows[0].value(3));
    return t;
}

// The summary of one register: one row, none for a register that does not exist. The totals are
// read from the movements as they stand; DESCRICAO_STATUS_CAIXA is empty while it is open.
ResultSet registerSummary(Database& db, const QVariant& caixaArg) {
    ResultSet out;
    out.columns = QStringList{
        QStringLiteral("CAIXA"), QStringLiteral("DT_ABERTURA"), QStringLiteral("USUARIO"), QStringLiteral("NM_USUARIO"),
        QStringLiteral("DT_FECHAMENTO"), QStringLiteral("LANCAMENTORECEITAS"), QStringLiteral("LANCAMENTODESPESAS"),
        QStringLiteral("TOTALDESPESAS"), QStringLiteral("TOTALRECEITAS"), QStringLiteral("SALDO"),
        QStringLiteral("DESCRICAO_STATUS_CAIXA")};
    if (caixaArg.isNull()) return out;
    const qint64 caixa = caixaArg.toLongLong();
    const ResultSet head = db.query(QStringLiteral(
        "SELECT a.id_abertura_caixa, a.dt_abertura, u.usuario, u.Nm_usuario, a.dt_fechamento, s.DESCRICAO_STATUS_CAIXA "
        "FROM tb_abertura_caixa a "
        "LEFT JOIN usuario u ON u.id_usuario = a.cd_usuario "
        "LEFT JOIN tb_fechamento_caixa f ON f.id_abertura_caixa = a.id_abertura_caixa "
        "LEFT JOIN tb_status_fechamento_caixa s ON s.id_status_fechamento_caixa = f.id_status_fechamento_caixa "
        "WHERE a.id_abertura_caixa = :c"), {{QStringLiteral("c"), QVariant::fromValue<qlonglong>(caixa)}});
    if (head.rows.isEmpty()) return out;
    const QVariantList& h = head.rows[0];
    const Totals t = registerTotals(db, caixa);
    out.rows << QVariantList{h.value(0), h.value(1), h.value(2), h.value(3), h.value(4),
                             QVariant::fromValue<qlonglong>(t.receipts), QVariant::fromValue<qlonglong>(t.expenses),
                             QVariant::fromValue<qlonglong>(t.out.cents()), QVariant::fromValue<qlonglong>(t.in.cents()),
                             QVariant::fromValue<qlonglong>((t.in - t.out).cents()), h.value(5)};
    return out;
}

QVariant longValue(qint64 v) { return QVariant::fromValue<qlonglong>(v); }

} // namespace

void registerFinanceProcedures(ProcedureRegistry& r) {
    // A cash entry (rental payment 1, return payment 2, petty receipt 3) booked against the
    // register the screen holds, which must be open. Only receipt types are taken: an expense type
    // here would turn money taken in into money paid out.
    r.add({QStringLiteral("pri_movimento_Caixa"),
           {{QStringLiteral("@aIdCaixa"), ParamType::Integer}, {QStringLiteral("@aTipoLancamento"), ParamType::Integer},
            {QStringLiteral("@aValor"), ParamType::Money}, {QStringLiteral("@aMatricula"), ParamType::Integer},
            {QStringLiteral("@aUsuario"), ParamType::Integer}},
           [](Database& db, const ProcArgs& a) -> ResultSet {
               if (a.isNull(QStringLiteral("aTipoLancamento")) || receiptFlag(db, a.integer(QStringLiteral("aTipoLancamento"))) != 1)
                   throw EDatabaseError(QStringLiteral("pri_movimento_Caixa: o tipo de lançamento %1 não é uma entrada de caixa.")
                                            .arg(a.text(QStringLiteral("aTipoLancamento"))));
               CashMovement m;
               m.caixa = a.isNull(QStringLiteral("aIdCaixa")) ? 0 : a.integer(QStringLiteral("aIdCaixa"));
               m.tipo = a.integer(QStringLiteral("aTipoLancamento"));
               m.valor = a.money(QStringLiteral("aValor"));
               m.matricula = nullIfZero(a, QStringLiteral("aMatricula"));
               m.usuario = operatorOrNull(a, QStringLiteral("aUsuario"));
               postCashMovement(db, m);
               return {};
           }});

    // An expense or an employee advance (type 5) paid out of the register, which must be open.
    // @ID_FUNCIONARIO is the operator who posts an expense, the employee (operator id) who
    // receives an advance. Amounts are taken as sent, 0 and below included.
    r.add({QStringLiteral("proc_lancadespezaCaixa"),
           {{QStringLiteral("@ID_ABERTURA_CAIXA"), ParamType::Integer}, {QStringLiteral("@ID_TIPO_LANCAMENTO"), ParamType::Integer},
            {QStringLiteral("@VL_LANCAMENTO"), ParamType::Money}, {QStringLiteral("@ID_FUNCIONARIO"), ParamType::Integer}},
           [](Database& db, const ProcArgs& a) -> ResultSet {
               const qint64 tipo = a.integer(QStringLiteral("ID_TIPO_LANCAMENTO"));
               if (receiptFlag(db, tipo) == 1)
                   throw EDatabaseError(QStringLiteral("proc_lancadespezaCaixa: o tipo de lançamento %1 é de entrada, não de despesa.").arg(tipo));
               CashMovement m;
               m.caixa = a.isNull(QStringLiteral("ID_ABERTURA_CAIXA")) ? 0 : a.integer(QStringLiteral("ID_ABERTURA_CAIXA"));
               m.tipo = tipo;
               m.valor = a.money(QStringLiteral("VL_LANCAMENTO"));
               m.funcionario = nullIfZero(a, QStringLiteral("ID_FUNCIONARIO"));
               postCashMovement(db, m);
               return {};
           }});

    // Closes an open register with the given status (1 when none is sent) and keeps its totals.
    // A register that does not exist (0 when the grid was empty) or is closed already is left
    // alone, so a second desk closing the same register changes nothing.
    r.add({QStringLiteral("PRI_FECHAMENTO_CAIXA"),
           {{QStringLiteral("@PIntAberturaCaixa"), ParamType::Integer}, {QStringLiteral("@STATUSFECHAMENTO"), ParamType::Integer}},
           [](Database& db, const ProcArgs& a) -> ResultSet {
               if (a.isNull(QStringLiteral("PIntAberturaCaixa"))) return {};
               const qint64 caixa = a.integer(QStringLiteral("PIntAberturaCaixa"));
               const qint64 status = a.isNull(QStringLiteral("STATUSFECHAMENTO")) ? 1 : a.integer(QStringLiteral("STATUSFECHAMENTO"));
               if (status != 1 && status != 2)
                   throw EDatabaseError(QStringLiteral("PRI_FECHAMENTO_CAIXA: situação de fechamento inválida: %1").arg(status));
               // The register's row is locked first, as every posting locks it: a posting under
               // way is waited for and counted, a later one finds the register closed.
               if (db.query(QStringLiteral(
                       "SELECT id_abertura_caixa FROM tb_abertura_caixa WHERE id_abertura_caixa = :c AND dt_fechamento IS NULL {{FOR_UPDATE}}"),
                       {{QStringLiteral("c"), longValue(caixa)}}).rows.isEmpty())
                   return {};
               db.exec(QStringLiteral("UPDATE tb_abertura_caixa SET dt_fechamento = {{NOW()}} WHERE id_abertura_caixa = :c"),
                       {{QStringLiteral("c"), longValue(caixa)}});
               const Totals t = registerTotals(db, caixa);
               db.exec(QStringLiteral(
                   "INSERT INTO tb_fechamento_caixa (id_abertura_caixa, dt_fechamento, id_status_fechamento_caixa, vl_total_receitas, vl_total_despesas) "
                   "SELECT id_abertura_caixa, dt_fechamento, :status, :receitas, :despesas FROM tb_abertura_caixa WHERE id_abertura_caixa = :c"),
                   {{QStringLiteral("c"), longValue(caixa)}, {QStringLiteral("status"), longValue(status)},
                    {QStringLiteral("receitas"), QVariant::fromValue(t.in)}, {QStringLiteral("despesas"), QVariant::fromValue(t.out)}});
               return {};
           }});

    // A petty receipt: a credit (or debit) on the rider's account; answers the new movement's id
    // in ID_MOVIMENTO_MOTOQUEIRO. A rider who is not registered, or an amount of 0 or less, is refused.
    r.add({QStringLiteral("PRI_RECIBO_AVULSO"),
           {{QStringLiteral("@aMoto"), ParamType::Integer}, {QStringLiteral("@aTpCredito"), ParamType::Integer},
            {QStringLiteral("@aValor"), ParamType::Money}, {QStringLiteral("@aMovimento"), ParamType::Integer},
            {QStringLiteral("@aUsuario"), ParamType::Integer}},
           [](Database& db, const ProcArgs& a) -> ResultSet {
               const QVariant moto = a.value(QStringLiteral("aMoto"));
               const ResultSet rider = db.query(QStringLiteral("SELECT nr_matricula FROM tb_motoqueiro WHERE nr_matricula = :m"),
                                                {{QStringLiteral("m"), moto}});
               if (moto.isNull() || rider.rows.isEmpty())
                   throw EDatabaseError(QStringLiteral("PRI_RECIBO_AVULSO: motoqueiro %1 não cadastrado.").arg(moto.toString()));
               const Money valor = a.money(QStringLiteral("aValor"));
               if (a.isNull(QStringLiteral("aValor")) || valor <= Money())
                   throw EDatabaseError(QStringLiteral("PRI_RECIBO_AVULSO: o valor do recebimento deve ser maior que zero."));
               const qint64 credito = a.isNull(QStringLiteral("aTpCredito")) ? 1 : a.integer(QStringLiteral("aTpCredito"));
               if (credito != 0 && credito != 1)
                   throw EDatabaseError(QStringLiteral("PRI_RECIBO_AVULSO: indicador de crédito inválido: %1").arg(credito));
               const qint64 tipo = a.isNull(QStringLiteral("aMovimento")) ? 1 : a.integer(QStringLiteral("aMovimento"));
               const ResultSet rs = db.query(QStringLiteral(
                   "INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, id_usuario, dt_movimento) "
                   "VALUES (:m, NULL, :credito, :valor, :tipo, :usuario, {{NOW()}}) RETURNING id_movimento_motoqueiro"),
                   {{QStringLiteral("m"), moto}, {QStringLiteral("credito"), longValue(credito)},
                    {QStringLiteral("valor"), QVariant::fromValue(valor)}, {QStringLiteral("tipo"), longValue(tipo)},
                    {QStringLiteral("usuario"), operatorOrNull(a, QStringLiteral("aUsuario"))}});
               ResultSet out;
               out.columns = QStringList{QStringLiteral("ID_MOVIMENTO_MOTOQUEIRO")};
               if (!rs.rows.isEmpty()) out.rows << QVariantList{rs.rows[0].value(0)};
               return out;
           }});

    // An agreement receipt made out to a customer.
    r.add({QStringLiteral("proc_cadRecibo"),
           {{QStringLiteral("@Telefone"), ParamType::Integer},
            {QStringLiteral("@cliente"), ParamType::Text, Schema::textLength(QStringLiteral("tb_recibo"), QStringLiteral("cliente"))},
            {QStringLiteral("@valorR"), ParamType::Money}, {QStringLiteral("@dt_vencimento"), ParamType::DateTime}},
           [](Database& db, const ProcArgs& a) -> ResultSet {
               const QVariant cliente = a.value(QStringLiteral("cliente"));
               db.exec(QStringLiteral(
                   "INSERT INTO tb_recibo (telefone, cliente, valor, dt_vencimento, dt_cadastro) "
                   "VALUES (:telefone, :cliente, :valor, :vencimento, {{NOW()}})"),
                   {{QStringLiteral("telefone"), a.value(QStringLiteral("Telefone"))}, {QStringLiteral("cliente"), cliente},
                    {QStringLiteral("valor"), QVariant::fromValue(a.money(QStringLiteral("valorR")))},
                    {QStringLiteral("vencimento"), a.value(QStringLiteral("dt_vencimento"))}});
               return {};
           }});

    // The movements of the newest open register (whoever opened it); none when no register is open.
    // With @acaixa, the movements of that register: the closing reads those of the register it
    // closes, which need not be the newest.
    r.add({QStringLiteral("PRS_CONSULTA_CAIXA_ABERTO"), {{QStringLiteral("@acaixa"), ParamType::Integer}},
           [](Database& db, const ProcArgs& a) -> ResultSet {
               const qint64 caixa = a.isNull(QStringLiteral("acaixa")) ? openRegister(db) : a.integer(QStringLiteral("acaixa"));
               return movementRows(db, QStringLiteral("WHERE m.id_abertura_caixa = :c"), {{QStringLiteral("c"), longValue(caixa)}});
           }});

    // The movements of every register posted from the first to the last date-time, both included.
    r.add({QStringLiteral("PRS_CONSULTA_CAIXA_RELATORIO"),
           {{QStringLiteral("@dataInicial"), ParamType::DateTime}, {QStringLiteral("@datafinal"), ParamType::DateTime}},
           [](Database& db, const ProcArgs& a) -> ResultSet {
               return movementRows(db, QStringLiteral("WHERE m.dt_lancamento >= :ini AND m.dt_lancamento <= :fim"),
                                   {{QStringLiteral("ini"), a.value(QStringLiteral("dataInicial"))},
                                    {QStringLiteral("fim"), a.value(QStringLiteral("datafinal"))}});
           }});

    // Summaries of one register: the open register's view and the view by number.
    r.add({QStringLiteral("PROC_VISUALIZA_CAIXA"), {{QStringLiteral("@ACAIXA"), ParamType::Integer}},
           [](Database& db, const ProcArgs& a) { return registerSummary(db, a.value(QStringLiteral("ACAIXA"))); }});
    r.add({QStringLiteral("PRS_CONSULTA_CAIXA_Numero"), {{QStringLiteral("@acaixa"), ParamType::Integer}},
           [](Database& db, const ProcArgs& a) { return registerSummary(db, a.value(QStringLiteral("acaixa"))); }});

    // The voucher of a petty receipt: the movement of that number, if it belongs to that rider.
    r.add({QStringLiteral("proc_recibo_Avulso"),
           {{QStringLiteral("@aMovimento"), ParamType::Integer}, {QStringLiteral("@aMoto"), ParamType::Integer}},
           [](Database& db, const ProcArgs& a) -> ResultSet {
               ResultSet rs = db.query(QStringLiteral(
                   "SELECT mm.id_movimento_motoqueiro AS id_movimento, mm.nr_matricula AS nr_matricula, "
                   "       mm.vl_movimento AS vl_movimento, mm.dt_movimento AS dt_movimento, "
                   "       tm.ds_tipo_movimento AS ds_tipo_movimento, u.usuario AS usuario "
                   "FROM tb_movimento_motoqueiro mm "
                   "JOIN tb_tipo_movimento tm ON tm.id_tipo_movimento = mm.id_tipo_movimento "
                   "LEFT JOIN usuario u ON u.id_usuario = mm.id_usuario "
                   "WHERE mm.id_movimento_motoqueiro = :mov AND mm.nr_matricula = :moto"),
                   {{QStringLiteral("mov"), a.value(QStringLiteral("aMovimento"))}, {QStringLiteral("moto"), a.value(QStringLiteral("aMoto"))}});
               const int c = rs.columnIndex(QStringLiteral("vl_movimento"));
               for (QVariantList& row : rs.rows) row[c] = cents(row[c]);
               return rs;
           }});

    // The payment receipt of a rental or return: the payments (credits) the rider made on that
    // rental, at the rental and at the return, oldest first.
    r.add({QStringLiteral("proc_recibo_motoqueiro"),
           {{QStringLiteral("@alocacao"), ParamType::Integer}, {QStringLiteral("@aMoto"), ParamType::Integer}},
           [](Database& db, const ProcArgs& a) -> ResultSet {
               ResultSet rs = db.query(QStringLiteral(
                   "SELECT l.dt_locacao AS dt_locacao, mm.id_movimento_motoqueiro AS id_movimento, mm.id_locacao AS id_locacao, "
                   "       mm.nr_matricula AS nr_matricula, l.id_locacao AS id_locacao_1, mm.vl_movimento AS vl_movimento, "
                   "       tm.ds_tipo_movimento AS Ds_Tipo_Movimento, u.usuario AS usuario "
                   "FROM tb_movimento_motoqueiro mm "
                   "JOIN tb_locacao_radio l ON l.id_locacao = mm.id_locacao "
                   "JOIN tb_tipo_movimento tm ON tm.id_tipo_movimento = mm.id_tipo_movimento "
                   "LEFT JOIN usuario u ON u.id_usuario = mm.id_usuario "
                   "WHERE mm.id_locacao = :loc AND mm.nr_matricula = :moto AND mm.fl_credito = 1 "
                   "ORDER BY mm.dt_movimento, mm.id_movimento_motoqueiro"),
                   {{QStringLiteral("loc"), a.value(QStringLiteral("alocacao"))}, {QStringLiteral("moto"), a.value(QStringLiteral("aMoto"))}});
               const int c = rs.columnIndex(QStringLiteral("vl_movimento"));
               for (QVariantList& row : rs.rows) row[c] = cents(row[c]);
               return rs;
           }});
}
