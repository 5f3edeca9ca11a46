// Statistics, histories and administration: what the management screens and their reports read,
// and the database backup.
//
// Periods arrive as date-time texts and are parsed strictly (ParamType::DateTime); an empty
// period (NULL, as while the data modules load) selects nothing. Results that screens show in
// grids without declared fields carry their amounts as Money values, so those grids show money
// rather than cents; results read through declared fields carry cents, as everywhere else.
#include "database/config.h"
#include "database/procedures.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QVariant longValue(qint64 v) { return QVariant::fromValue<qlonglong>(v); }

// Gives the columns the names the screens read them by (PostgreSQL folds unquoted aliases).
ResultSet named(ResultSet rs, const QStringList& names) {
    Q_ASSERT(rs.columns.size() == names.size());
    rs.columns = names;
    return rs;
}

// Turns stored cents into Money values in the given columns.
ResultSet withMoney(ResultSet rs, const QStringList& columns) {
    for (const QString& c : columns) {
        const int i = rs.columnIndex(c);
        if (i < 0) continue;
        for (QVariantList& row : rs.rows)
            if (!row[i].isNull()) row[i] = QVariant::fromValue(dbvalue::toMoney(row[i]));
    }
    return rs;
}

SqlParams period(const ProcArgs& a, const QString& first, const QString& last) {
    return {{QStringLiteral("ini"), a.value(first)}, {QStringLiteral("fim"), a.value(last)}};
}

QList<ProcParam> periodParams(const QString& first, const QString& last) {
    return {{first, ParamType::DateTime}, {last, ParamType::DateTime}};
}

QString monthName(int month) {
    static const QStringList names = {
        QStringLiteral("JANEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"), QStringLiteral("ABRIL"),
        QStringLiteral("MAIO"), QStringLiteral("JUNHO"), QStringLiteral("JULHO"), QStringLiteral("AGOSTO"),
        QStringLiteral("SETEMBRO"), QStringLiteral("OUTUBRO"), QStringLiteral("NOVEMBRO"), QStringLiteral("DEZEMBRO")};
    return names.value(month - 1);
}

// Where a backup goes when no file is named: the [backup] folder of the settings, by default a
// "backup" folder beside the database file; the name carries the date and time to the millisecond.
QString defaultBackupFile(const QString& databasePath) {
    const QFileInfo dbFile(databasePath);
    const QString folder = Config::value(QStringLiteral("backup"), QStringLiteral("folder"),
                                         dbFile.absolutePath() + QStringLiteral("/backup")).toString();
    if (!QDir().mkpath(folder))
        throw EDatabaseError(QStringLiteral("pri_backup_database: não foi possível criar a pasta de backup %1").arg(folder));
    const QString stem = QDir(folder).filePath(dbFile.completeBaseName() + u'-' +
                                               QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")));
    QString file = stem + QStringLiteral(".db");
    auto taken = [](const QString& f) { const QFileInfo fi(f); return fi.exists() || fi.isSymLink(); };
    for (int n = 2; taken(file); ++n) file = stem + QStringLiteral("-%1.db").arg(n);
    return file;
}

void checkBackupFile(const QString& target, const QString& databasePath) {
    const QFileInfo fi(target);
    if (!QDir::isAbsolutePath(target) || fi.fileName().isEmpty())
        throw EDatabaseError(QStringLiteral("pri_backup_database: informe o caminho completo do arquivo de backup."));
    if (!fi.absoluteDir().exists())
        throw EDatabaseError(QStringLiteral("pri_backup_database: a pasta %1 não existe.").arg(fi.absolutePath()));
    if (fi.absoluteFilePath() == QFileInfo(databasePath).absoluteFilePath())
        throw EDatabaseError(QStringLiteral("pri_backup_database: o backup não pode ser gravado sobre o próprio banco de dados."));
}

// Creates the backup file, empty and readable by its owner only, where nothing at all is yet: a
// file, a folder or a symbolic link (even one pointing nowhere) is refused, never followed.
void createBackupFile(const QString& target) {
    const int fd = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    if (errno == EEXIST)
        throw EDatabaseError(QStringLiteral("pri_backup_database: o arquivo %1 já existe; o backup não o substitui.").arg(target));
    throw EDatabaseError(QStringLiteral("pri_backup_database: não foi possível criar o arquivo %1: %2")
                             .arg(target, QString::fromLocal8Bit(std::strerror(errno))));
}

} // namespace

void registerReportProcedures(ProcedureRegistry& r) {
    // Rides per day of a month: the days that had rides, with their count and a status after the
    // screen's thresholds (below 150 BAIXO, above 250 ALTO, otherwise NORMAL).
    r.add({QStringLiteral("proc_Conta_pedido"),
           {{QStringLiteral("mes"), ParamType::Integer}, {QStringLiteral("ano"), ParamType::Integer}},
           [](Database& db, const ProcArgs& a) -> ResultSet {
               ResultSet out;
               out.columns = QStringList{QStringLiteral("dia"), QStringLiteral("total"), QStringLiteral("status")};
               const QDate first(int(a.integer(QStringLiteral("ano"))), int(a.integer(QStringLiteral("mes"))), 1);
               if (a.isNull(QStringLiteral("mes")) || a.isNull(QStringLiteral("ano")) || !first.isValid()) return out;
               const ResultSet rs = db.query(QStringLiteral(
                   "SELECT {{DAY(datacad)}} AS dia, COUNT(*) AS total FROM pedido "
                   "WHERE datacad >= :ini AND datacad < :fim GROUP BY {{DAY(datacad)}} ORDER BY 1"),
                   {{QStringLiteral("ini"), QDateTime(first, QTime(0, 0))},
                    {QStringLiteral("fim"), QDateTime(first.addMonths(1), QTime(0, 0))}});
               for (const QVariantList& row : rs.rows) {
                   const qint64 total = row.value(1).toLongLong();
                   const QString status = total < 150 ? QStringLiteral("BAIXO") : total > 250 ? QStringLiteral("ALTO") : QStringLiteral("NORMAL");
                   out.rows << QVariantList{longValue(row.value(0).toLongLong()), longValue(total), status};
               }
               return out;
           }});

    // Takings per month of a year, all twelve months: lancamentos is the number of radio rentals
    // of the month, receita the money taken in (the cash entries), Status compares the month
    // with the year's average over the months that took money.
    r.add({QStringLiteral("proc_rel_Caixa_Anual"), {{QStringLiteral("ano"), ParamType::Integer}},
           [](Database& db, const ProcArgs& a) -> ResultSet {
               ResultSet out;
               out.columns = QStringList{QStringLiteral("mesId"), QStringLiteral("lancamentos"), QStringLiteral("receita"),
                                         QStringLiteral("Mes"), QStringLiteral("Status")};
               const QDate first(int(a.integer(QStringLiteral("ano"))), 1, 1);
               if (a.isNull(QStringLiteral("ano")) || !first.isValid()) return out;
               const SqlParams year{{QStringLiteral("ini"), QDateTime(first, QTime(0, 0))},
                                    {QStringLiteral("fim"), QDateTime(first.addYears(1), QTime(0, 0))}};
               const ResultSet money = db.query(QStringLiteral(
                   "SELECT {{MONTH(m.dt_lancamento)}}, CAST(SUM(m.vl_lancamento) AS BIGINT) FROM tb_movimento_caixa m "
                   "JOIN tb_tipo_lancamento t ON t.id_tipo_lancamento = m.id_tipo_lancamento "
                   "WHERE t.fl_receita = 1 AND m.dt_lancamento >= :ini AND m.dt_lancamento < :fim "
                   "GROUP BY {{MONTH(m.dt_lancamento)}}"), year);
               const ResultSet rentals = db.query(QStringLiteral(
                   "SELECT {{MONTH(dt_locacao)}}, COUNT(*) FROM tb_locacao_radio "
                   "WHERE dt_locacao >= :ini AND dt_locacao < :fim GROUP BY {{MONTH(dt_locacao)}}"), year);
               QMap<int, Money> takings;
               QMap<int, qint64> count;
               for (const QVariantList& row : money.rows) takings[row.value(0).toInt()] = dbvalue::toMoney(row.value(1));
               for (const QVariantList& row : rentals.rows) count[row.value(0).toInt()] = row.value(1).toLongLong();
               Money total;
               qint64 months = 0;
               for (auto it = takings.cbegin(); it != takings.cend(); ++it)
                   if (!it.value().isZero()) { total += it.value(); ++months; }
               for (int m = 1; m <= 12; ++m) {
                   const Money month = takings.value(m);
                   QString status;
                   if (month.isZero()) status = QStringLiteral("SEM MOVIMENTO");
                   else if ((month * months) > total) status = QStringLiteral("ACIMA DA MEDIA");
                   else if ((month * months) < total) status = QStringLiteral("ABAIXO DA MEDIA");
                   else status = QStringLiteral("NA MEDIA");
                   out.rows << QVariantList{longValue(m), longValue(count.value(m)), longValue(month.cents()), monthName(m), status};
               }
               return out;
           }});

    // The orders of a period, oldest first, as the order follow-up shows them: pick-up address,
    // destination neighbourhood, value in cents, the caller's telephone category.
    r.add({QStringLiteral("proc_consulta_Pedido"), periodParams(QStringLiteral("dataI"), QStringLiteral("dataF")),
           [](Database& db, const ProcArgs& a) {
               return named(db.query(QStringLiteral(
                   "SELECT ID_PEDIDO, TELEFONE, SOLICITANTE, Endereco, ANTIGA, BAIRRO, TRAJETO, VALOR, CATEGORIA_TELEFONE, "
                   "       USUARIO, OBS, ID_MOTOQUEIRO, Data, id_categoria "
                   "FROM VW_Consulta_Pedido WHERE Data >= :ini AND Data <= :fim ORDER BY Data, ID_PEDIDO"),
                   period(a, QStringLiteral("dataI"), QStringLiteral("dataF"))),
                   {QStringLiteral("ID_PEDIDO"), QStringLiteral("TELEFONE"), QStringLiteral("SOLICITANTE"), QStringLiteral("ENDEREÇO"),
                    QStringLiteral("ANTIGA"), QStringLiteral("BAIRRO"), QStringLiteral("TRAJETO"), QStringLiteral("VALOR"),
                    QStringLiteral("CATEGORIA_TELEFONE"), QStringLiteral("USUARIO"), QStringLiteral("OBS"),
                    QStringLiteral("ID_MOTOQUEIRO"), QStringLiteral("DAtacad"), QStringLiteral("ID_CATEGORIA")});
           }});

    // Calls per neighbourhood of the caller (the order's origin), most calls first.
    r.add({QStringLiteral("PROC_CHAMAS_BAIRRO"), periodParams(QStringLiteral("DATAINICIO"), QStringLiteral("DATAFIM")),
           [](Database& db, const ProcArgs& a) {
               return named(db.query(QStringLiteral(
                   "SELECT b.bairro, COUNT(*) FROM pedido p LEFT JOIN bairro b ON b.id_bairro = p.id_bairro "
                   "WHERE p.datacad >= :ini AND p.datacad <= :fim GROUP BY b.id_bairro, b.bairro ORDER BY 2 DESC, 1"),
                   period(a, QStringLiteral("DATAINICIO"), QStringLiteral("DATAFIM"))),
                   {QStringLiteral("BAIRRO"), QStringLiteral("CHAMADAS")});
           }});

    // Rides per rider, with the value of the rides. The order holds the rider number as typed
    // ("42", "0042"): one rider is one line, under the four-digit number ("0042"); a text that is
    // no number is a line of its own.
    r.add({QStringLiteral("PRS_REL_MOTOQUEIRO"), periodParams(QStringLiteral("datainicial"), QStringLiteral("dataFinal")),
           [](Database& db, const ProcArgs& a) {
               return withMoney(named(db.query(QStringLiteral(
                   "SELECT x.moto, MIN(m.nm_motoqueiro), COUNT(*), CAST(SUM(x.valor) AS BIGINT) FROM ("
                   "SELECT CASE WHEN y.n IS NULL THEN y.t ELSE {{MATRICULA_TEXT(y.n)}} END AS moto, y.n AS n, y.valor AS valor FROM ("
                   "SELECT {{DIGITS_INT(p.id_motoqueiro)}} AS n, p.id_motoqueiro AS t, p.valor AS valor FROM pedido p "
                   "WHERE p.datacad >= :ini AND p.datacad <= :fim) y) x "
                   "LEFT JOIN tb_motoqueiro m ON m.nr_matricula = x.n GROUP BY x.moto ORDER BY 3 DESC, 1"),
                   period(a, QStringLiteral("datainicial"), QStringLiteral("dataFinal"))),
                   {QStringLiteral("MOTO"), QStringLiteral("MOTOQUEIRO"), QStringLiteral("CORRIDAS"), QStringLiteral("VALOR")}),
                   {QStringLiteral("VALOR")});
           }});

    // Rides per pick-up street, with the street's neighbourhood.
    r.add({QStringLiteral("PRS_REL_LOGRADOURO"), periodParams(QStringLiteral("DataInicial"), QStringLiteral("dataFim")),
           [](Database& db, const ProcArgs& a) {
               return named(db.query(QStringLiteral(
                   "SELECT l.logradouro, l.nome_logradouro, b.bairro, COUNT(*) FROM pedido p "
                   "LEFT JOIN logradouro l ON l.id_logradouro = p.id_logradouro LEFT JOIN bairro b ON b.id_bairro = l.id_bairro "
                   "WHERE p.datacad >= :ini AND p.datacad <= :fim "
                   "GROUP BY l.id_logradouro, l.logradouro, l.nome_logradouro, b.bairro ORDER BY 4 DESC, 2"),
                   period(a, QStringLiteral("DataInicial"), QStringLiteral("dataFim"))),
                   {QStringLiteral("TIPO"), QStringLiteral("LOGRADOURO"), QStringLiteral("BAIRRO"), QStringLiteral("CORRIDAS")});
           }});

    // Rides per sector of the caller's neighbourhood, with their value.
    r.add({QStringLiteral("PRC_CORRIDA_SETOR"), periodParams(QStringLiteral("datainicial"), QStringLiteral("DataFim")),
           [](Database& db, const ProcArgs& a) {
               return withMoney(named(db.query(QStringLiteral(
                   "SELECT b.setor, COUNT(*), CAST(SUM(p.valor) AS BIGINT) FROM pedido p LEFT JOIN bairro b ON b.id_bairro = p.id_bairro "
                   "WHERE p.datacad >= :ini AND p.datacad <= :fim GROUP BY b.setor ORDER BY 2 DESC, 1"),
                   period(a, QStringLiteral("datainicial"), QStringLiteral("DataFim"))),
                   {QStringLiteral("SETOR"), QStringLiteral("CORRIDAS"), QStringLiteral("VALOR")}),
                   {QStringLiteral("VALOR")});
           }});

    // Calls per telephone category of the caller.
    r.add({QStringLiteral("PRS_REL_CATEGORIA_TELEFONE"), periodParams(QStringLiteral("datainicial"), QStringLiteral("datafim")),
           [](Database& db, const ProcArgs& a) {
               return named(db.query(QStringLiteral(
                   "SELECT ct.Categoria_telefone, COUNT(*) FROM pedido p "
                   "LEFT JOIN categoria_telefone ct ON ct.id_categoria = p.id_categoria "
                   "WHERE p.datacad >= :ini AND p.datacad <= :fim GROUP BY ct.id_categoria, ct.Categoria_telefone ORDER BY 2 DESC, 1"),
                   period(a, QStringLiteral("datainicial"), QStringLiteral("datafim"))),
                   {QStringLiteral("CATEGORIA_TELEFONE"), QStringLiteral("CHAMADAS")});
           }});

    // Calls from public telephones (category 4), per telephone, with the last call.
    r.add({QStringLiteral("PROC_RELTELEFONE_PUBLICO"), periodParams(QStringLiteral("DATAINICIO"), QStringLiteral("DATAFIM")),
           [](Database& db, const ProcArgs& a) {
               return named(db.query(QStringLiteral(
                   "SELECT p.telefone, COUNT(*), MAX(p.datacad) FROM pedido p "
                   "WHERE p.id_categoria = 4 AND p.datacad >= :ini AND p.datacad <= :fim GROUP BY p.telefone ORDER BY 2 DESC, 1"),
                   period(a, QStringLiteral("DATAINICIO"), QStringLiteral("DATAFIM"))),
                   {QStringLiteral("TELEFONE"), QStringLiteral("CHAMADAS"), QStringLiteral("ULTIMA_CHAMADA")});
           }});

    // Rides per registered customer (telephone found in the customer register), with their value.
    r.add({QStringLiteral("PRS_REL_CLIENTE_PEDIDO"), periodParams(QStringLiteral("DATAINICO"), QStringLiteral("DATAFIM")),
           [](Database& db, const ProcArgs& a) {
               return withMoney(named(db.query(QStringLiteral(
                   "SELECT p.telefone, (SELECT MIN(c.nome) FROM cliente c WHERE c.telefone = p.telefone), COUNT(*), "
                   "       CAST(SUM(p.valor) AS BIGINT) FROM pedido p "
                   "WHERE p.datacad >= :ini AND p.datacad <= :fim "
                   "  AND EXISTS (SELECT 1 FROM cliente c2 WHERE c2.telefone = p.telefone) "
                   "GROUP BY p.telefone ORDER BY 3 DESC, 1"),
                   period(a, QStringLiteral("DATAINICO"), QStringLiteral("DATAFIM"))),
                   {QStringLiteral("TELEFONE"), QStringLiteral("CLIENTE"), QStringLiteral("CORRIDAS"), QStringLiteral("VALOR")}),
                   {QStringLiteral("VALOR")});
           }});

    // Calls taken per operator.
    r.add({QStringLiteral("PROC_CHAMADAS_USUARIO"), periodParams(QStringLiteral("DATAINICIO"), QStringLiteral("DATAFIM")),
           [](Database& db, const ProcArgs& a) {
               return named(db.query(QStringLiteral(
                   "SELECT u.usuario, u.Nm_usuario, COUNT(*) FROM pedido p LEFT JOIN usuario u ON u.id_usuario = p.id_usuario "
                   "WHERE p.datacad >= :ini AND p.datacad <= :fim GROUP BY u.id_usuario, u.usuario, u.Nm_usuario ORDER BY 3 DESC, 1"),
                   period(a, QStringLiteral("DATAINICIO"), QStringLiteral("DATAFIM"))),
                   {QStringLiteral("ATENDENTE"), QStringLiteral("NOME"), QStringLiteral("CHAMADAS")});
           }});

    // Statement of daily fees received, per rider who rented or paid in the period: the rentals
    // taken, the money the rider paid into the register (rental, return and petty receipts) and
    // the situation of the rider's account today (EM DIA with a balance of 0 or more, else EM DEBITO).
    r.add({QStringLiteral("Prc_Extrato_Motoqueiro"), periodParams(QStringLiteral("dataInicio"), QStringLiteral("datafim")),
           [](Database& db, const ProcArgs& a) -> ResultSet {
               ResultSet out;
               out.columns = QStringList{QStringLiteral("nr_matricula"), QStringLiteral("locaçoes"), QStringLiteral("Recebimentos"),
                                         QStringLiteral("Situacao")};
               const SqlParams p = period(a, QStringLiteral("dataInicio"), QStringLiteral("datafim"));
               const ResultSet rentals = db.query(QStringLiteral(
                   "SELECT nr_matricula, COUNT(*) FROM tb_locacao_radio WHERE dt_locacao >= :ini AND dt_locacao <= :fim "
                   "GROUP BY nr_matricula"), p);
               const ResultSet paid = db.query(QStringLiteral(
                   "SELECT nr_matricula, CAST(SUM(vl_lancamento) AS BIGINT) FROM tb_movimento_caixa "
                   "WHERE id_tipo_lancamento IN (1, 2, 3) AND nr_matricula IS NOT NULL "
                   "  AND dt_lancamento >= :ini AND dt_lancamento <= :fim GROUP BY nr_matricula"), p);
               QMap<qint64, std::pair<qint64, Money>> riders;
               for (const QVariantList& row : rentals.rows) riders[row.value(0).toLongLong()].first = row.value(1).toLongLong();
               for (const QVariantList& row : paid.rows) riders[row.value(0).toLongLong()].second = dbvalue::toMoney(row.value(1));
               if (riders.isEmpty()) return out;
               // Today's balances, as the database keeps them (a rider without a row has 0).
               const ResultSet balances = db.query(QStringLiteral("SELECT nr_matricula, vl_saldo FROM tb_saldo_motoqueiro"));
               QMap<qint64, Money> balance;
               for (const QVariantList& row : balances.rows) balance[row.value(0).toLongLong()] = dbvalue::toMoney(row.value(1));
               for (auto it = riders.cbegin(); it != riders.cend(); ++it) {
                   const QString situacao = balance.value(it.key()) < Money() ? QStringLiteral("EM DEBITO") : QStringLiteral("EM DIA");
                   out.rows << QVariantList{longValue(it.key()), longValue(it.value().first), longValue(it.value().second.cents()), situacao};
               }
               return out;
           }});

    // Rentals per shift window of the rental time (DIA 07:00 to 18:59, NOITE otherwise), with
    // the rental values charged and the payments taken at the rental.
    r.add({QStringLiteral("PRS_LOCACAO_TURNO"), periodParams(QStringLiteral("dataInicio"), QStringLiteral("datafim")),
           [](Database& db, const ProcArgs& a) {
               return withMoney(named(db.query(QStringLiteral(
                   "SELECT CASE WHEN {{HOUR(dt_locacao)}} BETWEEN 7 AND 18 THEN 'DIA' ELSE 'NOITE' END AS turno, COUNT(*), "
                   "       CAST(SUM(valor_locacao) AS BIGINT), CAST(SUM(pg_retirada) AS BIGINT) FROM tb_locacao_radio "
                   "WHERE dt_locacao >= :ini AND dt_locacao <= :fim "
                   "GROUP BY CASE WHEN {{HOUR(dt_locacao)}} BETWEEN 7 AND 18 THEN 'DIA' ELSE 'NOITE' END ORDER BY 1"),
                   period(a, QStringLiteral("dataInicio"), QStringLiteral("datafim"))),
                   {QStringLiteral("TURNO"), QStringLiteral("LOCACOES"), QStringLiteral("VALOR_LOCACOES"), QStringLiteral("PAGO_NA_RETIRADA")}),
                   {QStringLiteral("VALOR_LOCACOES"), QStringLiteral("PAGO_NA_RETIRADA")});
           }});

    // Riders who left the firm in the period (blocked), with the reason.
    r.add({QStringLiteral("proc_saida_motoqueiro"), periodParams(QStringLiteral("datainicio"), QStringLiteral("Datafim")),
           [](Database& db, const ProcArgs& a) {
               return named(db.query(QStringLiteral(
                   "SELECT nr_matricula, nm_motoqueiro, dt_cadastro, dt_saida, ds_saida FROM tb_motoqueiro "
                   "WHERE dt_saida >= :ini AND dt_saida <= :fim ORDER BY dt_saida, nr_matricula"),
                   period(a, QStringLiteral("datainicio"), QStringLiteral("Datafim"))),
                   {QStringLiteral("NR_MATRICULA"), QStringLiteral("NM_MOTOQUEIRO"), QStringLiteral("DT_CADASTRO"),
                    QStringLiteral("DT_SAIDA"), QStringLiteral("MOTIVO")});
           }});

    // Active riders of a shift (tb_Turno id) who hold no radio now; 0 (no shift chosen) lists none.
    r.add({QStringLiteral("PRC_MOTOQUEIRO_AUSENTE"), {{QStringLiteral("turno"), ParamType::Integer}},
           [](Database& db, const ProcArgs& a) {
               return named(db.query(QStringLiteral(
                   "SELECT m.nr_matricula, m.nm_motoqueiro, t.ds_turno FROM tb_motoqueiro m "
                   "LEFT JOIN tb_Turno t ON t.id_turno = m.cd_turno "
                   "WHERE m.dt_saida IS NULL AND m.cd_turno = :turno AND NOT EXISTS "
                   "  (SELECT 1 FROM tb_locacao_radio l WHERE l.nr_matricula = m.nr_matricula AND l.dt_devolucao IS NULL) "
                   "ORDER BY m.nr_matricula"), {{QStringLiteral("turno"), a.value(QStringLiteral("turno"))}}),
                   {QStringLiteral("Nr_Matricula"), QStringLiteral("Nm_Motoqueiro"), QStringLiteral("TURNO")});
           }});

    // Active riders of a shift named by its text, blanks and case aside ("NOITE " is NOITE).
    r.add({QStringLiteral("PRS_MOTOQUEIRO_TURNO"), {{QStringLiteral("Turno"), ParamType::Text}},
           [](Database& db, const ProcArgs& a) {
               return named(db.query(QStringLiteral(
                   "SELECT m.nr_matricula, m.nm_motoqueiro, t.ds_turno FROM tb_motoqueiro m "
                   "JOIN tb_Turno t ON t.id_turno = m.cd_turno "
                   "WHERE m.dt_saida IS NULL AND UPPER(TRIM(t.ds_turno)) = UPPER(TRIM(:turno)) ORDER BY m.nr_matricula"),
                   {{QStringLiteral("turno"), a.value(QStringLiteral("Turno"))}}),
                   {QStringLiteral("NR_MATRICULA"), QStringLiteral("NM_MOTOQUEIRO"), QStringLiteral("TURNO")});
           }});

    // The rentals taken in a period, oldest first.
    r.add({QStringLiteral("proc_DIA_TRABALHADO"), periodParams(QStringLiteral("datai"), QStringLiteral("dataF")),
           [](Database& db, const ProcArgs& a) {
               return named(db.query(QStringLiteral(
                   "SELECT l.id_locacao, l.cd_radio, r.NR_SERIAL, l.nr_matricula, m.nm_motoqueiro, l.dt_locacao, l.dt_devolucao "
                   "FROM tb_locacao_radio l LEFT JOIN tb_radio r ON r.cd_radio = l.cd_radio "
                   "LEFT JOIN tb_motoqueiro m ON m.nr_matricula = l.nr_matricula "
                   "WHERE l.dt_locacao >= :ini AND l.dt_locacao <= :fim ORDER BY l.dt_locacao, l.id_locacao"),
                   period(a, QStringLiteral("datai"), QStringLiteral("dataF"))),
                   {QStringLiteral("id_locacao"), QStringLiteral("cd_radio"), QStringLiteral("nr_serial"), QStringLiteral("nr_matricula"),
                    QStringLiteral("nm_motoqueiro"), QStringLiteral("dt_locacao"), QStringLiteral("dt_devolucao")});
           }});

    // A rider's rentals taken in a period with the payments at rental and return (0 while the
    // radio is still out, so the payments add up over every row).
    r.add({QStringLiteral("PROC_MOVIMENTO_LOCACAO_MOTOQUEIRO"),
           {{QStringLiteral("aMoto"), ParamType::Integer}, {QStringLiteral("adataI"), ParamType::DateTime},
            {QStringLiteral("adataf"), ParamType::DateTime}},
           [](Database& db, const ProcArgs& a) {
               SqlParams p = period(a, QStringLiteral("adataI"), QStringLiteral("adataf"));
               p.set(QStringLiteral("moto"), a.value(QStringLiteral("aMoto")));
               return named(db.query(QStringLiteral(
                   "SELECT l.id_locacao, l.cd_radio, l.nr_matricula, l.dt_locacao, l.pg_retirada, ur.usuario, "
                   "       l.dt_devolucao, COALESCE(l.pg_devolucao, 0), ud.usuario "
                   "FROM tb_locacao_radio l LEFT JOIN usuario ur ON ur.id_usuario = l.id_usuario_retirada "
                   "LEFT JOIN usuario ud ON ud.id_usuario = l.id_usuario_devolucao "
                   "WHERE l.nr_matricula = :moto AND l.dt_locacao >= :ini AND l.dt_locacao <= :fim "
                   "ORDER BY l.dt_locacao, l.id_locacao"), p),
                   {QStringLiteral("ID_LOCACAO"), QStringLiteral("CD_RADIO"), QStringLiteral("NR_MATRICULA"), QStringLiteral("RETIRADA"),
                    QStringLiteral("PG_RETIRADA"), QStringLiteral("USUARIOR"), QStringLiteral("DEVOLUCAO"),
                    QStringLiteral("PG_DEVOLUCAO"), QStringLiteral("USUARIOD")});
           }});

    // A radio's rentals, newest first, with the operators who handed it out and took it back.
    r.add({QStringLiteral("PRS_LOCACAO_RADIO_ITEM"), {{QStringLiteral("aRadio"), ParamType::Integer}},
           [](Database& db, const ProcArgs& a) {
               return named(db.query(QStringLiteral(
                   "SELECT l.cd_radio, l.nr_matricula, l.dt_locacao, ur.usuario, l.dt_devolucao, ud.usuario "
                   "FROM tb_locacao_radio l LEFT JOIN usuario ur ON ur.id_usuario = l.id_usuario_retirada "
                   "LEFT JOIN usuario ud ON ud.id_usuario = l.id_usuario_devolucao "
                   "WHERE l.cd_radio = :radio ORDER BY l.dt_locacao DESC, l.id_locacao DESC"),
                   {{QStringLiteral("radio"), a.value(QStringLiteral("aRadio"))}}),
                   {QStringLiteral("cd_radio"), QStringLiteral("nr_matricula"), QStringLiteral("dt_locacao"), QStringLiteral("retirado"),
                    QStringLiteral("DT_DEVOLUCAO"), QStringLiteral("Devolvido")});
           }});

    // Radios in service that are not rented out now.
    r.add({QStringLiteral("proc_radio_Ausente"), {},
           [](Database& db, const ProcArgs&) {
               return named(db.query(QStringLiteral(
                   "SELECT r.cd_radio, r.NR_SERIAL, s.ds_status_radio FROM tb_radio r "
                   "LEFT JOIN tb_status_radio s ON s.id_status_radio = r.id_status_radio "
                   "WHERE r.dt_baixa IS NULL AND NOT EXISTS "
                   "  (SELECT 1 FROM tb_locacao_radio l WHERE l.cd_radio = r.cd_radio AND l.dt_devolucao IS NULL) "
                   "ORDER BY r.cd_radio")),
                   {QStringLiteral("CD_RADIO"), QStringLiteral("NR_SERIAL"), QStringLiteral("STATUS")});
           }});

    // Fare categories with the number of routes in each.
    r.add({QStringLiteral("proc_relCategoriaTrajeto"), {},
           [](Database& db, const ProcArgs&) {
               return named(db.query(QStringLiteral(
                   "SELECT cv.id_categoria_valor, cv.valorDia, cv.valorNoite, COUNT(t.id_trajeto) FROM categoria_valor cv "
                   "LEFT JOIN trajeto2009 t ON t.id_categoria_valor = cv.id_categoria_valor "
                   "GROUP BY cv.id_categoria_valor, cv.valorDia, cv.valorNoite ORDER BY cv.id_categoria_valor")),
                   {QStringLiteral("id_categoria_valor"), QStringLiteral("valorDia"), QStringLiteral("valorNoite"), QStringLiteral("total")});
           }});

    // The backup. On SQLite a consistent copy of the database file is written with VACUUM INTO,
    // through a connection of its own (VACUUM cannot run inside the call's transaction), to the
    // file named in @CAMINHO (a full path to a file that does not exist yet) or, without it, to
    // the backup folder. PostgreSQL is backed up by its server's own tools: the call refuses.
    r.add({QStringLiteral("pri_backup_database"), {{QStringLiteral("@CAMINHO"), ParamType::Text}},
           [](Database& db, const ProcArgs& a) -> ResultSet {
               if (db.engine() == Engine::Postgres)
                   throw EDatabaseError(QStringLiteral("O backup do banco de dados PostgreSQL é feito pelo próprio servidor "
                                                       "(pg_dump ou a cópia programada do servidor); o programa não o executa."));
               const QString dbPath = db.settings().path;
               QString target = a.isNull(QStringLiteral("CAMINHO")) ? QString() : a.text(QStringLiteral("CAMINHO")).trimmed();
               if (target.isEmpty()) target = defaultBackupFile(dbPath);
               checkBackupFile(target, dbPath);
               createBackupFile(target);
               try {
                   std::unique_ptr<Database> copy = Database::open(db.settings());
                   copy->exec(QStringLiteral("VACUUM INTO :arquivo"), {{QStringLiteral("arquivo"), QDir::toNativeSeparators(target)}});
               } catch (...) {
                   QFile::remove(target);
                   throw;
               }
               ResultSet out;
               out.columns = QStringList{QStringLiteral("ARQUIVO")};
               out.rows << QVariantList{target};
               return out;
           }});
}
