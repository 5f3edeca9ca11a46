// Radios, rentals and returns, the rider register and the rider account.
//
// Amounts travel as Money (whole cents) and are stored as cents. The look-ups of the rental screens
// send the rider number or radio code as typed, at every key: a text that is not a number finds
// nothing instead of failing. The postings take their numbers strictly.
#include "database/procedures.h"
#include "database/schema.h"
#include <optional>

namespace {

const QString kRadioIndisponivel = QStringLiteral("O Rádio selecionado não esta disponivel ");
const QString kMotoqueiroComRadio = QStringLiteral("Motoqueiro já tem Rádio locado ");
const QString kMotoqueiroNaoLocalizado = QStringLiteral("Motoqueiro não localizado,verifique o numero da matricula !");

// Radio statuses and rider-movement types the rental relies on.
constexpr int kStatusDisponivel = 1;
constexpr int kStatusLocado = 2;
constexpr int kStatusDevolvido = 5;

// The class of PostgreSQL advisory locks taken on a rider number being registered.
constexpr int kNovoMotoqueiroLock = 8101;

// The number in a look-up argument (a text as typed, or an integer); NULL when it holds none, so
// that the statement runs and answers no row, with its columns.
QVariant lookupNumber(const ProcArgs& a, const QString& name) {
    const QVariant v = a.value(name);
    if (v.isNull()) return QVariant();
    bool ok = false;
    const qlonglong n = v.toString().trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

// Operator and rental ids: 0 (nobody logged in yet, no rental recorded yet) is stored as NULL.
QVariant idOrNull(const ProcArgs& a, const QString& name) {
    const qint64 id = a.integer(name);
    return id > 0 ? QVariant(qlonglong(id)) : QVariant();
}

qint64 requireInteger(const ProcArgs& a, const QString& name, const QString& proc) {
    if (a.isNull(name)) throw EDatabaseError(QStringLiteral("%1: informe %2").arg(proc, name));
    return a.integer(name);
}

// The credit flag: 1 (or true) credit, 0 (or false) debit. Screens set it as an integer or a boolean.
int creditFlag(const ProcArgs& a, const QString& name, const QString& proc) {
    const QVariant v = a.value(name);
    const QString t = v.toString().trimmed().toLower();
    if (t == u"1" || t == u"true") return 1;
    if (t == u"0" || t == u"false") return 0;
    throw EDatabaseError(QStringLiteral("%1: indicador de crédito inválido (%2)").arg(proc, v.isNull() ? QStringLiteral("vazio") : v.toString()));
}

// An amount that may be 0 but never below (NULL counts as 0).
Money amount(const ProcArgs& a, const QString& name, const QString& proc) {
    const Money m = a.isNull(name) ? Money() : a.money(name);
    if (m < Money()) throw EDatabaseError(QStringLiteral("%1: valor negativo não é aceito (%2)").arg(proc, m.toPlainString()));
    return m;
}

QVariant money(Money m) { return QVariant::fromValue(m); }

void requireRider(Database& db, qint64 matricula, const QString& proc) {
    if (db.query(QStringLiteral("SELECT nr_matricula FROM tb_motoqueiro WHERE nr_matricula = :m"), {{"m", qlonglong(matricula)}}).rows.isEmpty())
        throw EDatabaseError(QStringLiteral("%1: motoqueiro %2 não cadastrado").arg(proc).arg(matricula));
}

// The rider's balance, credits less debits over every movement: the running balance the
// database keeps (migration 017), 0 for a rider without movements.
Money balanceOf(Database& db, const QVariant& matricula) {
    const ResultSet rs = db.query(QStringLiteral("SELECT vl_saldo FROM tb_saldo_motoqueiro WHERE nr_matricula = :m"),
                                  {{"m", matricula}});
    return rs.rows.isEmpty() ? Money() : dbvalue::toMoney(rs.rows[0].value(0));
}

ResultSet insertMovement(Database& db, qint64 matricula, const QVariant& locacao, int credito, Money valor,
                         qint64 tipo, const QVariant& usuario) {
    ResultSet rs = db.query(QStringLiteral(
        "INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, id_usuario, dt_movimento) "
        "VALUES (:m, :l, :c, :v, :t, :u, {{NOW()}}) "
        "RETURNING id_movimento_motoqueiro AS ID_MOVIMENTO_MOTOQUEIRO, nr_matricula, fl_credito, vl_movimento"),
        {{"m", qlonglong(matricula)}, {"l", locacao}, {"c", credito}, {"v", money(valor)}, {"t", qlonglong(tipo)}, {"u", usuario}});
    rs.columns << QStringLiteral("Vl_Saldo");
    const qlonglong saldo = balanceOf(db, qlonglong(matricula)).cents();
    for (QVariantList& row : rs.rows) row << saldo;
    return rs;
}

// ------------------------------------------------------------------------------ look-ups

void registerLookups(ProcedureRegistry& r) {
    // The radio registered for the rider among the radio partners (day or night). A known rider
    // without a partnership gets one row with radio NULL ("no radio registered"); an unknown
    // number gets none. The partners are texts: they are compared as numbers ("0042" is rider 42).
    r.add({QStringLiteral("prs_parceiro_radio"), {{QStringLiteral("amoto"), ParamType::Text}},
           [](Database& db, const ProcArgs& a) {
               return db.query(QStringLiteral(
                   "SELECT p.radio AS radio, p.ParceiroDia AS ParceiroDia, p.Parceironoite AS Parceironoite, "
                   "m.nr_matricula AS nr_matricula "
                   "FROM tb_motoqueiro m "
                   "LEFT JOIN tb_Radio_Parceiro p "
                   "ON ({{DIGITS_INT(p.ParceiroDia)}} = m.nr_matricula OR {{DIGITS_INT(p.Parceironoite)}} = m.nr_matricula) "
                   "WHERE m.nr_matricula = :m ORDER BY p.radio"), {{"m", lookupNumber(a, QStringLiteral("amoto"))}});
           }});

    // The radio, when it can be rented now: in service, available or returned, and not in an open
    // rental.
    r.add({QStringLiteral("PRC_SEL_RADIO_DISPONIVEL"), {{QStringLiteral("aRadio"), ParamType::Text}},
           [](Database& db, const ProcArgs& a) {
               return db.query(QStringLiteral(
                   "SELECT r.cd_radio AS cd_radio, r.NR_SERIAL AS NR_SERIAL, r.ds_modelo AS ds_modelo "
                   "FROM tb_radio r WHERE r.cd_radio = :r AND r.dt_baixa IS NULL AND r.id_status_radio IN (:s1, :s5) "
                   "AND NOT EXISTS (SELECT 1 FROM tb_locacao_radio l WHERE l.cd_radio = r.cd_radio AND l.dt_devolucao IS NULL)"),
                   {{"r", lookupNumber(a, QStringLiteral("aRadio"))}, {"s1", kStatusDisponivel}, {"s5", kStatusDevolvido}});
           }});

    // The rider's debit limit, the step and the next limit (limit + step), riders who left included.
    r.add({QStringLiteral("Proc_atualiza_limite_motoqueiro"), {{QStringLiteral("aMotoqueiro"), ParamType::Text}},
           [](Database& db, const ProcArgs& a) {
               return db.query(QStringLiteral(
                   "SELECT nr_matricula, vl_limite_debito, vl_atualiza_limite_debito, "
                   "vl_limite_debito + vl_atualiza_limite_debito AS novo_limite "
                   "FROM tb_motoqueiro WHERE nr_matricula = :m"), {{"m", lookupNumber(a, QStringLiteral("aMotoqueiro"))}});
           }});

    // The rider's balance, credits less debits: one row for a registered rider (0 without
    // movements), none for an unknown number. Read from the running balance: one row, however
    // long the rider's history.
    r.add({QStringLiteral("PRC_SALDO_MOTOQUEIRO"), {{QStringLiteral("aSaldo"), ParamType::Text}},
           [](Database& db, const ProcArgs& a) {
               return db.query(QStringLiteral(
                   "SELECT m.nr_matricula AS nr_matricula, CAST(COALESCE(s.vl_saldo, 0) AS BIGINT) AS Vl_Saldo "
                   "FROM tb_motoqueiro m LEFT JOIN tb_saldo_motoqueiro s ON s.nr_matricula = m.nr_matricula "
                   "WHERE m.nr_matricula = :m"), {{"m", lookupNumber(a, QStringLiteral("aSaldo"))}});
           }});

    // The rider's open rental, whatever the rider's standing (a rider who left still returns the
    // radio). No column is NULL: the return screen reads them as raw values.
    r.add({QStringLiteral("proc_consulta_devolucao_radio"), {{QStringLiteral("aMatricula"), ParamType::Text}},
           [](Database& db, const ProcArgs& a) {
               return db.query(QStringLiteral(
                   "SELECT m.nm_motoqueiro AS nm_motoqueiro, l.cd_radio AS cd_radio, COALESCE(r.NR_SERIAL, '') AS NR_SERIAL, "
                   "COALESCE(cd.ds_Categoria, '') AS Categoria_diaria, m.vl_limite_debito AS vl_limite_debito, "
                   "l.valor_locacao AS valor_locacao, l.id_locacao AS id_locacao, l.nr_matricula AS nr_matricula, "
                   "l.dt_locacao AS dt_locacao "
                   "FROM tb_locacao_radio l "
                   "JOIN tb_motoqueiro m ON m.nr_matricula = l.nr_matricula "
                   "JOIN tb_radio r ON r.cd_radio = l.cd_radio "
                   "LEFT JOIN Tb_categoria_diaria cd ON cd.id_categoria = m.id_categoria "
                   "WHERE l.nr_matricula = :m AND l.dt_devolucao IS NULL ORDER BY l.id_locacao DESC"),
                   {{"m", lookupNumber(a, QStringLiteral("aMatricula"))}});
           }});

    // Rentals of the rider that began in the period (both ends included); always one row.
    r.add({QStringLiteral("proc_Total_locacao_motoqueiro_mes"),
           {{QStringLiteral("moto"), ParamType::Text}, {QStringLiteral("DataI"), ParamType::DateTime},
            {QStringLiteral("dataF"), ParamType::DateTime}},
           [](Database& db, const ProcArgs& a) {
               return db.query(QStringLiteral(
                   "SELECT COUNT(*) AS total FROM tb_locacao_radio "
                   "WHERE nr_matricula = :m AND dt_locacao >= :di AND dt_locacao <= :df"),
                   {{"m", lookupNumber(a, QStringLiteral("moto"))}, {"di", a.value(QStringLiteral("DataI"))},
                    {"df", a.value(QStringLiteral("dataF"))}});
           }});

    // Every rental the rider ever had; always one row (0 for a rider without rentals or an
    // unknown number). Read from the count the database keeps (migration 019): one row by the
    // rider's key, however long his history.
    r.add({QStringLiteral("proc_Total_locacao_motoqueiro"), {{QStringLiteral("aMoto"), ParamType::Text}},
           [](Database& db, const ProcArgs& a) {
               return db.query(QStringLiteral(
                   "SELECT CAST(COALESCE(MAX(qt_locacao), 0) AS BIGINT) AS total FROM tb_total_locacao_motoqueiro "
                   "WHERE nr_matricula = :m"), {{"m", lookupNumber(a, QStringLiteral("aMoto"))}});
           }});

    // The rider's open rentals: a row means the rider holds a radio.
    r.add({QStringLiteral("prs_verifica_radio_locado"), {{QStringLiteral("Motoqueiro"), ParamType::Integer}},
           [](Database& db, const ProcArgs& a) {
               return db.query(QStringLiteral(
                   "SELECT id_locacao, cd_radio, nr_matricula, dt_locacao FROM tb_locacao_radio "
                   "WHERE nr_matricula = :m AND dt_devolucao IS NULL"), {{"m", a.value(QStringLiteral("Motoqueiro"))}});
           }});
}

// ------------------------------------------------------------------------------ rental and return

void registerRental(ProcedureRegistry& r) {
    // Records a rental and marks the radio rented. Refuses, inside the caller's transaction, a radio
    // that is not free and a rider who is unknown, has left or already holds a radio; the radio and
    // rider rows are locked first, so two desks cannot rent the same radio or serve the same rider
    // twice. Answers ID_LOCACAO.
    r.add({QStringLiteral("pri_locacao"),
           {{QStringLiteral("aRadio"), ParamType::Integer}, {QStringLiteral("aMatricula"), ParamType::Integer},
            {QStringLiteral("aUsuario"), ParamType::Integer}, {QStringLiteral("aCategoria"), ParamType::Integer},
            {QStringLiteral("aPagamento"), ParamType::Money}, {QStringLiteral("aValor"), ParamType::Money},
            {QStringLiteral("aStatus"), ParamType::Integer}},
           [](Database& db, const ProcArgs& a) {
               const QString proc = QStringLiteral("pri_locacao");
               const qlonglong radio = requireInteger(a, QStringLiteral("aRadio"), proc);
               const qlonglong moto = requireInteger(a, QStringLiteral("aMatricula"), proc);
               const Money pagamento = amount(a, QStringLiteral("aPagamento"), proc);
               const Money valor = amount(a, QStringLiteral("aValor"), proc);
               const qlonglong status = a.isNull(QStringLiteral("aStatus")) ? kStatusLocado : a.integer(QStringLiteral("aStatus"));

               const ResultSet rr = db.query(QStringLiteral(
                   "SELECT id_status_radio, dt_baixa FROM tb_radio WHERE cd_radio = :r {{FOR_UPDATE}}"), {{"r", radio}});
               if (rr.rows.isEmpty() || !rr.value(0, QStringLiteral("dt_baixa")).isNull()) throw EDatabaseError(kRadioIndisponivel);
               const int st = rr.value(0, QStringLiteral("id_status_radio")).toInt();
               if (st != kStatusDisponivel && st != kStatusDevolvido) throw EDatabaseError(kRadioIndisponivel);
               if (!db.query(QStringLiteral("SELECT id_locacao FROM tb_locacao_radio WHERE cd_radio = :r AND dt_devolucao IS NULL"),
                             {{"r", radio}}).rows.isEmpty())
                   throw EDatabaseError(kRadioIndisponivel);

               const ResultSet rm = db.query(QStringLiteral(
                   "SELECT dt_saida FROM tb_motoqueiro WHERE nr_matricula = :m {{FOR_UPDATE}}"), {{"m", moto}});
               if (rm.rows.isEmpty()) throw EDatabaseError(kMotoqueiroNaoLocalizado);
               if (!rm.value(0, QStringLiteral("dt_saida")).isNull())
                   throw EDatabaseError(QStringLiteral("Motoqueiro com cadastro bloqueado: locação não permitida "));
               if (!db.query(QStringLiteral("SELECT id_locacao FROM tb_locacao_radio WHERE nr_matricula = :m AND dt_devolucao IS NULL"),
                             {{"m", moto}}).rows.isEmpty())
                   throw EDatabaseError(kMotoqueiroComRadio);

               ResultSet rs = db.query(QStringLiteral(
                   "INSERT INTO tb_locacao_radio (cd_radio, nr_matricula, dt_locacao, id_categoria_locacao, valor_locacao, "
                   "pg_retirada, id_usuario_retirada, id_status_radio) "
                   "VALUES (:r, :m, {{NOW()}}, :c, :v, :p, :u, :s) RETURNING id_locacao AS ID_LOCACAO"),
                   {{"r", radio}, {"m", moto}, {"c", a.value(QStringLiteral("aCategoria"))}, {"v", money(valor)},
                    {"p", money(pagamento)}, {"u", idOrNull(a, QStringLiteral("aUsuario"))}, {"s", status}});
               db.exec(QStringLiteral("UPDATE tb_radio SET id_status_radio = :s WHERE cd_radio = :r"), {{"s", status}, {"r", radio}});
               return rs;
           }});

    // Closes an open rental: return time, payment, operator, status; the radio takes the status
    // (5, returned). Refuses a rental that does not exist or was returned already (row locked).
    r.add({QStringLiteral("pri_devolucao"),
           {{QStringLiteral("aIdLocacao"), ParamType::Integer}, {QStringLiteral("aUsuario"), ParamType::Integer},
            {QStringLiteral("aVlpagamento"), ParamType::Money}, {QStringLiteral("aIdstatusRadio"), ParamType::Integer}},
           [](Database& db, const ProcArgs& a) {
               const QString proc = QStringLiteral("pri_devolucao");
               const QVariant id = a.value(QStringLiteral("aIdLocacao"));
               const Money pagamento = amount(a, QStringLiteral("aVlpagamento"), proc);
               const qlonglong status = a.isNull(QStringLiteral("aIdstatusRadio")) ? kStatusDevolvido
                                                                                   : a.integer(QStringLiteral("aIdstatusRadio"));
               const ResultSet rl = db.query(QStringLiteral(
                   "SELECT id_locacao, cd_radio, dt_devolucao FROM tb_locacao_radio WHERE id_locacao = :id {{FOR_UPDATE}}"),
                   {{"id", id}});
               if (rl.rows.isEmpty() || !rl.value(0, QStringLiteral("dt_devolucao")).isNull())
                   throw EDatabaseError(QStringLiteral("A locação %1 não está aberta: devolução não realizada ").arg(id.toString()));
               db.exec(QStringLiteral(
                   "UPDATE tb_locacao_radio SET dt_devolucao = {{NOW()}}, pg_devolucao = :p, id_usuario_devolucao = :u, "
                   "id_status_radio = :s WHERE id_locacao = :id"),
                   {{"p", money(pagamento)}, {"u", idOrNull(a, QStringLiteral("aUsuario"))}, {"s", status}, {"id", id}});
               db.exec(QStringLiteral("UPDATE tb_radio SET id_status_radio = :s WHERE cd_radio = :r"),
                       {{"s", status}, {"r", rl.value(0, QStringLiteral("cd_radio"))}});
               ResultSet rs;
               rs.columns << QStringLiteral("id_locacao");
               rs.rows << QVariantList{id};
               return rs;
           }});

    // One credit or debit of a rental or return on the rider's account. Answers the new movement
    // with the rider's balance after it. A rental id that belongs to another rider is refused.
    r.add({QStringLiteral("pri_motoqueiro_movimento"),
           {{QStringLiteral("@PIntMatricula"), ParamType::Integer}, {QStringLiteral("@PIntLocacao"), ParamType::Integer},
            {QStringLiteral("@PBitCredito"), ParamType::Text}, {QStringLiteral("@PDecMovimento"), ParamType::Money},
            {QStringLiteral("@PSntTipoMovimento"), ParamType::Integer}, {QStringLiteral("@PIndUsuario"), ParamType::Integer}},
           [](Database& db, const ProcArgs& a) {
               const QString proc = QStringLiteral("pri_motoqueiro_movimento");
               const qint64 moto = requireInteger(a, QStringLiteral("PIntMatricula"), proc);
               const int credito = creditFlag(a, QStringLiteral("PBitCredito"), proc);
               const Money valor = amount(a, QStringLiteral("PDecMovimento"), proc);
               const qint64 tipo = requireInteger(a, QStringLiteral("PSntTipoMovimento"), proc);
               requireRider(db, moto, proc);
               const QVariant locacao = idOrNull(a, QStringLiteral("PIntLocacao"));
               if (!locacao.isNull()) {
                   const ResultSet rl = db.query(QStringLiteral("SELECT nr_matricula FROM tb_locacao_radio WHERE id_locacao = :id"),
                                                 {{"id", locacao}});
                   if (rl.rows.isEmpty())
                       throw EDatabaseError(QStringLiteral("%1: locação %2 não encontrada").arg(proc, locacao.toString()));
                   if (rl.rows[0].value(0).toLongLong() != moto)
                       throw EDatabaseError(QStringLiteral("%1: a locação %2 não é do motoqueiro %3").arg(proc, locacao.toString()).arg(moto));
               }
               return insertMovement(db, moto, locacao, credito, valor, tipo, idOrNull(a, QStringLiteral("PIndUsuario")));
           }});

    // Opens the cash register for the operator. One register serves every desk: when one is open
    // already none is opened and its id is answered (column retorno, as id_abertura_caixa too);
    // fl_novo is 1 when this call opened it, 0 when it was open already (another desk's).
    r.add({QStringLiteral("PRI_ABERTURA_CAIXA"),
           {{QStringLiteral("@PCdUsuario"), ParamType::Integer}, {QStringLiteral("@retorno"), ParamType::Integer}},
           [](Database& db, const ProcArgs& a) {
               // Two desks opening at the same moment must not both find none open.
               if (db.engine() == Engine::Postgres)
                   db.exec(QStringLiteral("LOCK TABLE tb_abertura_caixa IN SHARE ROW EXCLUSIVE MODE"));
               const ResultSet open = db.query(QStringLiteral(
                   "SELECT id_abertura_caixa FROM tb_abertura_caixa WHERE dt_fechamento IS NULL "
                   "ORDER BY id_abertura_caixa DESC LIMIT 1"));
               QVariant id;
               const bool novo = open.rows.isEmpty();
               if (!novo) {
                   id = open.rows[0].value(0);
               } else {
                   id = db.query(QStringLiteral(
                       "INSERT INTO tb_abertura_caixa (dt_abertura, cd_usuario) VALUES ({{NOW()}}, :u) RETURNING id_abertura_caixa"),
                       {{"u", idOrNull(a, QStringLiteral("PCdUsuario"))}}).rows.value(0).value(0);
               }
               ResultSet rs;
               rs.columns << QStringLiteral("id_abertura_caixa") << QStringLiteral("retorno") << QStringLiteral("fl_novo");
               rs.rows << QVariantList{id, id, novo ? 1 : 0};
               return rs;
           }});
}

// ------------------------------------------------------------------------------ rider statements

// The rider's balance before the moment di: today's running balance less the entries from di on,
// read in one statement (one snapshot), so that it costs the entries since then and not the
// rider's whole history.
Money balanceBefore(Database& db, const QVariant& matricula, const QVariant& di) {
    return dbvalue::toMoney(db.query(QStringLiteral(
        "SELECT CAST(COALESCE((SELECT vl_saldo FROM tb_saldo_motoqueiro WHERE nr_matricula = :m), 0) "
        "- COALESCE((SELECT SUM(CASE WHEN fl_credito = 1 THEN vl_movimento ELSE -vl_movimento END) "
        "FROM tb_movimento_motoqueiro WHERE nr_matricula = :m AND dt_movimento >= :di), 0) AS BIGINT)"),
        {{"m", matricula}, {"di", di}}).rows.value(0).value(0));
}

void registerStatements(ProcedureRegistry& r) {
    // The rides of the rider in the period (order time, both ends included), oldest first.
    // ENDEREÇO is the pick-up address, BAIRRO the destination, as on the order follow-up.
    // pedido.id_motoqueiro holds the number as typed ("1001", "0042", "42"): compared as a number.
    r.add({QStringLiteral("PRC_PEDIDO_MOTO_PERIODO"),
           {{QStringLiteral("MOTO"), ParamType::Text}, {QStringLiteral("DATAINICIO"), ParamType::DateTime},
            {QStringLiteral("DATAFIM"), ParamType::DateTime}},
           [](Database& db, const ProcArgs& a) {
               return db.query(QStringLiteral(
                   "SELECT ID_PEDIDO, TELEFONE, COALESCE(SOLICITANTE, '') AS SOLICITANTE, Endereco AS \"ENDEREÇO\", ANTIGA, "
                   "BAIRRO, TRAJETO, VALOR, CATEGORIA_TELEFONE, USUARIO, Data, OBS, ID_MOTOQUEIRO "
                   "FROM VW_Consulta_Pedido WHERE {{DIGITS_INT(ID_MOTOQUEIRO)}} = :m AND Data >= :di AND Data <= :df "
                   "ORDER BY Data, ID_PEDIDO"),
                   {{"m", lookupNumber(a, QStringLiteral("MOTO"))},
                    {"di", a.value(QStringLiteral("DATAINICIO"))}, {"df", a.value(QStringLiteral("DATAFIM"))}});
           }});

    // The rider's account entries in the period, oldest first. VL_LANCAMENTO is signed (credit +,
    // debit -) so that the statement's total is the net change of the balance over the period;
    // VL_RECEITA and VL_DESPESA split it, VL_SALDO is the balance after each entry (entries before
    // the period included).
    r.add({QStringLiteral("proc_extrato_diaria"),
           {{QStringLiteral("Moto"), ParamType::Text}, {QStringLiteral("DataInicio"), ParamType::DateTime},
            {QStringLiteral("DataFim"), ParamType::DateTime}},
           [](Database& db, const ProcArgs& a) {
               const QVariant m = lookupNumber(a, QStringLiteral("Moto"));
               const QVariant di = a.value(QStringLiteral("DataInicio"));
               const QVariant df = a.value(QStringLiteral("DataFim"));
               const ResultSet src = db.query(QStringLiteral(
                   "SELECT v.dt_movimento, t.ds_tipo_movimento, v.vl_movimento, v.nr_matricula, u.Nm_usuario, v.fl_credito, "
                   "mo.nm_motoqueiro "
                   "FROM tb_movimento_motoqueiro v "
                   "JOIN tb_tipo_movimento t ON t.id_tipo_movimento = v.id_tipo_movimento "
                   "JOIN tb_motoqueiro mo ON mo.nr_matricula = v.nr_matricula "
                   "LEFT JOIN usuario u ON u.id_usuario = v.id_usuario "
                   "WHERE v.nr_matricula = :m AND v.dt_movimento >= :di AND v.dt_movimento <= :df "
                   "ORDER BY v.dt_movimento, v.id_movimento_motoqueiro"), {{"m", m}, {"di", di}, {"df", df}});
               ResultSet rs;
               rs.columns = {QStringLiteral("Dt_lancamento"), QStringLiteral("DS_TIPO_LANCAMENTO"), QStringLiteral("VL_LANCAMENTO"),
                             QStringLiteral("NR_MATRICULA"), QStringLiteral("Nm_Usuario"), QStringLiteral("VL_DESPESA"),
                             QStringLiteral("VL_RECEITA"), QStringLiteral("VL_SALDO"), QStringLiteral("Fl_Receita"),
                             QStringLiteral("Nm_Motoqueiro")};
               if (src.rows.isEmpty()) return rs;
               Money saldo = balanceBefore(db, m, di);
               for (const QVariantList& s : src.rows) {
                   const Money valor = dbvalue::toMoney(s[2]);
                   const bool credito = s[5].toInt() == 1;
                   saldo += credito ? valor : -valor;
                   rs.rows << QVariantList{s[0], s[1], qlonglong((credito ? valor : -valor).cents()), s[3],
                                           s[4].isNull() ? QVariant(QString()) : s[4],
                                           qlonglong(credito ? 0 : valor.cents()), qlonglong(credito ? valor.cents() : 0),
                                           qlonglong(saldo.cents()), credito ? 1 : 0, s[6]};
               }
               return rs;
           }});

    // The heading of the rider's statement, one row whatever the period holds (none for a text
    // that is no number): the rider's number and name (empty for a number no rider has), the
    // balance before the period and the balance after the period's entries, so that the printed
    // statement says whose it is and what its running balance starts from also without entries.
    r.add({QStringLiteral("proc_extrato_saldo"),
           {{QStringLiteral("Moto"), ParamType::Text}, {QStringLiteral("DataInicio"), ParamType::DateTime},
            {QStringLiteral("DataFim"), ParamType::DateTime}},
           [](Database& db, const ProcArgs& a) {
               const QVariant m = lookupNumber(a, QStringLiteral("Moto"));
               ResultSet rs;
               rs.columns = {QStringLiteral("NR_MATRICULA"), QStringLiteral("Nm_Motoqueiro"), QStringLiteral("VL_SALDO_ANTERIOR"),
                             QStringLiteral("VL_SALDO_FINAL")};
               if (m.isNull()) return rs;
               const QVariant di = a.value(QStringLiteral("DataInicio"));
               const QVariant df = a.value(QStringLiteral("DataFim"));
               const ResultSet nome = db.query(QStringLiteral("SELECT nm_motoqueiro FROM tb_motoqueiro WHERE nr_matricula = :m"),
                                               {{"m", m}});
               const Money anterior = balanceBefore(db, m, di);
               const Money periodo = dbvalue::toMoney(db.query(QStringLiteral(
                   "SELECT CAST(COALESCE(SUM(CASE WHEN fl_credito = 1 THEN vl_movimento ELSE -vl_movimento END), 0) AS BIGINT) "
                   "FROM tb_movimento_motoqueiro WHERE nr_matricula = :m AND dt_movimento >= :di AND dt_movimento <= :df"),
                   {{"m", m}, {"di", di}, {"df", df}}).rows.value(0).value(0));
               rs.rows << QVariantList{m, nome.rows.isEmpty() ? QVariant(QString()) : nome.rows[0].value(0),
                                       qlonglong(anterior.cents()), qlonglong((anterior + periodo).cents())};
               return rs;
           }});
}

// ------------------------------------------------------------------------------ rider register and account

void registerRiders(ProcedureRegistry& r) {
    // Inserts the rider, or updates the register of a rider number already there (its entry date,
    // exit, photo and limit step stay as they were). A text longer than its column is refused.
    QList<ProcParam> cad = {
        {QStringLiteral("@Nr_Matricula"), ParamType::Integer}, {QStringLiteral("@Nm_Motoqueiro"), ParamType::Text},
        {QStringLiteral("@Cd_Turno"), ParamType::Integer}, {QStringLiteral("@Id_Logradouro"), ParamType::Integer},
        {QStringLiteral("@numero"), ParamType::Text}, {QStringLiteral("@Complemento"), ParamType::Text},
        {QStringLiteral("@id_bairro"), ParamType::Integer}, {QStringLiteral("@Nr_CEP"), ParamType::Text},
        {QStringLiteral("@ID_cidade"), ParamType::Integer}, {QStringLiteral("@Ds_Origem"), ParamType::Text},
        {QStringLiteral("@Ds_Estado"), ParamType::Text}, {QStringLiteral("@Nr_Telefone"), ParamType::Text},
        {QStringLiteral("@Dt_Nascimento"), ParamType::Date}, {QStringLiteral("@Nm_Pai"), ParamType::Text},
        {QStringLiteral("@Nm_Mae"), ParamType::Text}, {QStringLiteral("@Cd_Categoria_CNH"), ParamType::Text},
        {QStringLiteral("@Cd_Usuario"), ParamType::Integer}, {QStringLiteral("@Ds_Email"), ParamType::Text},
        {QStringLiteral("@Vl_Limite_Debito"), ParamType::Money}, {QStringLiteral("@Nr_CNH"), ParamType::Text},
        {QStringLiteral("@Dt_Validade_CNH"), ParamType::Date}, {QStringLiteral("@Qt_Colete"), ParamType::Text},
        {QStringLiteral("@Nr_Celular"), ParamType::Text}, {QStringLiteral("@Cd_Estado_Civil"), ParamType::Integer},
        {QStringLiteral("@Veiculoplaca"), ParamType::Text}, {QStringLiteral("@Id_Categoria"), ParamType::Integer},
        {QStringLiteral("@Id_Veiculomodelo"), ParamType::Integer}, {QStringLiteral("@Id_veiculocor"), ParamType::Integer},
        {QStringLiteral("@Id_veiculoConservacao"), ParamType::Integer}, {QStringLiteral("@Id_veiculo_Documentacao"), ParamType::Integer},
        {QStringLiteral("@Id_Veiculo_Municipio"), ParamType::Integer}, {QStringLiteral("@cd_localnascimento"), ParamType::Integer},
        {QStringLiteral("@Nr_CPF"), ParamType::Text}, {QStringLiteral("@Ds_Identidade"), ParamType::Text},
        {QStringLiteral("@Ds_Orgao_Emissor_RG"), ParamType::Text}, {QStringLiteral("@Rg_dataexpedicao"), ParamType::Date},
        {QStringLiteral("@VEICULO_ANO"), ParamType::Text},
        // Last and optional: whether the rider takes deliveries (1) or not (0); not sent, a new
        // rider takes none and a rider already there keeps what he had.
        {QStringLiteral("@Fl_Servico_Entrega"), ParamType::Integer}};
    for (ProcParam& p : cad)
        if (p.type == ParamType::Text) p.maxLength = Schema::textLength(QStringLiteral("tb_motoqueiro"), p.name.mid(1));
    r.add({QStringLiteral("proc_cad_motoqueiro"), cad, [cad](Database& db, const ProcArgs& a) {
               const QString proc = QStringLiteral("proc_cad_motoqueiro");
               const qlonglong moto = requireInteger(a, QStringLiteral("Nr_Matricula"), proc);
               if (moto < 1) throw EDatabaseError(QStringLiteral("%1: número de matrícula inválido (%2)").arg(proc).arg(moto));
               if (a.text(QStringLiteral("Nm_Motoqueiro")).trimmed().isEmpty())
                   throw EDatabaseError(QStringLiteral("%1: informe o nome do motoqueiro").arg(proc));
               const Money limite = amount(a, QStringLiteral("Vl_Limite_Debito"), proc);
               const QVariant entrega = a.value(QStringLiteral("Fl_Servico_Entrega"));
               if (!entrega.isNull() && entrega.toLongLong() != 0 && entrega.toLongLong() != 1)
                   throw EDatabaseError(QStringLiteral("%1: o serviço de entrega deve ser 0 ou 1").arg(proc));
               // Column names are the parameter names; the operator goes to cd_usuario (0: nobody).
               QStringList cols;
               SqlParams p;
               for (int i = 0; i < cad.size(); ++i) {
                   const QString col = cad[i].name.mid(1).toLower();
                   if (col == u"fl_servico_entrega" && entrega.isNull()) continue;
                   cols << col;
                   QVariant v = a.at(i);
                   if (col == u"cd_usuario") v = idOrNull(a, QStringLiteral("Cd_Usuario"));
                   if (col == u"vl_limite_debito") v = money(limite);
                   p.set(col, v);
               }
               auto registered = [&] {
                   return !db.query(QStringLiteral("SELECT nr_matricula FROM tb_motoqueiro WHERE nr_matricula = :m {{FOR_UPDATE}}"),
                                    {{"m", moto}}).rows.isEmpty();
               };
               bool exists = registered();
               // A new number saved at two desks at once: on PostgreSQL the second save waits for
               // the first and then updates the rider it stored, as it would one save later (SQLite
               // writers are serialised already).
               if (!exists && db.engine() == Engine::Postgres) {
                   db.query(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(:k AS INTEGER), CAST(:m AS INTEGER))"), {{"k", kNovoMotoqueiroLock}, {"m", moto}});
                   exists = registered();
               }
               if (exists) {
                   QStringList sets;
                   for (const QString& c : cols) if (c != u"nr_matricula") sets << c + QStringLiteral(" = :") + c;
                   db.exec(QStringLiteral("UPDATE tb_motoqueiro SET %1 WHERE nr_matricula = :nr_matricula").arg(sets.join(u", ")), p);
               } else {
                   QStringList ph;
                   for (const QString& c : cols) ph << u':' + c;
                   db.exec(QStringLiteral("INSERT INTO tb_motoqueiro (%1, dt_cadastro) VALUES (%2, {{NOW()}})")
                               .arg(cols.join(u", "), ph.join(u", ")), p);
               }
               ResultSet rs;
               rs.columns << QStringLiteral("nr_matricula");
               rs.rows << QVariantList{moto};
               return rs;
           }});

    // A manual credit or debit (movement type as sent, 7) on one rider's account, riders who left
    // included (debts are settled after leaving). A negative amount is refused.
    r.add({QStringLiteral("proc_lancadebito_motoqueiro"),
           {{QStringLiteral("@moto"), ParamType::Integer}, {QStringLiteral("@flcredito"), ParamType::Text},
            {QStringLiteral("@vl_movimento"), ParamType::Money}, {QStringLiteral("@tpLancamento"), ParamType::Integer},
            {QStringLiteral("@usuario"), ParamType::Integer}},
           [](Database& db, const ProcArgs& a) {
               const QString proc = QStringLiteral("proc_lancadebito_motoqueiro");
               const qint64 moto = requireInteger(a, QStringLiteral("moto"), proc);
               const int credito = creditFlag(a, QStringLiteral("flcredito"), proc);
               const Money valor = amount(a, QStringLiteral("vl_movimento"), proc);
               const qint64 tipo = requireInteger(a, QStringLiteral("tpLancamento"), proc);
               requireRider(db, moto, proc);
               return insertMovement(db, moto, QVariant(), credito, valor, tipo, idOrNull(a, QStringLiteral("usuario")));
           }});

    // The monthly fee: one movement of the amount for every active rider. Answers how many.
    r.add({QStringLiteral("PROC_LANCA_DEBITO_TODOS"),
           {{QStringLiteral("@PBitCredito"), ParamType::Text}, {QStringLiteral("@PDecMovimento"), ParamType::Money},
            {QStringLiteral("@PSntTipoMovimento"), ParamType::Integer}, {QStringLiteral("@PIndUsuario"), ParamType::Integer}},
           [](Database& db, const ProcArgs& a) {
               const QString proc = QStringLiteral("PROC_LANCA_DEBITO_TODOS");
               const int credito = creditFlag(a, QStringLiteral("PBitCredito"), proc);
               const Money valor = amount(a, QStringLiteral("PDecMovimento"), proc);
               const qint64 tipo = requireInteger(a, QStringLiteral("PSntTipoMovimento"), proc);
               const int n = db.exec(QStringLiteral(
                   "INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, id_usuario, dt_movimento) "
                   "SELECT nr_matricula, NULL, :c, :v, :t, :u, {{NOW()}} FROM tb_motoqueiro WHERE dt_saida IS NULL"),
                   {{"c", credito}, {"v", money(valor)}, {"t", qlonglong(tipo)}, {"u", idOrNull(a, QStringLiteral("PIndUsuario"))}});
               ResultSet rs;
               rs.columns << QStringLiteral("total");
               rs.rows << QVariantList{n};
               return rs;
           }});

    // After the monthly fee: the fee becomes every active rider's limit step, so the next limit
    // (limit + step) that a rental with no rental value applies covers it.
    r.add({QStringLiteral("proc_atualizatodoslimites"), {{QStringLiteral("@limite"), ParamType::Money}},
           [](Database& db, const ProcArgs& a) {
               const Money passo = amount(a, QStringLiteral("limite"), QStringLiteral("proc_atualizatodoslimites"));
               const int n = db.exec(QStringLiteral("UPDATE tb_motoqueiro SET vl_atualiza_limite_debito = :v WHERE dt_saida IS NULL"),
                                     {{"v", money(passo)}});
               ResultSet rs;
               rs.columns << QStringLiteral("total");
               rs.rows << QVariantList{n};
               return rs;
           }});

    // Sets one rider's debit limit (whole reais).
    r.add({QStringLiteral("proc_atualiza_limite_debito"),
           {{QStringLiteral("@valor"), ParamType::Money}, {QStringLiteral("@matricula"), ParamType::Integer}},
           [](Database& db, const ProcArgs& a) {
               const QString proc = QStringLiteral("proc_atualiza_limite_debito");
               const Money limite = amount(a, QStringLiteral("valor"), proc);
               const qint64 moto = requireInteger(a, QStringLiteral("matricula"), proc);
               requireRider(db, moto, proc);
               db.exec(QStringLiteral("UPDATE tb_motoqueiro SET vl_limite_debito = :v WHERE nr_matricula = :m"),
                       {{"v", money(limite)}, {"m", qlonglong(moto)}});
               return ResultSet();
           }});

    // Blocks a rider: the exit date (kept when the rider had left already) and the reason.
    r.add({QStringLiteral("proc_bloqueia_motoqueiro"),
           {{QStringLiteral("@saida"), ParamType::Text, Schema::textLength(QStringLiteral("tb_motoqueiro"), QStringLiteral("ds_saida"))},
            {QStringLiteral("@moto"), ParamType::Integer}},
           [](Database& db, const ProcArgs& a) {
               const QString proc = QStringLiteral("proc_bloqueia_motoqueiro");
               const qint64 moto = requireInteger(a, QStringLiteral("moto"), proc);
               requireRider(db, moto, proc);
               db.exec(QStringLiteral("UPDATE tb_motoqueiro SET dt_saida = COALESCE(dt_saida, {{NOW()}}), ds_saida = :s "
                                      "WHERE nr_matricula = :m"),
                       {{"s", a.text(QStringLiteral("saida"))}, {"m", qlonglong(moto)}});
               return ResultSet();
           }});
}

} // namespace

void registerRentalProcedures(ProcedureRegistry& r) {
    registerLookups(r);
    registerRental(r);
    registerStatements(r);
    registerRiders(r);
}
