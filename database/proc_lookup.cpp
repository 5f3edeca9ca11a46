// The procedures of the look-ups, lists and orders: street and city lists, the radios rented now,
// radio partners, the order of the call desk, the order statistics and the employee advances.
// (The rider and radio figures the rental finders read are in proc_rental.cpp.)
#include "database/procedures.h"
#include "database/schema.h"
#include <QDate>

namespace {

using P = ParamType;

// A text parameter stored in a column of pedido: refused when longer than the column.
ProcParam orderText(const char* name, const char* column) {
    return {QLatin1String(name), ParamType::Text, Schema::textLength(QStringLiteral("pedido"), QLatin1String(column))};
}

// An id the screens send as 0 for "nothing chosen": stored as NULL.
QVariant idOrNull(const ProcArgs& a, const QString& name) {
    const QVariant v = a.value(name);
    if (v.isNull() || v.toLongLong() <= 0) return QVariant();
    return v;
}

// The position of a column of a result.
int column(const ResultSet& rs, const char* name) { return rs.columnIndex(QLatin1String(name)); }

// The streets with their neighbourhood and city (the street's own city or else its neighbourhood's),
// in the order of the lists that show them.
const QString kRuasComBairroECidade = QStringLiteral(
    "FROM logradouro l "
    "LEFT JOIN bairro b ON b.id_bairro = l.id_bairro "
    "LEFT JOIN cidade c ON c.id_cidade = COALESCE(l.id_cidade, b.id_cidade) "
    "ORDER BY l.nome_logradouro, b.bairro, l.id_logradouro");

ResultSet procConsultaLogradouro(Database& db, const ProcArgs&) {
    // One line per street: "NAME - NEIGHBOURHOOD" (the name alone without a neighbourhood).
    return db.query(QStringLiteral(
        "SELECT l.nome_logradouro || CASE WHEN b.bairro IS NULL THEN '' ELSE ' - ' || b.bairro END AS RuaBairro, "
        "l.nome_logradouro AS Nome_logradouro, l.id_logradouro AS id_logradouro, c.id_cidade AS id_cidade, "
        "l.id_bairro AS id_bairro, l.logradouro AS LOGRADOURO, b.bairro AS bairro, c.Cidade AS Cidade, "
        "l.cep AS cep, c.Uf AS uf, l.referencia AS referencia ")
        + kRuasComBairroECidade);
}

ResultSet procListaLogradouro(Database& db, const ProcArgs&) {
    return db.query(QStringLiteral(
        "SELECT l.nome_logradouro || CASE WHEN b.bairro IS NULL THEN '' ELSE ' - ' || b.bairro END AS RuaBairro, "
        "l.id_logradouro AS id_logradouro, b.bairro AS Bairro, l.id_bairro AS id_bairro, l.cep AS cep, "
        "c.Cidade AS cidade, c.id_cidade AS id_cidade, c.Uf AS uf ")
        + kRuasComBairroECidade);
}

ResultSet procCidadeUf(Database& db, const ProcArgs&) {
    // "CITY - UF", by city name.
    return db.query(QStringLiteral(
        "SELECT Cidade || ' - ' || Uf AS Cidadeuf, id_cidade AS id_cidade, Uf AS Uf, Cidade AS Cidade "
        "FROM cidade ORDER BY Cidade, id_cidade"));
}

ResultSet prsRadioLocado(Database& db, const ProcArgs&) {
    // The open rentals (one per radio) by radio code; RadioMoto is "radio - rider", as "012 - 1023".
    ResultSet rs = db.query(QStringLiteral(
        "SELECT l.cd_radio AS cd_radio, l.nr_matricula AS nr_matricula, m.nm_motoqueiro AS nm_motoqueiro, "
        "r.NR_SERIAL AS NR_SERIAL, l.dt_locacao AS dt_locacao, l.id_locacao AS id_locacao "
        "FROM tb_locacao_radio l "
        "JOIN tb_radio r ON r.cd_radio = l.cd_radio "
        "JOIN tb_motoqueiro m ON m.nr_matricula = l.nr_matricula "
        "WHERE l.dt_devolucao IS NULL "
        "ORDER BY l.cd_radio"));
    const int radio = column(rs, "cd_radio"), rider = column(rs, "nr_matricula");
    rs.columns.insert(2, QStringLiteral("RadioMoto"));
    for (QVariantList& row : rs.rows)
        row.insert(2, QStringLiteral("%1 - %2").arg(row[radio].toLongLong(), 3, 10, QLatin1Char('0'))
                                               .arg(row[rider].toLongLong(), 4, 10, QLatin1Char('0')));
    return rs;
}

ResultSet partnersOf(Database& db, const char* column, const QVariant& rider) {
    // The partnerships whose day (or night) partner is the rider given, by radio. The partners are
    // texts: a rider number is compared as a number ("0042", "042" and "42" are rider 42); any
    // other text (the empty one: no partner) as the text.
    bool isNumber = false;
    const qlonglong number = rider.toString().trimmed().toLongLong(&isNumber);
    const QString where = isNumber ? QStringLiteral("{{DIGITS_INT(%1)}} = :p") : QStringLiteral("%1 = :p");
    return db.query(QStringLiteral("SELECT id_parceria, radio, ParceiroDia, Parceironoite FROM tb_Radio_Parceiro "
                                   "WHERE %1 ORDER BY radio, id_parceria").arg(where.arg(QLatin1String(column))),
                    {{"p", isNumber ? QVariant(number) : rider}});
}

ResultSet priPedidoIns(Database& db, const ProcArgs& a) {
    // The order of the call desk, stamped now. Ids sent as 0 (nothing chosen) are stored empty;
    // a text longer than its column never gets here (the parameters refuse it).
    db.exec(QStringLiteral(
        "INSERT INTO pedido (telefone, solicitante, id_logradouro, numero, complemento, antiga, id_bairro, "
        "id_destino, id_trajeto, valor, id_motoqueiro, id_categoria, id_usuario, obs, datacad) "
        "VALUES (:tel, :sol, :lograd, :num, :compl, :antiga, :bairro, :destino, :trajeto, :valor, :moto, "
        ":categoria, :usuario, :obs, :agora)"),
        {{"tel", a.value(QStringLiteral("PTELEFONE"))},
         {"sol", a.value(QStringLiteral("pSOLICITANTE"))},
         {"lograd", idOrNull(a, QStringLiteral("pID_LOGRADOURO"))},
         {"num", a.value(QStringLiteral("pNUMERO"))},
         {"compl", a.value(QStringLiteral("pCOMPLEMENTO"))},
         {"antiga", a.value(QStringLiteral("pANTIGA"))},
         {"bairro", idOrNull(a, QStringLiteral("pID_BAIRRO"))},
         {"destino", idOrNull(a, QStringLiteral("pID_DESTINO"))},
         {"trajeto", idOrNull(a, QStringLiteral("pID_TRAJETO"))},
         {"valor", QVariant::fromValue(a.isNull(QStringLiteral("pVALOR")) ? Money() : a.money(QStringLiteral("pVALOR")))},
         {"moto", a.value(QStringLiteral("pID_MOTOQUEIRO"))},
         {"categoria", idOrNull(a, QStringLiteral("pID_CATEGORIA"))},
         {"usuario", idOrNull(a, QStringLiteral("pID_USUARIO"))},
         {"obs", a.value(QStringLiteral("pOBS"))},
         {"agora", QDateTime::currentDateTime()}});
    return {};
}

// The orders placed in the period, oldest first, as the order grids show them (BAIRRO is the
// destination), with the time of day as "hh:mm"; a window of them when `window` is given.
ResultSet pedidoPeriodo(Database& db, const ProcArgs& a, const ProcWindow* window) {
    SqlParams p{{"i", a.value(QStringLiteral("dataInicial"))}, {"f", a.value(QStringLiteral("Datafinal"))}};
    QString sql = QStringLiteral(
        "SELECT ID_PEDIDO, TELEFONE, SOLICITANTE, Endereco, ANTIGA, BAIRRO, TRAJETO, VALOR, CATEGORIA_TELEFONE, "
        "USUARIO, OBS, Data, ID_MOTOQUEIRO, id_categoria FROM VW_Consulta_Pedido "
        "WHERE Data >= :i AND Data <= :f ORDER BY Data, ID_PEDIDO");
    if (window) {
        sql += QStringLiteral(" LIMIT :lim OFFSET :off");
        p.set(QStringLiteral("lim"), window->limit).set(QStringLiteral("off"), window->offset);
    }
    ResultSet rs = db.query(sql, p);
    const int endereco = column(rs, "Endereco"), data = column(rs, "Data"), categoria = column(rs, "id_categoria");
    rs.columns[endereco] = QStringLiteral("ENDEREÇO");
    rs.columns[data] = QStringLiteral("datacad");
    rs.columns[categoria] = QStringLiteral("ID_CATEGORIA");
    rs.columns << QStringLiteral("hora");
    for (QVariantList& row : rs.rows) {
        const QDateTime when = dbvalue::toDateTime(row[data]);
        row << (when.isValid() ? QVariant(when.toString(QStringLiteral("HH:mm"))) : QVariant());
    }
    return rs;
}

ResultSet procPedidoPeriodo(Database& db, const ProcArgs& a) { return pedidoPeriodo(db, a, nullptr); }

// The number of orders of the period, on the order date's index.
qint64 countPedidoPeriodo(Database& db, const ProcArgs& a) {
    const ResultSet rs = db.query(QStringLiteral("SELECT COUNT(*) FROM pedido WHERE datacad >= :i AND datacad <= :f"),
        {{"i", a.value(QStringLiteral("dataInicial"))}, {"f", a.value(QStringLiteral("Datafinal"))}});
    return rs.rows.isEmpty() ? 0 : rs.rows[0].value(0).toLongLong();
}

ResultSet procChamadasBairroPeriodo(Database& db, const ProcArgs& a) {
    // Calls per neighbourhood: the orders of the period by the caller's own neighbourhood, most
    // calls first; the orders without a neighbourhood count in one row with an empty name, as in
    // PROC_CHAMAS_BAIRRO, so the total is every call of the window.
    return db.query(QStringLiteral(
        "SELECT b.bairro AS bairro, COUNT(*) AS Total FROM pedido p LEFT JOIN bairro b ON b.id_bairro = p.id_bairro "
        "WHERE p.datacad >= :i AND p.datacad <= :f GROUP BY b.id_bairro, b.bairro ORDER BY COUNT(*) DESC, b.bairro"),
        {{"i", a.value(QStringLiteral("dataI"))}, {"f", a.value(QStringLiteral("dataF"))}});
}

ResultSet procContaPedidoMes(Database& db, const ProcArgs& a) {
    // Rides per month of the year, all twelve months. Meta measures the month against the daily
    // marks of the rides-per-day screen: below 150 rides a day "ABAIXO DA META", above 250 "ACIMA DA
    // META", else "DENTRO DA META", over the days already begun (none for a month still to come).
    static const char* const names[] = {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO", "JULHO",
                                        "AGOSTO", "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    ResultSet out;
    out.columns = {QStringLiteral("mes"), QStringLiteral("total"), QStringLiteral("extenso"), QStringLiteral("Meta")};
    if (a.isNull(QStringLiteral("ano"))) return out;
    const int ano = int(a.integer(QStringLiteral("ano")));
    if (ano < 1 || ano > 9999) return out;
    const ResultSet rs = db.query(QStringLiteral(
        "SELECT {{MONTH(datacad)}} AS mes, COUNT(*) AS total FROM pedido "
        "WHERE datacad >= :i AND datacad < :f GROUP BY {{MONTH(datacad)}}"),
        {{"i", QDateTime(QDate(ano, 1, 1), QTime(0, 0))}, {"f", QDateTime(QDate(ano + 1, 1, 1), QTime(0, 0))}});
    qint64 totals[13] = {};
    for (const QVariantList& row : rs.rows) {
        const int m = row.value(0).toInt();
        if (m >= 1 && m <= 12) totals[m] = row.value(1).toLongLong();
    }
    const QDate today = QDate::currentDate();
    for (int m = 1; m <= 12; ++m) {
        const QDate first(ano, m, 1);
        qint64 days = 0;
        if (first <= today) days = (first.year() == today.year() && m == today.month()) ? today.day() : first.daysInMonth();
        QString meta;
        if (days > 0) {
            if (totals[m] < 150 * days) meta = QStringLiteral("ABAIXO DA META");
            else if (totals[m] > 250 * days) meta = QStringLiteral("ACIMA DA META");
            else meta = QStringLiteral("DENTRO DA META");
        }
        out.rows << QVariantList{m, totals[m], QString::fromUtf8(names[m - 1]), meta};
    }
    return out;
}

ResultSet procValeFuncionario(Database& db, const ProcArgs& a) {
    // The advances (cash expenses of type 5) received in the period by the employee of that name:
    // an advance carries the operator login of the employee who received it, so the employee's
    // name leads to its login (tb_funcionario.id_usuario). A name that is no employee's, or an
    // employee without a login, has no advances. Oldest first.
    return db.query(QStringLiteral(
        "SELECT mc.id_movimento_caixa AS id_movimento_caixa, mc.dt_lancamento AS dt_lancamento, "
        "f.nm_funcionario AS nm_funcionario, u.usuario AS usuario, "
        "mc.vl_lancamento AS vl_lancamento, mc.id_abertura_caixa AS id_abertura_caixa "
        "FROM tb_funcionario f "
        "JOIN tb_movimento_caixa mc ON mc.id_funcionario = f.id_usuario AND mc.id_tipo_lancamento = 5 "
        "LEFT JOIN usuario u ON u.id_usuario = mc.id_funcionario "
        "WHERE f.nm_funcionario = :n AND mc.dt_lancamento >= :i AND mc.dt_lancamento <= :f "
        "ORDER BY mc.dt_lancamento, mc.id_movimento_caixa"),
        {{"i", a.value(QStringLiteral("dataI"))}, {"f", a.value(QStringLiteral("dataF"))},
         {"n", a.value(QStringLiteral("Funcionario"))}});
}

} // namespace

void registerLookupProcedures(ProcedureRegistry& r) {
    r.add({QStringLiteral("Proc_ConsultaLogradouro"), {}, procConsultaLogradouro});
    r.add({QStringLiteral("proc_lista_logradouro"), {}, procListaLogradouro});
    r.add({QStringLiteral("proc_Cidade_uf"), {}, procCidadeUf});
    r.add({QStringLiteral("prs_radio_locado"), {}, prsRadioLocado});
    r.add({QStringLiteral("proc_radioDia"), {{QStringLiteral("pDia"), P::Text}},
           [](Database& db, const ProcArgs& a) { return partnersOf(db, "ParceiroDia", a.value(QStringLiteral("pDia"))); }});
    r.add({QStringLiteral("proc_radioNoite"), {{QStringLiteral("pNoite"), P::Text}},
           [](Database& db, const ProcArgs& a) { return partnersOf(db, "Parceironoite", a.value(QStringLiteral("pNoite"))); }});
    r.add({QStringLiteral("pri_pedido_ins"),
           {{QStringLiteral("@PTELEFONE"), P::Integer}, orderText("@pSOLICITANTE", "solicitante"),
            {QStringLiteral("@pID_LOGRADOURO"), P::Integer}, orderText("@pNUMERO", "numero"),
            orderText("@pCOMPLEMENTO", "complemento"), orderText("@pANTIGA", "antiga"),
            {QStringLiteral("@pID_BAIRRO"), P::Integer}, {QStringLiteral("@pID_DESTINO"), P::Integer},
            {QStringLiteral("@pID_TRAJETO"), P::Integer}, {QStringLiteral("@pVALOR"), P::Money},
            orderText("@pID_MOTOQUEIRO", "id_motoqueiro"), {QStringLiteral("@pID_CATEGORIA"), P::Integer},
            {QStringLiteral("@pID_USUARIO"), P::Integer}, orderText("@pOBS", "obs")},
           priPedidoIns});
    r.add({QStringLiteral("proc_PEDIDO_PERIODO"),
           {{QStringLiteral("dataInicial"), P::DateTime}, {QStringLiteral("Datafinal"), P::DateTime}}, procPedidoPeriodo});
    r.addPaging(QStringLiteral("proc_PEDIDO_PERIODO"),
                {[](Database& db, const ProcArgs& a, const ProcWindow& w) { return pedidoPeriodo(db, a, &w); },
                 countPedidoPeriodo});
    r.add({QStringLiteral("proc_chamadasbairro_periodo"),
           {{QStringLiteral("dataI"), P::DateTime}, {QStringLiteral("dataF"), P::DateTime}}, procChamadasBairroPeriodo});
    r.add({QStringLiteral("proc_Conta_pedido_mes"), {{QStringLiteral("ano"), P::Integer}}, procContaPedidoMes});
    r.add({QStringLiteral("proc_vale_funcionario"),
           {{QStringLiteral("dataI"), P::DateTime}, {QStringLiteral("dataF"), P::DateTime},
            {QStringLiteral("Funcionario"), P::Text}},
           procValeFuncionario});
}
